// Areas of circles: the area from a radius or a diameter, or a radius or a diameter from an
// area. The 22/7 members take radii that are multiples of 7 (whole areas) or of 0.7 (areas exact
// to two decimals); the larger of them are stated in millimetres.

#include <cmath>

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

namespace {

// Values: r, d, A, unit.
constexpr Phrasing kAreaFromRadius22[] = {
    {"Find the area of a circle with a radius of %1 %4. [Take π = 22/7].", "%3 %4^2"},
    {"The diameter of a circle is %2 %4. Find its area. [Take π = 22/7].", "%3 %4^2"},
    {"The radius of a circle is %1 %4. Find its area. [Take π = 22/7].", "%3 %4^2"},
    {"Find the area of a circle with a diameter of %2 %4. [Take π = 22/7].", "%3 %4^2"},
};

}  // namespace

void L923AreaCircle1() {
  platform::Random random;
  const double r = random.InRange(1, 12);
  const int d = platform::ToInt(2 * r);
  const double a = 3.14 * r * r;
  static constexpr Phrasing kRows[] = {
      {"Find the area of a circle with a diameter of %1 cm. [Take π = 3.14].", "%3 cm^2"},
      {"The radius of a circle is %2 cm. Find its area. [Take π = 3.14].", "%3 cm^2"},
      {"The diameter of a circle is %1 cm. Find its area. [Take π = 3.14].", "%3 cm^2"},
      {"Find the area of a circle with a radius of %2 cm. [Take π = 3.14].", "%3 cm^2"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(d), Num(r), Fmt(a, "#.##")});
}

void L923AreaCircle2() {
  platform::Random random;
  const double a = random.InRange(1, 300);
  const double r = std::sqrt(a / 3.142);
  const double d = r * 2;  // from the unrounded radius: each is rounded by itself
  static constexpr Phrasing kRows[] = {
      {"A circle has an area of %1 cm^2. Find its diameter. [Take π = 3.142].", "%2 cm"},
      {"The area of a circle is %1 cm^2. Find its diameter. [Take π = 3.142].", "%2 cm"},
      {"The area of a circle is %1 cm^2. Find its radius. [Take π = 3.142].", "%3 cm"},
      {"Find the radius of a circle of area %1 cm^2. [Take π = 3.142].", "%3 cm"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(a), Fmt(d, "#.##"), Fmt(r, "#.##")});
}

void L923AreaCircle3() {
  platform::Random random;
  const int k = random.InRange(1, 10);
  const int r = 7 * k;
  const double d = r * 2;
  const double a = (22 * r * r) / 7.0;
  const int t = random.InRange(1, 4);
  WriteRow(kAreaFromRadius22, t, {Num(r), Num(d), Fmt(a, "##,###.##"), r < 18 ? "cm" : "mm"});
}

void L923AreaCircle4() {
  platform::Random random;
  const int k = random.InRange(1, 8);
  const double r = k * 7;
  const double d = r * 2;
  const double a = 22 * r * r / 7;
  // Values: A, r, d, unit.
  static constexpr Phrasing kRows[] = {
      {"A circle has an area of %1 %4^2. Find its radius. [Take π = 22/7].", "%2 %4"},
      {"The area of a circle is %1 %4^2. Find its radius. [Take π = 22/7].", "%2 %4"},
      {"The area of a circle is %1 %4^2. Find its diameter. [Take π = 22/7].", "%3 %4"},
      {"Find the diameter of a circle of area %1 %4^2. [Take π = 22/7].", "%3 %4"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Fmt(a, "#,###.##"), Fmt(r, "#.##"), Fmt(d, "#.##"), a < 660 ? "cm" : "mm"});
}

void L923AreaCircle5() {
  platform::Random random;
  const int k = random.InRange(1, 13);
  const double r = k * 0.7;
  const double d = r * 2;
  const double a = 22 * r * r / 7;
  const int t = random.InRange(1, 4);
  WriteRow(kAreaFromRadius22, t, {Num(r), Num(d), Fmt(a, "##,###.##"), "cm"});
}

}  // namespace generators
