// Areas of squares and rectangles: the area from the sides, or a side from the area (and the
// other side). The sides are always drawn and the area derived, so no root or division by a
// side is ever taken.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

// Five question makers work alike: draw the sides, multiply them into the area, draw a phrasing,
// then hand WriteRow the table, a row number counted from 1 and the values as text. The
// placeholders %1, %2 and so on stand for the values in list order, so a row and its value list
// have to change together. The functions share no state, and each has its own Random. Rectangle
// sides are drawn in pairs until the breadth is strictly less than the length.
void L923AreaSquares1() {
  platform::Random random;
  const int s = random.InRange(1, 20);
  const int a = s * s;
  static constexpr Phrasing kRows[] = {
      {"Find the area of a square of side %1 cm.", "%2 cm^2"},
      {"The side of a square is %1 m long. Find its area.", "%2 m^2"},
      {"A square has an area of %2 cm^2. Find the length of its side.", "%1 cm"},
      {"Find the length of the side of a square with an area of %2 m^2.", "%1 m"},
  };
  const int t = random.InRange(1, 4);
  // Rows 1 and 2 ask for the area and rows 3 and 4 for the side: side 7 gives 49, so row 3 states
  // 49 cm^2 and expects 7 cm.
  WriteRow(kRows, t, {Num(s), Fmt(a, "#.#")});
}

void L923AreaSquares2() {
  platform::Random random;
  // A side in whole tens of millimetres makes the square a multiple of 100, so the area in cm^2 is
  // whole: 30 mm gives 900 mm^2, which is 9 cm^2.
  const int s = 10 * random.InRange(1, 15);
  const int a = s * s;  // square millimetres
  static constexpr Phrasing kRows[] = {
      {"What is the area of a square of side %1 mm? Give your answer in cm^2.", "%3 cm^2"},
      {"The side of a square is %1 mm long. Find its area in cm^2.", "%3 cm^2"},
      {"A square has an area of %2 mm^2. Find the length of its side.", "%1 mm"},
      {"Find the length of the side of a square with an area of %2 mm^2.", "%1 mm"},
  };
  const int t = random.InRange(1, 4);
  const double cm2 = a / 100.0;
  // The area is passed in both units because the rows differ: 1 and 2 answer with %3 in cm^2,
  // while 3 and 4 state %2 in mm^2.
  WriteRow(kRows, t, {Num(s), Fmt(a, "#,###,###.#"), Fmt(cm2, "#.#")});
}

void L923AreaRect1() {
  platform::Random random;
  int l = 0, b = 0;
  // Both sides are drawn again together on a refusal; equal sides are refused too, so the
  // rectangle is never a square.
  do {
    l = random.InRange(2, 26);
    b = random.InRange(1, 25);
  } while (b >= l);
  const int a = l * b;
  static constexpr Phrasing kRows[] = {
      {"Find the area of a rectangle of length %1 cm and breadth %2 cm.", "%3 cm^2"},
      {"A rectangle is %1 m long and %2 m wide. What is its area?", "%3 m^2"},
      {"The area of a rectangle is %3 cm^2. Find its length if its breadth is %2 cm.", "%1 cm"},
      {"Find the breadth of a rectangle of length %1 m, given that its area is %3 m^2.", "%2 m"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(l), Num(b), Fmt(a, "#,###.#")});
}

void L923AreaRect2() {
  platform::Random random;
  double l = 0, b = 0;
  do {
    // Only the length has a decimal. Times a whole breadth it gives at most one decimal, which
    // "#.#" can show in full: 12.5 by 7 is 87.5.
    l = random.InRange(30, 250) / 10.0;
    b = random.InRange(2, 24);
  } while (b >= l);
  const double a = l * b;
  static constexpr Phrasing kRows[] = {
      {"Find the area of a rectangle of length %1 m and breadth %2 m.", "%3 m^2"},
      {"A rectangle is %1 cm long and %2 cm wide. Find its area.", "%3 cm^2"},
      {"Given that the area of a rectangle is %3 m^2 and its breadth is %2 m, find its length.",
       "%1 m"},
      {"What is the breadth of a rectangle with a length of %1 cm and an area of %3 cm^2?",
       "%2 cm"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(l), Num(b), Fmt(a, "#,###.#")});
}

void L923AreaRect3() {
  platform::Random random;
  int l = 0, b = 0;
  do {
    l = 10 * random.InRange(1, 15);
    b = random.InRange(5, 26);
  } while (b >= l);
  // The length is a multiple of ten, so the product is too, and its cm^2 form needs one decimal at
  // most: 70 by 13 is 910 mm^2, or 9.1 cm^2.
  const int a = l * b;  // square millimetres
  // Values: L, b, the area in mm^2, the area in cm^2. Phrasings 1 and 2 ask for square
  // centimetres once the area reaches 500 and 600 mm^2; rows 2 and 4 are those forms.
  static constexpr Phrasing kRows[] = {
      {"Find the area of a rectangle of length %1 mm and breadth %2 mm.", "%3 mm^2"},
      {"Find the area, in cm^2, of a rectangle of length %1 mm and breadth %2 mm.", "%4 cm^2"},
      {"A rectangle is %1 mm long and %2 mm wide. What is its area?", "%3 mm^2"},
      {"A rectangle is %1 mm long and %2 mm wide. What is its area in cm^2?", "%4 cm^2"},
      {"The area of a rectangle is %3 mm^2. Find its length if its breadth is %2 mm.", "%1 mm"},
      {"Find the breadth of a rectangle of length %1 mm, given that its area is %3 mm^2.", "%2 mm"},
  };
  const int t = random.InRange(1, 4);
  // Draws 3 and 4 keep this value and land on rows 5 and 6, past the two unit variants of each of
  // the first two phrasings.
  int row = t + 2;
  // The limit itself goes to the cm^2 form: 50 by 10 is 500 and takes row 2 with the answer 5
  // cm^2, while 30 by 15 is 450 and stays in row 1.
  if (t == 1) row = a < 500 ? 1 : 2;
  if (t == 2) row = a < 600 ? 3 : 4;
  const double cm2 = a / 100.0;
  WriteRow(kRows, row, {Num(l), Num(b), Fmt(a, "###,###.#"), Fmt(cm2, "#.#")});
}

}  // namespace generators
