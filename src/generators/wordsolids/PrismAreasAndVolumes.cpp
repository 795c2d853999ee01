// Topic 25, "Surface Area and Volume": two asked values of a prism with a triangular or a
// right-trapezium cross-section.

#include "generators/common/NumberTexts.h"
#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Random.h"

namespace generators {

namespace {

// The triangle of three drawn sides: the surface area with the perimeter times the length taken
// in whole numbers; the surface area's text as the member writes it.
template <int Count>
void ThreeSidedPrism(const Phrasing (&phrasings)[Count], QString (*surfaceText)(double)) {
  platform::Random random;
  const Triangle t = TriangleFromThreeSides(random);
  const int L = random.InRange(3, 20);
  // The end faces use the same area value that is printed as A, so a reader who works from the
  // printed figures reaches this surface. For 3, 4, 5 with area 6 and L = 10 it is 12 + 120 = 132.
  const double T = 2 * t.area + double((t.a + t.b + t.c) * L);
  // The volume needs only the area and the length, so the sides affect it through the area alone:
  // 10 × 6 = 60.
  const double V = L * t.area;
  const int p = random.InRange(1, Count);
  // The surface text is made by the function the member passed in, while the other values are
  // formatted alike for both members. The names cover what is stated and what is asked, so the
  // same call serves either direction.
  WriteSum(phrasings[p - 1], {{"a", Whole(t.a)},
                              {"b", Whole(t.b)},
                              {"c", Whole(t.c)},
                              {"A", Decimal(t.area)},
                              {"L", Whole(L)},
                              {"T", surfaceText(T)},
                              {"V", WholeOrTwoDecimals(V)}});
}

// Has the signature that ThreeSidedPrism expects for its surface text, and is also called directly
// by the trapezium member.
QString TwoDecimalsTrimmed(double value) { return Trimmed(value, "#,###.##"); }

}  // namespace

void L925AVPrism1() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a glass prism is a triangle ABC in which AB = {a} cm, BC = {b} cm and "
       "AC = {c} cm. Given that angle B = 90° and the length of the prism is {L} cm, find (i) its "
       "total surface area, and (ii) its volume.",
       "{T} cm^2; {V} cm^3"},
      {"A solid prism of length {L} cm has a triangular cross-section of sides PQ = {a} cm, QR = "
       "{b} cm and PR = {c} cm. Given that angle Q is a right angle, find (i) the total surface "
       "area, and (ii) the volume of the prism.",
       "{T} cm^2; {V} cm^3"},
      {"The cross-section of a solid prism of length {L} cm is a triangle of sides XY = {a} cm, "
       "YZ = {b} cm and XZ = {c} cm. Given that angle Y is a right angle, find (i) the total "
       "surface area, and (ii) the volume of the prism.",
       "{T} cm^2; {V} cm^3"},
  };
  platform::Random random;
  const int a = random.InRange(1, 10);
  const int b = random.InRange(2, 10);
  // Rounded first and then used in the surface, as the question prints it. The volume does not
  // depend on this side: a = 2, b = 3 and L = 10 give c = 3.61, T = 92.1 and V = 30.
  const double c = RootToTwoPlaces(a * a + b * b);
  const double A = a * b / 2.0;
  const int L = random.InRange(3, 20);
  const double T = 2 * A + (a + b + c) * L;
  // The area is a multiple of one half, so the volume is whole or ends in a half: a = 3, b = 5 and
  // L = 3 give 7.5 × 3 = 22.5.
  const double V = A * L;
  const int p = random.InRange(1, 3);
  WriteSum(kPhrasings[p - 1], {{"a", Whole(a)},
                               {"b", Whole(b)},
                               {"c", Decimal(c)},
                               {"L", Whole(L)},
                               {"T", Decimal(T)},
                               {"V", WholeOrTwoDecimals(V)}});
}

// The reader finds L = (T - a × b) / (a + b + c) and then the volume. For 3, 4, 5 and T = 132 that
// is 120 / 12 = 10, and V = 6 × 10 = 60.
void L925AVPrism2() {
  // The length is never stated: it is asked, or (phrasing 3) follows from the surface area.
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a prism is a triangle ABC in which AB = {a} cm, BC = {b} cm and AC = "
       "{c} cm. Given that angle B = 90° and the total surface area of the prism is {T} cm^2, "
       "find (i) the length, and (ii) the volume of the prism.",
       "{L} cm; {V} cm^3"},
      {"A solid prism has a triangular cross-section of sides PQ = {a} cm, QR = {b} cm and PR = "
       "{c} cm. Given that angle Q is a right angle and the total surface area of the prism is "
       "{T} cm^2, calculate (i) the length, and (ii) the volume of the prism.",
       "{L} cm; {V} cm^3"},
      {"The total surface area of a solid prism is {T} cm^2. Its cross-section is a triangle of "
       "sides XY = {a} cm, YZ = {b} cm and XZ = {c} cm. Given that angle Y is a right angle, find "
       "(i) the area of cross-section, and (ii) the volume of the prism.",
       "{A} cm^2; {V} cm^3"},
  };
  platform::Random random;
  // Triples keep the hypotenuse whole, so the stated surface is whole and the length comes out
  // exactly. A rounded root, as in the first member, would bring decimals into T, which is printed
  // below without any.
  const auto [a, b, c] = PythagoreanTriples[random.InRange(1, 11) - 1];
  const int L = random.InRange(3, 20);
  const double A = a * b / 2.0;
  const double T = 2 * A + (a + b + c) * L;
  const double V = A * L;
  const int p = random.InRange(1, 3);
  // The length is passed although the third phrasing does not mention it; the first two give it as
  // an answer. The area serves the third phrasing alone.
  WriteSum(kPhrasings[p - 1], {{"a", Whole(a)},
                               {"b", Whole(b)},
                               {"c", Decimal(c)},
                               {"L", Whole(L)},
                               {"A", Decimal(A)},
                               {"T", Grouped(T, "##,###")},
                               {"V", WholeOrTwoDecimals(V)}});
}

