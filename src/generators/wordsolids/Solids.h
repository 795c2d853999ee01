#pragma once
// What the solid-figure problem makers share: writing a sum from a phrasing, the number texts
// they use, and the solids drawn the same way by several problems.

#include <QString>
#include <array>
#include <initializer_list>
#include <utility>

namespace platform {
class Random;
}

namespace generators {

// One phrasing of a problem: the question and its answer, with "{name}" where a value's text goes.
struct Phrasing {
  const char* question;
  const char* answer;
};

using SolidValues = std::initializer_list<std::pair<const char*, QString>>;

// Writes Module1::Q(N) and Module1::Ans1(N) from the phrasing with the values put in.
void WriteSum(const Phrasing& phrasing, SolidValues values);

// A drawn whole number, as plain digits.
QString Whole(int value);
// A computed value that is whole or has at most a few decimals, with just those decimals. It is
// written with the system decimal separator, as Format writes the other numbers of the same
// question, so that a question never mixes two separators.
QString Decimal(double value);
// Format(value, pattern): digits grouped, no trim (the patterns used have no decimals, or serve
// values that are not whole).
QString Grouped(double value, const char* pattern);
// Format with a decimals pattern, a trailing decimal separator cut off.
QString Trimmed(double value, const char* pattern);
// "#,###" when the value is whole, else "#,###.##", then a trailing separator cut off: the volume
// text of the prisms.
QString WholeOrTwoDecimals(double value);
// A capacity in litres from a volume in cubic centimetres: whole litres grouped ("1,062"), else
// with the decimals it has ("1.2").
QString Litres(int cubicCm);

// A triangle with whole sides (not sorted) and its area by Heron's formula, taken to two
// decimals as the question prints it.
struct Triangle {
  int a = 0, b = 0, c = 0;
  double area = 0;
};
// Draws a, b and k, c = min(a, b) + k, until the three make a proper triangle.
Triangle TriangleFromThreeSides(platform::Random& random);

// The right triangles with whole sides the prisms use: legs a and b, hypotenuse c.
inline constexpr std::array<std::array<int, 3>, 11> PythagoreanTriples = {{
    {3, 4, 5},
    {6, 8, 10},
    {5, 12, 13},
    {10, 24, 26},
    {8, 15, 17},
    {9, 40, 41},
    {16, 30, 34},
    {9, 12, 15},
    {15, 36, 39},
    {18, 24, 30},
    {7, 24, 25},
}};

// The square root of a whole number, taken to two decimals as the question prints it.
double RootToTwoPlaces(int square);

// A rectangular tank with liquid in it, all in cm: length 20 ... 100, breadth 10 ... 90 below the
// length, height 10 ... 120 unlike the length, the liquid at least 1 cm deep and 2 cm below the
// top.
struct Tank {
  int length = 0, breadth = 0, height = 0, depth = 0;
  int Volume() const { return length * breadth * depth; }
};
Tank DrawTank(platform::Random& random);

// A cuboid's length above its breadth, both drawn from lo ... hi, drawn again together until so.
std::pair<int, int> DrawLengthAboveBreadth(platform::Random& random, int lo, int hi);

// A cylinder of whole radius r and height h; the surface area 2πr(r + h) and the volume πr²h with
// π = 22/7 (a whole product over 7) and with π = 3.14 (multiplied from the left in doubles).
struct Cylinder {
  int r = 0, h = 0;
  double SurfaceSevenths() const { return double(r * 44 * (h + r)) / 7.0; }
  double VolumeSevenths() const { return double(r * 22 * r * h) / 7.0; }
  double Surface314() const { return (6.28 * r) * (h + r); }
  double Volume314() const { return ((3.14 * r) * r) * h; }
};
// Draws r from 1 ... rMax, then h from 1 ... hMax.
Cylinder DrawCylinder(platform::Random& random, int rMax, int hMax);
// The same, drawn again together until the value of the cylinder is whole.
Cylinder DrawCylinderUntilWhole(platform::Random& random, int rMax, int hMax,
                                double (Cylinder::*value)() const);

}  // namespace generators
