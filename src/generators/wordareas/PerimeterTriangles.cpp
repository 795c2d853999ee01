// Perimeters of triangles: scalene triangles with a strictly longest side, equilateral and
// isosceles triangles; the perimeter from the sides or a side from the perimeter.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

namespace {

// Shared by the whole-centimetre and the one-decimal scalene triangles; values a, b, c, P.
constexpr Phrasing kScaleneRows[] = {
    {"Find the perimeter of a triangle of sides %1 cm, %2 cm and %3 cm.", "%4 cm"},
    {"A triangle has sides %1 cm, %2 cm and %3 cm. Find its perimeter.", "%4 cm"},
    {"The perimeter of a triangle is %4 cm. If two of its sides are %1 cm and %2 cm, find its "
     "third side.",
     "%3 cm"},
    {"The sides of a triangle are %1 cm, %2 cm and %3 cm. Find its perimeter.", "%4 cm"},
};

// a, then b, then c, drawn again together until a is strictly the longest and the triangle is
// not flat.
struct Sides {
  int a, b, c;
};
Sides DrawScalene(platform::Random& random, int aLow, int aHigh, int low, int high) {
  Sides s{};
  do {
    s.a = random.InRange(aLow, aHigh);
    s.b = random.InRange(low, high);
    s.c = random.InRange(low, high);
  } while (!(s.b < s.a && s.c < s.a && s.a < s.b + s.c));
  return s;
}

}  // namespace

void L922PerimeterTriangle1() {
  platform::Random random;
  const Sides s = DrawScalene(random, 3, 25, 1, 26);
  const int p = s.a + s.b + s.c;
  const int t = random.InRange(1, 4);
  WriteRow(kScaleneRows, t, {Num(s.a), Num(s.b), Num(s.c), Fmt(p, "#.#")});
}

void L922PerimeterTriangle2() {
  platform::Random random;
  // The test runs on the drawn tenths, so two sides adding up exactly to the third are refused.
  const Sides s = DrawScalene(random, 30, 250, 10, 260);
  const double a = s.a / 10.0, b = s.b / 10.0, c = s.c / 10.0;
  const double p = a + b + c;
  const int t = random.InRange(1, 4);
  WriteRow(kScaleneRows, t, {Num(a), Num(b), Num(c), Fmt(p, "#.#")});
}

void L922PerimeterTriangle3() {
  platform::Random random;
  if (random.InRange(1, 2) == 1) {
    const double s = random.InRange(30, 250) / 10.0;
    const double p = 3 * s;
    static constexpr Phrasing kRows[] = {
        {"Find the perimeter of an equilateral triangle of side %1 cm.", "%2 cm"},
        {"Each side of an equilateral triangle is %1 cm. Find its perimeter.", "%2 cm"},
        {"The perimeter of an equilateral triangle is %2 cm. Find the length of each side of the "
         "triangle.",
         "%1 cm"},
    };
    const int t = random.InRange(1, 3);
    WriteRow(kRows, t, {Num(s), Fmt(p, "#.#")});
    return;
  }
  // Isosceles: never equilateral (base and equal sides differ) and never flat.
  int equal = 0, base = 0;
  do {
    equal = random.InRange(30, 250);
    base = random.InRange(30, 250);
  } while (!(base < equal || (equal < base && base < 2 * equal)));
  const double e = equal / 10.0, b = base / 10.0;
  const double p = 2 * e + b;
  static constexpr Phrasing kRows[] = {
      {"Find the perimeter of an isosceles triangle which has a base of %2 cm and equal sides of "
       "%1 cm each.",
       "%3 cm"},
      {"ABC is an isosceles triangle of sides %1 cm, %1 cm and %2 cm. Find its perimeter.",
       "%3 cm"},
      {"The perimeter of an isosceles triangle is %3 cm. If its base is %2 cm, find the length of "
       "each of the equal sides.",
       "%1 cm"},
      {"ABC is an isosceles triangle in which AB = AC = %1 cm and BC = %2 cm. Find its perimeter.",
       "%3 cm"},
      {"ABC is an isosceles triangle in which AB = AC. BC = %2 cm and its perimeter is %3 cm. Find "
       "the length of AB.",
       "%1 cm"},
  };
  const int t = random.InRange(1, 5);
  WriteRow(kRows, t, {Num(e), Num(b), Fmt(p, "#.#")});
}

}  // namespace generators
