// Semicircles, discs cut from a sheet and rings between concentric circles. The sheet is built
// from its discs (a whole number of diameters and a remainder smaller than one along each side),
// so the number of discs needs no division.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

void L923AreaMisc8() {
  platform::Random random;
  int d = 0;
  double c = 0;  // the circumference of the whole circle
  do {
    d = random.InRange(7, 42);
    c = (22 * d) / 7.0;
  } while (c != platform::Round(c));
  const double r = d / 2.0;
  const double area = 22 * r * r / 7 / 2;
  const double p = c / 2 + d;
  // Values: d, r, P, S. The answer names first what the question asks first.
  static constexpr Phrasing kRows[] = {
      {"Find the perimeter and area of a piece of cardboard in the form of a semi-circle with a "
       "diameter of %1 cm. [Take π = 22/7].",
       "%3 cm; %4 cm^2"},
      {"The radius of a semi-circular glass pane is %2 cm. Find its area and perimeter. [Take π = "
       "22/7].",
       "%4 cm^2; %3 cm"},
      {"The diameter of a piece of plywood cut in the shape of a semi-circle is %1 cm. Find its "
       "area and perimeter. [Take π = 22/7].",
       "%4 cm^2; %3 cm"},
      {"Find the perimeter and area of a semi-circle with a radius of %2 cm. [Take π = 22/7].",
       "%3 cm; %4 cm^2"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(d), Num(r), Num(p), Num(area)});
}

void L923AreaMisc9() {
  platform::Random random;
  const int r = random.InRange(1, 8);
  const int d = 2 * r;
  int e = 0;  // what is left along the length, never more than the radius
  do {
    e = random.InRange(1, 2);
  } while (e > r);
  const int m = random.InRange(3, 10);
  const int x = d * m + e;
  int f = 0;  // what is left along the width
  do {
    f = random.InRange(1, 2);
  } while (f > r);
  int k = 0, y = 0;
  do {
    k = random.InRange(2, 5);
    y = d * k + f;
  } while (y >= x);
  const int n = m * k;
  const double wasted = double(x * y) - 3.14 * r * r * n;
  // Values: X, Y, d, r, n, V. Row 1 asks for the count, a bare number.
  static constexpr Phrasing kRows[] = {
      {"From a sheet of cardboard, %1 cm by %2 cm, the maximum number of %3-cm diameter discs is "
       "cut. Find the number of discs.",
       "%5"},
      {"The maximum number of discs, each of radius %4 cm, is cut from a sheet of cardboard %1 "
       "cm by %2 cm. Find the area of cardboard wasted. [Take π = 3.14].",
       "%6 cm^2"},
      {"As many discs of diameter %3 cm as possible are punched from a sheet of metal %1 cm by %2 "
       "cm. Find the area of metal wasted. [Take π = 3.14].",
       "%6 cm^2"},
      {"Find the area of a sheet of cardboard %1 cm by %2 cm that is left after cutting out as "
       "many %3-cm diameter discs as possible. [Take π = 3.14].",
       "%6 cm^2"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(x), Num(y), Num(d), Num(r), Num(n), Fmt(wasted, "#,###.##")});
}

void L923AreaMisc10() {
  platform::Random random;
  int a = 0, b = 0;
  double ring = 0;
  for (;;) {
    a = random.InRange(1, 12);
    b = random.InRange(2, 14);
    ring = 3.14 * (b * b - a * a);
    // Twelve pairs are refused: their area times 100 falls just beside a whole number.
    if (a < b && ring * 100 == platform::Round(ring * 100)) break;
  }
  static constexpr Phrasing kRows[] = {
      {"Find the area between two concentric circles of radii %1 cm and %2 cm. [Take π = 3.14].",
       "%3 cm^2"},
      {"The radii of two concentric circles are %1 cm and %2 cm. What is the area between them? "
       "[Take π = 3.14].",
       "%3 cm^2"},
      {"Two concentric circles have radii of %1 cm and %2 cm. Find the area between them. [Take π "
       "= 3.14].",
       "%3 cm^2"},
      {"Find the area of the annulus formed between two concentric circles of radii %1 cm and %2 "
       "cm. [Take π = 3.14].",
       "%3 cm^2"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(a), Num(b), Fmt(ring, "#,###.##")});
}

}  // namespace generators
