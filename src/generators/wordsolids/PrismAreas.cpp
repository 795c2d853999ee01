// Topic 25, "Surface Area": the total surface area of a prism, or its length from it. Every
// rounded side or area is used as the question prints it, so the answer follows from the printed
// numbers.

#include "generators/common/NumberTexts.h"
#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Random.h"

namespace generators {

namespace {

// The triangle of three drawn sides, the length, and the surface area with the perimeter times
// the length taken in whole numbers.
template <int Count>
void ThreeSidedPrism(const Phrasing (&phrasings)[Count]) {
  platform::Random random;
  const Triangle t = TriangleFromThreeSides(random);
  const int L = random.InRange(3, 20);
  // Two triangular ends plus three rectangles, whose areas add up to the perimeter times the
  // length. Sides 3, 4 and 5 with area 6 and length 10 give 12 + 120 = 132. The conversion to
  // double comes after the whole-number product, so that part carries no rounding error.
  const double S = 2 * t.area + double((t.a + t.b + t.c) * L);
  // Count is deduced from the array passed in, so the draw follows the table when a phrasing is
  // added or removed.
  const int p = random.InRange(1, Count);
  WriteSum(phrasings[p - 1], {{"a", Whole(t.a)},
                              {"b", Whole(t.b)},
                              {"c", Whole(t.c)},
                              {"A", Decimal(t.area)},
                              {"L", Whole(L)},
                              {"S", Decimal(S)}});
}

}  // namespace

void L925AreaPrism1() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a glass prism is a triangle ABC in which AB = {a} cm, BC = {b} cm and "
       "AC = {c} cm. Given that angle B = 90° and the length of the prism is {L} cm, find the "
       "total surface area of the prism.",
       "{S} cm^2"},
      {"A solid prism of length {L} cm has a triangular cross-section of sides PQ = {a} cm, QR = "
       "{b} cm and PR = {c} cm. Given that angle Q is a right angle, find the total surface area "
       "of the prism.",
       "{S} cm^2"},
      {"The cross-section of a solid prism of length {L} cm is a triangle of sides XY = {a} cm, "
       "YZ = {b} cm and XZ = {c} cm. Given that angle Y is a right angle, find (i) the area of "
       "cross-section, and (ii) the total surface area of the prism.",
       "{A} cm^2; {S} cm^2"},
  };
  platform::Random random;
  const int a = random.InRange(1, 10);
  const int b = random.InRange(2, 10);
  // The hypotenuse is rounded before it is used, because the reader is given the rounded side. For
  // a = 2 and b = 3 it is 3.61, and with L = 10 the surface is 6 + 8.61 × 10 = 92.1; the unrounded
  // root would give about 92.06.
  const double c = RootToTwoPlaces(a * a + b * b);
  const int L = random.InRange(3, 20);
  // The divisor has to be 2.0: with whole a and b, 3 × 5 / 2 would give 7 instead of 7.5.
  const double A = a * b / 2.0;
  const double S = 2 * A + (a + b + c) * L;
  const int p = random.InRange(1, 3);
  // The area of cross-section is passed for the third phrasing, the only one that asks for it.
  WriteSum(kPhrasings[p - 1], {{"a", Whole(a)},
                               {"b", Whole(b)},
                               {"c", Decimal(c)},
                               {"L", Whole(L)},
                               {"A", Decimal(A)},
                               {"S", Decimal(S)}});
}

void L925AreaPrism2() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a glass prism is a triangle ABC in which AB = {a} cm, BC = {b} cm and "
       "AC = {c} cm. Given that angle B = 90° and the total surface area of the prism is {S} "
       "cm^2, find the length of the prism.",
       "{L} cm"},
      {"A solid prism has a triangular cross-section of sides PQ = {a} cm, QR = {b} cm and PR = "
       "{c} cm. Given that angle Q is a right angle and the total surface area of the prism is "
       "{S} cm^2, what is the length of the prism?",
       "{L} cm"},
      {"The total surface area of a solid prism is {S} cm^2. Its cross-section is a triangle of "
       "sides XY = {a} cm, YZ = {b} cm and XZ = {c} cm. Given that angle Y is a right angle, find "
       "(i) the area of cross-section, and (ii) the length of the prism.",
       "{A} cm^2; {L} cm"},
  };
  platform::Random random;
  // A triple with a whole hypotenuse takes the place of the rounded root in the first member, so
  // the length follows exactly from the stated surface. The table has to hold at least 11 entries,
  // with the hypotenuse last, since the phrasings put the right angle between a and b.
  const auto [a, b, c] = PythagoreanTriples[random.InRange(1, 11) - 1];
  const int L = random.InRange(3, 20);
  const double A = a * b / 2.0;
  // This is whole, because 2 × A equals a × b and the perimeter and length are whole; the pattern
  // below therefore needs no decimals. For 3, 4, 5 and L = 10 it is 12 + 120 = 132.
  const double S = 2 * A + (a + b + c) * L;
  const int p = random.InRange(1, 3);
  WriteSum(kPhrasings[p - 1], {{"a", Whole(a)},
                               {"b", Whole(b)},
                               {"c", Whole(c)},
                               {"L", Whole(L)},
                               {"A", Decimal(A)},
                               {"S", Grouped(S, "##,###")}});
}