// The first phrasing asks for the volume before the surface and the other two the reverse, so the
// order inside each answer has to follow its own question.
void L925AVPrism3() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a prism is a triangle of sides {a} cm, {b} cm, {c} cm, and area {A} "
       "cm^2. Given that the length of the prism is {L} cm, find (i) the volume, and (ii) the "
       "total surface area of the prism.",
       "{V} cm^3; {T} cm^2"},
      {"A solid prism of length {L} cm has a triangular cross-section of area {A} cm^2. The "
       "sides of the triangle are {a} cm, {b} cm and {c} cm. Find (i) the total surface area, "
       "and (ii) the volume of the prism.",
       "{T} cm^2; {V} cm^3"},
      {"The cross-section of a solid prism of length {L} cm is a triangle of sides {a} cm, {b} "
       "cm and {c} cm. Given that the area of the triangle is {A} cm^2, find (i) the total "
       "surface area, and (ii) the volume of the prism.",
       "{T} cm^2; {V} cm^3"},
  };
  // The surface is an asked value here and is written by the same function as the sides and areas
  // elsewhere in this file.
  ThreeSidedPrism(kPhrasings, Decimal);
}

// The surface is stated and the length is asked, so the reader works back with L = (T - 2 × A) /
// (a + b + c) before finding the volume.
void L925AVPrism4() {
  static constexpr Phrasing kPhrasings[2] = {
      {"The cross-section of a wooden prism is a triangle of sides {a} cm, {b} cm, {c} cm, and "
       "area {A} cm^2. Given that the total surface area of the prism is {T} cm^2, find (i) its "
       "length, and (ii) its volume.",
       "{L} cm; {V} cm^3"},
      {"Find the length and volume of a prism that has a triangular cross-section of area {A} "
       "cm^2 and a total surface area of {T} cm^2, given that the sides of the triangle are {a} "
       "cm, {b} cm and {c} cm.",
       "{L} cm; {V} cm^3"},
  };
  // The array has two phrasings, and the template takes that count from its type. Here the stated
  // surface is limited to two decimals.
  ThreeSidedPrism(kPhrasings, TwoDecimalsTrimmed);
}

void L925AVPrism5() {
  static constexpr Phrasing kPhrasings[2] = {
      {"The cross-section of a prism is a trapezium ABCD in which AB is parallel to DC and angle A "
       "is a right angle. AB = {p} cm, BC = {s} cm, CD = {q} cm and AD = {h} cm. The prism is {L} "
       "cm long. Find (i) the volume, and (ii) the total surface area of the prism.",
       "{V} cm^3; {T} cm^2"},
      {"The length of a solid prism is {L} cm. Its cross-section is a trapezium PQRS with "
       "parallel sides PQ = {q} cm and RS = {p} cm. QR = {h} cm and is perpendicular to PQ. "
       "Given that PS = {s} cm, find (i) the surface area, and (ii) the volume of the prism.",
       "{T} cm^2; {V} cm^3"},
  };
  platform::Random random;
  const int p = random.InRange(1, 10);  // the shorter parallel side
  // The difference is drawn instead of the longer side, which guarantees q > p and gives the base
  // of the right triangle used for s.
  const int d = random.InRange(1, 6);   // how much longer the other one is
  const int q = p + d;
  const int h = random.InRange(1, 10);  // the side at right angles to both
  // The slanting side is the hypotenuse over the height and the difference of the parallel sides.
  // For h = 4 and d = 2 it is 4.47, rounded before the surface uses it.
  const double s = RootToTwoPlaces(h * h + d * d);
  // The product is a whole number, so halving it leaves at most one decimal and the area needs no
  // rounding.
  const double A = h * (p + q) / 2.0;
  const int L = random.InRange(3, 20);
  // The whole sides are added first and the rounded one last. For p = 3, q = 5, h = 4, s = 4.47
  // and L = 10 this gives 2 × 16 + 10 × 16.47 = 196.7.
  const double T = 2 * A + L * ((p + q + h) + s);
  // Free of the rounded side, so it is exact: 10 × 16 = 160 for the same trapezium.
  const double V = L * A;
  const int phrasing = random.InRange(1, 2);
  // The two phrasings name the corners differently, but p is the shorter parallel side and h the
  // side at right angles in both, so one set of values fits either.
  WriteSum(kPhrasings[phrasing - 1], {{"p", Whole(p)},
                                      {"q", Whole(q)},
                                      {"h", Whole(h)},
                                      {"s", Decimal(s)},
                                      {"L", Whole(L)},
                                      {"T", TwoDecimalsTrimmed(T)},
                                      {"V", WholeOrTwoDecimals(V)}});
}

}  // namespace generators
