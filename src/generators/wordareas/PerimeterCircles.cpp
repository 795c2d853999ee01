// Circumferences of circles: the circumference from a diameter or a radius, the diameter or the
// radius from a circumference, and two wire circles joined into one. Every question that uses pi
// states the value it was computed with; with 22/7 the numbers are drawn again until the length
// that is computed comes out whole.

#include <cmath>

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

namespace {

// Values: d, r, C, unit, pi.
constexpr Phrasing kFromDiameter[] = {
    {"Find the circumference of a circle with a diameter of %1 %4. [Take π = %5].", "%3 %4"},
    {"The radius of a circle is %2 %4. Find its circumference. [Take π = %5].", "%3 %4"},
    {"The diameter of a circle is %1 %4. Find its circumference. [Take π = %5].", "%3 %4"},
    {"Find the circumference of a circle with a radius of %2 %4. [Take π = %5].", "%3 %4"},
};

// The millimetre circles word rows 2 and 3 in their own way.
constexpr Phrasing kFromDiameterMm[] = {
    kFromDiameter[0],
    {"The radius of a circle is %2 %4. Calculate its circumference. [Take π = %5].", "%3 %4"},
    {"A circle has a diameter of %1 %4. Find its circumference. [Take π = %5].", "%3 %4"},
    kFromDiameter[3],
};

// Values: C, D, R, unit, pi.
constexpr Phrasing kFromCircumference[] = {
    {"A circle has a circumference of %1 %4. Find its diameter. [Take π = %5].", "%2 %4"},
    {"The circumference of a circle is %1 %4. Find its diameter. [Take π = %5].", "%2 %4"},
    {"The circumference of a circle is %1 %4. Find its radius. [Take π = %5].", "%3 %4"},
    {"Find the radius of a circle of circumference %1 %4. [Take π = %5].", "%3 %4"},
};

void WriteFromDiameter(platform::Random& random, const Phrasing (&rows)[4], int d, double c,
                       const char* unit, const char* pi) {
  const double r = d / 2.0;
  const int t = random.InRange(1, 4);
  WriteRow(rows, t, {Num(d), Num(r), Fmt(c, "#.##"), unit, pi});
}

// The radius is half of the unrounded diameter, so its text need not be half the diameter's.
void WriteFromCircumference(platform::Random& random, double c, double d, const char* unit,
                            const char* pi) {
  const double r = d / 2;
  const int t = random.InRange(1, 4);
  WriteRow(kFromCircumference, t, {Num(c), Fmt(d, "#.##"), Fmt(r, "#.##"), unit, pi});
}

bool IsWhole(double x) { return x == platform::Round(x); }

}  // namespace

void L922PerimeterCircle1() {
  platform::Random random;
  const int d = random.InRange(1, 25);
  WriteFromDiameter(random, kFromDiameter, d, d * 3.14, "cm", "3.14");
}

void L922PerimeterCircle2() {
  platform::Random random;
  const double c = random.InRange(1, 30);
  WriteFromCircumference(random, c, c / 3.142, "m", "3.142");
}

void L922PerimeterCircle3() {
  platform::Random random;
  const int d = random.InRange(24, 200);
  WriteFromDiameter(random, kFromDiameterMm, d, d * 3.14, "mm", "3.14");
}

void L922PerimeterCircle4() {
  platform::Random random;
  const double c = random.InRange(6, 50);
  WriteFromCircumference(random, c, c / 3.14, "cm", "3.14");
}

void L922PerimeterCircle5() {
  platform::Random random;
  int d = 0;
  double c = 0;
  do {
    d = random.InRange(7, 280);
    c = (d * 22) / 7.0;
  } while (!IsWhole(c));
  WriteFromDiameter(random, kFromDiameter, d, c, d < 35 ? "cm" : "mm", "22/7");
}

void L922PerimeterCircle6() {
  platform::Random random;
  int c = 0;
  double d = 0;
  do {
    c = random.InRange(11, 660);
    d = (c * 7) / 22.0;
  } while (!IsWhole(d));
  WriteFromCircumference(random, c, d, c < 110 ? "cm" : "mm", "22/7");
}

void L922PerimeterCircle7() {
  platform::Random random;
  int da = 0, db = 0;
  do {
    da = random.InRange(2, 25);
    db = random.InRange(2, 25);
  } while (da == db);
  // The wire lengths add, so the new diameter is the sum of the two.
  const int s = da + db;
  const double ra = da / 2.0, rb = db / 2.0;
  const double l = s * 3.14;
  static constexpr Phrasing kRows[] = {
      {"Two wire circles of radii %1 cm and %2 cm are cut and joined into one large circle. Find "
       "the diameter of the new circle.",
       "%5 cm"},
      {"Two circles are made of wire. Their diameters are %3 cm and %4 cm respectively. They are "
       "cut and joined to form a new circle. Find the circumference of the new circle. [Take π = "
       "3.14].",
       "%6 cm"},
      {"The diameter of one wire circle is %3 cm and the radius of another is %2 cm. The circles "
       "are cut and made into another circle. Find the diameter of the new circle.",
       "%5 cm"},
      {"Find the circumference of a circle formed by joining two wire circles of radii %1 cm "
       "and %2 cm, respectively. [Take π = 3.14].",
       "%6 cm"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(ra), Num(rb), Num(da), Num(db), Num(s), Fmt(l, "#.##")});
}

}  // namespace generators
