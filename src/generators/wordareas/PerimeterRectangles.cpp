// Perimeters of squares and rectangles: the perimeter from the sides, or a side from the
// perimeter. The sides are always drawn, so an asked side is exact.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

// Squares use four times a drawn side, rectangles twice the length plus twice the breadth; a
// phrasing then hides either the perimeter or one side and passes through WriteRow. Sides are
// whole numbers in the first function of each shape and tenths in the others. The last function
// differs: its multiplier shapes the rectangle and also picks the row, so no separate row is drawn
// there.
void L922PerimeterSquares1() {
  platform::Random random;
  const int s = random.InRange(1, 25);
  const int p = 4 * s;
  static constexpr Phrasing kRows[] = {
      {"Find the perimeter of a square of side %1 cm.", "%2 cm"},
      {"The side of a square is %1 m long. Find its perimeter.", "%2 m"},
      {"The perimeter of a square is %2 cm. Find the length of its side.", "%1 cm"},
      {"Find the length of the side of a square with a perimeter of %2 m.", "%1 m"},
      {"A length of wire %2 cm long is bent to form a square. Find the length of the side of the "
       "square.",
       "%1 cm"},
  };
  const int t = random.InRange(1, 5);
  // Rows 1 and 2 answer with the perimeter and rows 3 to 5 with the side: side 7 gives 28, and the
  // 28 cm wire of row 5 bends back to 7 cm.
  WriteRow(kRows, t, {Num(s), Fmt(p, "#.#")});
}

void L922PerimeterSquares2() {
  platform::Random random;
  // Drawing whole tenths and then dividing gives sides from 3.0 to 20.0 with one decimal at most;
  // four times such a side has no more, as 7.3 gives 29.2.
  const double s = random.InRange(30, 200) / 10.0;
  const double p = 4 * s;
  static constexpr Phrasing kRows[] = {
      {"What is the perimeter of a square of side %1 m?", "%2 m"},
      {"The side of a square is %1 cm long. Find its perimeter.", "%2 cm"},
      {"The perimeter of a square piece of land is %2 m. Find the length of its side.", "%1 m"},
      {"Find the length of the side of a square with a perimeter of %2 cm.", "%1 cm"},
      {"A fence is to be built around a square lawn of side %1 m. Find the length of the fence.",
       "%2 m"},
  };
  const int t = random.InRange(1, 5);
  // The fence of row 5 is the perimeter itself, so that row answers with %2 like rows 1 and 2.
  WriteRow(kRows, t, {Num(s), Fmt(p, "#.#")});
}

void L922PerimeterRect1() {
  platform::Random random;
  int l = 0, b = 0;
  // Equal sides are refused as well as a longer breadth, so a length of 2 is kept only with a
  // breadth of 1.
  do {
    l = random.InRange(2, 26);
    b = random.InRange(1, 25);
  } while (l <= b);
  // Length 12 and breadth 5 give 34; the asked length comes back as 34 / 2 - 5 = 12.
  const int p = 2 * l + 2 * b;
  static constexpr Phrasing kRows[] = {
      {"Find the perimeter of a rectangle of length %1 cm and breadth %2 cm.", "%3 cm"},
      {"A rectangle is %1 m long and %2 m wide. Find its perimeter.", "%3 m"},
      {"The perimeter of a rectangle is %3 cm. Find its length if its breadth is %2 cm.", "%1 cm"},
      {"Find the breadth of a rectangle of length %1 m, given that its perimeter is %3 m.", "%2 m"},
      {"A length of wire %3 cm long is bent to form a rectangle. Find the length of the rectangle "
       "if its breadth is %2 cm.",
       "%1 cm"},
  };
  const int t = random.InRange(1, 5);
  WriteRow(kRows, t, {Num(l), Num(b), Fmt(p, "#.#")});
}

void L922PerimeterRect2() {
  platform::Random random;
  const TenthsPair drawn = DrawTenthsPair(random);
  // The longer of the pair becomes the length, which keeps the breadth the smaller side in the
  // wording.
  const double l = drawn.longer / 10.0;
  const double b = drawn.shorter / 10.0;
  const double p = 2 * l + 2 * b;
  static constexpr Phrasing kRows[] = {
      {"Calculate the perimeter of a rectangle of length %1 m and breadth %2 m.", "%3 m"},
      {"A rectangle is %1 cm long and %2 cm wide. Find its perimeter.", "%3 cm"},
      {"Given that the perimeter of a rectangle is %3 m and its breadth is %2 m, find its length.",
       "%1 m"},
      {"Find the breadth of a rectangle with a length of %1 cm and a perimeter of %3 cm.", "%2 cm"},
      {"A length of rope %3 m long is used to mark the dimensions of a rectangular piece of land. "
       "Find the length of the rectangle if its breadth is %2 m.",
       "%1 m"},
  };
  const int t = random.InRange(1, 5);
  WriteRow(kRows, t, {Num(l), Num(b), Fmt(p, "#.#")});
}

void L922PerimeterRect3() {
  platform::Random random;
  const TenthsPair drawn = DrawTenthsPair(random);
  double l = drawn.longer / 10.0;
  const double b = drawn.shorter / 10.0;
  // Values 2 to 5 say how many times the breadth goes into the length; 6 stands for the wire
  // question and leaves the drawn length in place.
  const int m = random.InRange(2, 6);
  // Below 6 the length follows from the breadth; the drawn one served only the redraw test.
  if (m < 6) l = m * b;
  // This uses the length as it stands after the multiplier, so the text agrees with itself:
  // breadth 2.6 and m = 3 give length 7.8 and perimeter 20.8, and row 2 recovers 20.8 / 8 = 2.6.
  const double p = 2 * l + 2 * b;
  // Only row 5 shows this value. Sides 9.7 and 4.2 give a perimeter of 27.8 and a square side of
  // 6.95, so one decimal would not be enough.
  const double square = p / 4;  // the side of a square of the same perimeter
  // The multiplier chooses the phrasing: row m - 1.
  static constexpr Phrasing kRows[] = {
      {"The length of a rectangle is twice its breadth. If its perimeter is %4 cm, find its "
       "breadth.",
       "%2 cm"},
      {"The length of a rectangle is %3 times its breadth. If its perimeter is %4 cm, find its "
       "breadth.",
       "%2 cm"},
      {"The perimeter of a rectangle is %4 cm and its breadth is one-quarter of its length. Find "
       "its length.",
       "%1 cm"},
      {"The perimeter of a rectangle is %4 cm and its length is %3 times its breadth. Find its "
       "length.",
       "%1 cm"},
      {"A piece of wire can be bent to form a square of side %5 cm. It is then reshaped into "
       "a rectangle of length %1 cm. Find the breadth of the rectangle.",
       "%2 cm"},
  };
  // Changing the range of m or the order of the rows breaks the match between them: row 1 says
  // "twice" for m = 2 and row 3 "one-quarter" for m = 4, with no placeholder that would follow a
  // different m.
  WriteRow(kRows, m - 1, {Num(l), Num(b), Num(m), Fmt(p, "#.#"), Fmt(square, "#.##")});
}

}  // namespace generators
