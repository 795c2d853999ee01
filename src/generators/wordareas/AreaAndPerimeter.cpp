// Area with perimeter of rectangles and squares: two of the measures are given and one or two of
// the others asked. The sides are always drawn, so every asked side is exact.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

void L923AreaMisc2() {
  platform::Random random;
  int l = 0, b = 0;
  do {
    l = random.InRange(2, 26);
    b = random.InRange(1, 25);
  } while (b >= l);
  const double p = 2 * l + 2 * b;
  const int a = l * b;
  // Values: L, b, P, A.
  static constexpr Phrasing kRows[] = {
      {"The area of a rectangle of length %1 cm is %4 cm^2. Find its breadth and perimeter.",
       "%2 cm; %3 cm"},
      {"Find the perimeter of a rectangle %1 cm long with an area of %4 cm^2.", "%3 cm"},
      {"The area of a rectangle is %4 cm^2. Find its length and perimeter if its breadth is %2 "
       "cm.",
       "%1 cm; %3 cm"},
      {"Find the perimeter of a rectangle of length %1 cm, given that its area is %4 cm^2.",
       "%3 cm"},
      {"Find the area of a rectangle of length %1 cm, given that its perimeter is %3 cm.",
       "%4 cm^2"},
      {"The perimeter of a rectangle is %3 cm. Find its area if its length is %1 cm.", "%4 cm^2"},
      {"A rectangle of breadth %2 cm has a perimeter of %3 cm. Find its length and area.",
       "%1 cm; %4 cm^2"},
      {"What is the area of a rectangle of length %1 cm, given that its perimeter is %3 cm?",
       "%4 cm^2"},
  };
  const int t = random.InRange(1, 8);
  WriteRow(kRows, t, {Num(l), Num(b), Num(p), Fmt(a, "#,###.#")});
}

void L923AreaMisc3() {
  platform::Random random;
  const int s = random.InRange(1, 25);
  const double p = 4 * s;
  const int a = s * s;
  // Values: s, P, A.
  static constexpr Phrasing kRows[] = {
      {"The perimeter of a square is %2 cm. Find the length and area of the square.",
       "%1 cm; %3 cm^2"},
      {"The side of a square is %1 cm long. Find its perimeter and area.", "%2 cm; %3 cm^2"},
      {"The perimeter of a square is %2 cm. Find its area.", "%3 cm^2"},
      {"The area of a square is %3 cm^2. Find its perimeter.", "%2 cm"},
      {"A square has an area of %3 cm^2. Find its length and perimeter.", "%1 cm; %2 cm"},
  };
  const int t = random.InRange(1, 5);
  WriteRow(kRows, t, {Num(s), Fmt(p, "#.#"), Num(a)});
}

}  // namespace generators
