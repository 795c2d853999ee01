// Topic 30, Average: the right-angled triangles inside rectangles, squares, equilateral and
// isosceles triangles.

#include <array>
#include <cmath>

#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordtriangles;

namespace {

// Two of the phrasings call {a} the length and {b} the breadth, so b must be passed smaller than
// a; the diagonal itself is the same either way round.
constexpr std::array<const char*, 4> kRectangleDiagonal4 = {
    "ABCD is a rectangle in which AB = {a} cm and BC = {b} cm. Find AC.",
    "The length of a rectangle is {a} cm and its breadth is {b} cm. Find the diagonal of the "
    "rectangle.",
    "A rectangle is {a} cm by {b} cm. Find the length of its diagonal.",
    "PQRS is a rectangle of length {a} cm and breadth {b} cm. Find the length of PR.",
};

// {a} is the diagonal here, not a side, and {b} is the shorter side.
constexpr std::array<const char*, 3> kRectangleLength = {
    "ABCD is a rectangle. BC = {b} cm and AC = {a} cm. Find AB.",
    "The breadth of a rectangle is {b} cm and its diagonal is {a} cm. Find the length of the "
    "rectangle.",
    "The diagonal of a rectangle is {a} cm. Given that the width of the rectangle is {b} cm, find "
    "its length.",
};

// {a} is again the diagonal, but {b} is now the longer side, so these texts need the opposite
// condition to kRectangleLength.
constexpr std::array<const char*, 3> kRectangleBreadth = {
    "PQRS is a rectangle. PQ = {b} cm and PR = {a} cm. Find QR.",
    "The length of a rectangle is {b} cm and its diagonal is {a} cm. Find the breadth of the "
    "rectangle.",
    "The diagonal of a rectangle is {a} cm. Given that the length of the rectangle is {b} cm, find "
    "its breadth.",
};

constexpr std::array<const char*, 4> kSquareDiagonal = {
    "ABCD is a square in which AB = {a} cm. Find AC.",
    "The side of a square is {a} cm. Find the diagonal of the square.",
    "Find the length of the diagonal of a square of side {a} cm.",
    "PQRS is a square of side {a} cm. Find the length of PR.",
};

// The perpendicular meets the base at its middle, so it is a leg of a right-angled triangle with
// hypotenuse {a} and other leg {a}/2.
constexpr std::array<const char*, 3> kEquilateralHeight = {
    "ABC is an equilateral triangle of side {a} cm and AD is the perpendicular from A to BC. Find "
    "the length of AD.",
    "The length of the side of an equilateral triangle is {a} cm. Find the height of the "
    "triangle.",
    "The side of an equilateral triangle XYZ is {a} cm. Find the length of XP, the perpendicular "
    "from X to YZ.",
};

// {a} is the equal side and {b} the whole base, of which only half enters the right-angled
// triangle.
constexpr std::array<const char*, 3> kIsoscelesHeight = {
    "ABC is an isosceles triangle in which AB = AC = {a} cm and BC = {b} cm. Find AD, the "
    "perpendicular from A to BC.",
    "The base of an isosceles triangle is {b} cm and its equal sides are each {a} cm. Find the "
    "height of the triangle.",
    "In an isosceles triangle PQR, PQ = PR = {a} cm. Given that its base QR is {b} cm, find its "
    "height.",
};

// {h} is the height and {a} the equal side; the root gives half the base, which the caller
// doubles.
constexpr std::array<const char*, 3> kIsoscelesBase = {
    "ABC is an isosceles triangle in which AB = AC = {a} cm. AD is the perpendicular from A to BC. "
    "Given that AD = {h} cm, find BC.",
    "The height of an isosceles triangle is {h} cm and its equal sides are each {a} cm. Find the "
    "base of the triangle.",
    "In an isosceles triangle PQR, PQ = PR = {a} cm. Find its base QR, given that its height is "
    "{h} "
    "cm.",
};

// The second phrasing is the same text as the second of kRectangleDiagonal4; the driver's repeat
// test sees such a pair as one question.
constexpr std::array<const char*, 3> kRectangleDiagonal3 = {
    "PQRS is a rectangle. PQ = {b} cm and QR = {a} cm. Find PR.",
    "The length of a rectangle is {a} cm and its breadth is {b} cm. Find the diagonal of the "
    "rectangle.",
    "A rectangle is {a} cm by {b} cm. Find its diagonal.",
};

}  // namespace