void L925AreaPrism3() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a glass prism is a triangle of sides {a} cm, {b} cm, {c} cm, and "
       "area {A} cm^2. Given that the length of the prism is {L} cm, find the total surface area "
       "of the prism.",
       "{S} cm^2"},
      {"A solid prism of length {L} cm has a triangular cross-section of area {A} cm^2. The "
       "sides of the triangle are {a} cm, {b} cm and {c} cm. Find the total surface area of the "
       "prism.",
       "{S} cm^2"},
      {"The cross-section of a solid prism of length {L} cm is a triangle of sides {a} cm, {b} "
       "cm and {c} cm. Given that the area of the triangle is {A} cm^2, find the total surface "
       "area of the prism.",
       "{S} cm^2"},
  };
  ThreeSidedPrism(kPhrasings);
}

// The length is found as (S - 2 × A) / (a + b + c), for example (132 - 12) / 12 = 10. The area and
// the surface are printed by the same function, and the surface was built from the area that is
// printed.
void L925AreaPrism4() {
  static constexpr Phrasing kPhrasings[2] = {
      {"The cross-section of a glass prism is a triangle of sides {a} cm, {b} cm, {c} cm, and "
       "area {A} cm^2. Given that the total surface area of the prism is {S} cm^2, find its "
       "length.",
       "{L} cm"},
      {"Find the length of a prism that has a triangular cross-section of area {A} cm^2 and a "
       "total surface area of {S} cm^2, given that the sides of the triangle are {a} cm, {b} cm "
       "and {c} cm.",
       "{L} cm"},
  };
  ThreeSidedPrism(kPhrasings);
}

void L925AreaPrism5() {
  static constexpr Phrasing kPhrasings[2] = {
      {"The cross-section of a glass prism is a trapezium ABCD in which AB is parallel to DC and "
       "angle A is a right angle. AB = {p} cm, BC = {d} cm, CD = {r} cm and AD = {h} cm. The "
       "prism is {L} cm long. Find (i) the area of cross-section, and (ii) the total surface "
       "area of the prism.",
       "{A} cm^2; {S} cm^2"},
      {"The length of a solid prism is {L} cm. Its cross-section is a trapezium PQRS with "
       "parallel sides PQ = {r} cm and RS = {p} cm. QR = {h} cm and is perpendicular to PQ. "
       "Given that PS = {d} cm, find the surface area of the prism.",
       "{S} cm^2"},
  };
  platform::Random random;
  const int p = random.InRange(1, 10);  // the shorter parallel side
  // At least 1, so the parallel sides always differ and the fourth side is a true slant, longer
  // than h.
  const int q = random.InRange(1, 6);   // how much longer the other one is
  const int r = p + q;
  const int h = random.InRange(1, 10);  // the side at right angles to both
  // Cutting off a rectangle of width p leaves a right triangle with legs h and q, whose hypotenuse
  // is the slanting side. For h = 4 and q = 2 the root of 20 becomes 4.47, the figure the question
  // prints.
  const double d = RootToTwoPlaces(h * h + q * q);
  // The mean of the parallel sides times the height: p = 3, r = 5 and h = 4 give 16. Dividing by
  // 2.0 keeps a half when the product is odd.
  const double A = RoundViaFormat(h * (p + r) / 2.0);
  const int L = random.InRange(3, 20);
  // Two ends plus four rectangles, one on each side of the trapezium. With the sides 3, 5, 4 and
  // 4.47 and L = 10 this is 32 + 164.7 = 196.7.
  const double S = 2 * A + L * (p + r + h + d);
  // The name p is already taken by a side in this method, so the draw of the phrasing has a longer
  // one.
  const int phrasing = random.InRange(1, 2);
  WriteSum(kPhrasings[phrasing - 1], {{"p", Whole(p)},
                                      {"r", Whole(r)},
                                      {"h", Whole(h)},
                                      {"d", Decimal(d)},
                                      {"L", Whole(L)},
                                      {"A", Decimal(A)},
                                      {"S", Decimal(S)}});
}

}  // namespace generators
