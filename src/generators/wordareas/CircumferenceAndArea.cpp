// Circumference with area of circles: from a whole circumference the area, alone or with the
// diameter or the radius; from an area the circumference, alone or with the radius or the
// diameter.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

void L923AreaMisc4() {
  platform::Random random;
  const double c = random.InRange(6, 50);
  const double d = c / 3.14;
  const double r = d / 2;
  const double a = 3.14 * r * r;
  // Values: C, d, r, A. Rows 4 and 5 state the area as its two-decimal text.
  static constexpr Phrasing kRows[] = {
      {"A circle has a circumference of %1 cm. Find its diameter and area. [Take π = 3.14].",
       "%2 cm; %4 cm^2"},
      {"The circumference of a circle is %1 cm. Find its radius and area. [Take π = 3.14].",
       "%3 cm; %4 cm^2"},
      {"The circumference of a circle is %1 cm. Find its area. [Take π = 3.14].", "%4 cm^2"},
      {"Find the radius and circumference of a circle of area %4 cm^2. [Take π = 3.14].",
       "%3 cm; %1 cm"},
      {"Find the circumference of a circle of area %4 cm^2. [Take π = 3.14].", "%1 cm"},
  };
  const int t = random.InRange(1, 5);
  WriteRow(kRows, t, {Num(c), Fmt(d, "#.##"), Fmt(r, "#.##"), Fmt(a, "#.##")});
}

void L923AreaMisc5() {
  platform::Random random;
  double c = 0, d = 0;
  do {
    c = random.InRange(11, 132);
    d = c * 7 / 22;
  } while (d != platform::Round(d));  // only the multiples of 22 give a whole diameter
  const double r = d / 2;
  const double a = r * r * 22 / 7;
  // Values: C, d, r, A.
  static constexpr Phrasing kRows[] = {
      {"A circle has a circumference of %1 cm. Find its diameter and area. [Take π = 22/7].",
       "%2 cm; %4 cm^2"},
      {"The area of a circle is %4 cm^2. Find its diameter and circumference. [Take π = 22/7].",
       "%2 cm; %1 cm"},
      {"The circumference of a circle is %1 cm. Find its radius and area. [Take π = 22/7].",
       "%3 cm; %4 cm^2"},
      {"Find the area of a circle of circumference %1 cm. [Take π = 22/7].", "%4 cm^2"},
      {"The area of a circle is %4 cm^2. Find its circumference. [Take π = 22/7].", "%1 cm"},
      {"Find the area of a circle with a circumference of %1 cm. [Take π = 22/7].", "%4 cm^2"},
  };
  const int t = random.InRange(1, 6);
  WriteRow(kRows, t, {Num(c), Fmt(d, "#.##"), Fmt(r, "#.##"), Fmt(a, "#,###.##")});
}

}  // namespace generators