// Draws again until b is below a, which keeps the breadth shorter than the length and rules out a
// square. With a = 12 and b = 5 the root is taken of 144 + 25 = 169, giving 13.
void L930Average1() {
  platform::Random r;
  int a = 0, b = 0;
  do {
    a = r.InRange(2, 13);
    b = r.InRange(1, 12);
  } while (b >= a);
  const QString answer = CmLength(std::sqrt(double(a * a + b * b)));
  Write(Fill(Pick(r, kRectangleDiagonal4), {{"a", S(a)}, {"b", S(b)}}), answer);
}

// Each pair must pass two tests, and c is declared outside the loop so that the value which passed
// is the one put in the answer.
void L930Average2() {
  platform::Random r;
  int a = 0, b = 0;
  double c = 0;
  // The length found must be longer than the breadth given.
  for (;;) {
    a = r.InRange(2, 17);
    b = r.InRange(1, 12);
    // This test comes before the root, because a side as long as the diagonal or longer would
    // leave zero or a negative number under it.
    if (b >= a) continue;
    c = std::sqrt(double(a * a - b * b));
    // Diagonal 5 with breadth 3 gives 4 and is kept; diagonal 5 with breadth 4 gives 3 and is
    // drawn again. The two sides can't be equal, since no whole a and b satisfy a * a = 2 * b * b.
    if (b < c) break;
  }
  const QString answer = CmLength(c);
  Write(Fill(Pick(r, kRectangleLength), {{"a", S(a)}, {"b", S(b)}}), answer);
}

// The mirror of L930Average2: same draws and same root, with the last comparison turned round. A
// pair with b below a therefore suits exactly one of the two members.
void L930Average3() {
  platform::Random r;
  int a = 0, b = 0;
  double c = 0;
  // The breadth found must be shorter than the length given.
  for (;;) {
    a = r.InRange(2, 17);
    b = r.InRange(1, 12);
    if (b >= a) continue;
    c = std::sqrt(double(a * a - b * b));
    // Diagonal 5 with length 4 gives a breadth of 3 and is kept, while length 3 would give 4 and
    // is drawn again.
    if (c < b) break;
  }
  const QString answer = CmLength(c);
  Write(Fill(Pick(r, kRectangleBreadth), {{"a", S(a)}, {"b", S(b)}}), answer);
}

void L930Average4() {
  platform::Random r;
  const int a = r.InRange(1, 20);
  // Both legs are the side a, so the squares add to 2 * a * a; a = 5 gives the root of 50, about
  // 7.07.
  const QString answer = CmLength(std::sqrt(double(2 * a * a)));
  Write(Fill(Pick(r, kSquareDiagonal), {{"a", S(a)}}), answer);
}

void L930Average5() {
  platform::Random r;
  const int a = r.InRange(2, 17);
  // Held as a double so that the quarter keeps its fraction: a = 3 gives 9 - 2.25 = 6.75, where
  // whole-number division would give 9 - 2 = 7.
  const double square = a * a;
  const QString answer = CmLength(std::sqrt(square - square / 4));
  Write(Fill(Pick(r, kEquilateralHeight), {{"a", S(a)}}), answer);
}

void L930Average6() {
  platform::Random r;
  int a = 0, b = 0;
  // A triangle that exists and is not equilateral.
  do {
    a = r.InRange(2, 15);
    b = r.InRange(2, 15);
  } while (a == b || b >= 2 * a);
  // The quarter of b * b is the square of half the base: a = 5 and b = 6 give 25 - 9 = 16, so a
  // height of 4. A base of 2 * a would lie flat with height 0, and a longer one would put a
  // negative number under the root.
  const QString answer = CmLength(std::sqrt(double(a * a) - double(b * b) / 4));
  Write(Fill(Pick(r, kIsoscelesHeight), {{"a", S(a)}, {"b", S(b)}}), answer);
}

void L930Average7() {
  platform::Random r;
  int a = 0, h = 0;
  // The height is a leg and the equal side the hypotenuse, so h must stay below a for a base to
  // exist.
  do {
    a = r.InRange(3, 15);
    h = r.InRange(2, 14);
  } while (h >= a);
  // With a = 5 and h = 3 the root gives 4, half the base, and the answer is 8.
  const QString answer = CmLength(2 * std::sqrt(double(a * a - h * h)));
  Write(Fill(Pick(r, kIsoscelesBase), {{"a", S(a)}, {"h", S(h)}}), answer);
}

// Works as L930Average1 does, with a wider range for a. The first phrasing shows b before a, which
// leaves the sum of squares unchanged.
void L930Average8() {
  platform::Random r;
  int a = 0, b = 0;
  do {
    a = r.InRange(2, 17);
    b = r.InRange(1, 12);
  } while (b >= a);
  const QString answer = CmLength(std::sqrt(double(a * a + b * b)));
  Write(Fill(Pick(r, kRectangleDiagonal3), {{"a", S(a)}, {"b", S(b)}}), answer);
}

}  // namespace generators
