// Topic 25, "Volume": prisms with a right-triangle, a triangle-of-given-area or a right-trapezium
// cross-section; the volume, or the length, the area or a side from it.

#include "generators/common/NumberTexts.h"
#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// The right triangle with legs a and b: sides and length drawn together; volumes up to 1000 are
// never grouped.
void RightTrianglePrism(const Phrasing (&phrasings)[3]) {
  platform::Random random;
  const int a = random.InRange(1, 10);
  const int b = random.InRange(2, 10);
  const int L = random.InRange(3, 20);
  // The product is turned into a double before halving, so an odd product keeps its half: legs 3
  // and 5 give 7.5, not 7.
  const double A = double(a * b) / 2;
  const double V = A * L;
  // A is a multiple of 0.5, which a double holds exactly, and so is V, so the comparison with the
  // rounded value is exact. Legs 3 and 5 with length 3 give 22.5 through the pattern; length 4
  // gives a whole 30 through Decimal. The largest volume is 50 * 20 = 1000.
  const QString volume =
      TrimTrailingDecPt(V == platform::Round(V) ? Decimal(V) : Grouped(V, "###.##"));
  // p counts from 1, hence the p - 1 at the lookup; its range must match the array size in the
  // parameter.
  const int p = random.InRange(1, 3);
  // All five values are passed whatever the phrasing asks for, since a name that the text lacks
  // replaces nothing. That lets one draw serve both the volume questions and the reversed ones.
  WriteSum(phrasings[p - 1],
           {{"a", Whole(a)}, {"b", Whole(b)}, {"L", Whole(L)}, {"A", Decimal(A)}, {"V", volume}});
}

// The cross-section's area from a triangle of three drawn sides (the sides are not stated), then
// the length.
struct AreaAndLength {
  // Already rounded to two decimals. Callers unpack this struct by position, so the area must stay
  // ahead of the length.
  double A;
  int L;
};
// Only the area leaves this function, so a question built on it cannot state the sides.
AreaAndLength TrianglePrism(platform::Random& random) {
  const Triangle t = TriangleFromThreeSides(random);
  // Braced values are evaluated in order, and the triangle has used its draws before the length is
  // drawn.
  return {t.area, random.InRange(3, 20)};
}

// The right trapezium: AB, how much longer DC is, their distance AD, then the length.
void TrapeziumPrism(const Phrasing (&phrasings)[2]) {
  platform::Random random;
  const int a = random.InRange(1, 10);
  // At least 1, so DC is longer than AB and the cross-section never turns into a rectangle.
  const int d = random.InRange(1, 6);
  const int h = random.InRange(1, 10);
  // Half the height times the sum of the parallel sides, where a + d is DC. With a = 4, d = 3 and
  // h = 5 this is 5 * (4 + 11 - 4) / 2 = 27.5.
  const double A = RoundViaFormat(double(h * (a + (a + d))) / 2);
  const int L = random.InRange(3, 20);
  // Reaches 130 * 20 = 2600, so the volume text needs the grouping pattern that the right-triangle
  // prisms do without.
  const double V = A * L;
  const int p = random.InRange(1, 2);
  // The difference d is not passed on; the texts name the longer side itself, as {DC}.
  WriteSum(phrasings[p - 1], {{"a", Whole(a)},
                              {"DC", Whole(a + d)},
                              {"h", Whole(h)},
                              {"A", Decimal(A)},
                              {"L", Whole(L)},
                              {"V", WholeOrTwoDecimals(V)}});
}

}  // namespace

// The third phrasing also asks for the area, so its answer joins two values in the order of parts
// (i) and (ii).
void L925VolPrism1() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a glass prism is a triangle ABC in which AB = {a} cm and BC = {b} cm. "
       "Given that angle B = 90° and the length of the prism is {L} cm, find its volume.",
       "{V} cm^3"},
      {"A solid prism of length {L} cm has a triangular cross-section of sides PQ = {a} cm and QR "
       "= {b} cm. Given that angle Q is a right angle, find the volume of the prism.",
       "{V} cm^3"},
      {"The cross-section of a solid prism of length {L} cm is a triangle of sides XY = {a} cm "
       "and YZ = {b} cm. Given that angle Y is a right angle, find (i) the area of cross-section, "
       "and (ii) the volume of the prism.",
       "{A} cm^2; {V} cm^3"},
  };
  RightTrianglePrism(kPhrasings);
}

// The asked length or side was drawn first and the volume computed from it, so the answer comes
// out whole. In the third phrasing a = 4, b = 5 and L = 6 give V = 60, and 2 * 60 / (4 * 6) leads
// back to 5.
void L925VolPrism2() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a glass prism is a triangle ABC in which AB = {a} cm and BC = {b} cm. "
       "Given that angle B = 90° and the volume of the prism is {V} cm^3, find its length.",
       "{L} cm"},
      {"A solid prism of volume {V} cm^3 has a triangular cross-section of sides PQ = {a} cm and "
       "QR = {b} cm. Given that angle Q is a right angle, find (i) the area of cross-section, and "
       "(ii) the length of the prism.",
       "{A} cm^2; {L} cm"},
      {"The cross-section of a solid prism of length {L} cm is a triangle XYZ. Given that angle Y "
       "is a right angle, XY = {a} cm, and the volume of the prism is {V} cm^3, find the length "
       "of YZ.",
       "{b} cm"},
  };
  RightTrianglePrism(kPhrasings);
}

void L925VolPrism3() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The cross-section of a glass prism is a triangle of area {A} cm^2. Given that the length "
       "of the prism is {L} cm, find its volume.",
       "{V} cm^3"},
      {"A solid prism of length {L} cm has a triangular cross-section of area {A} cm^2. Find the "
       "volume of the prism.",
       "{V} cm^3"},
      {"Find the volume of a solid prism of length {L} cm, given that its cross-section is a "
       "triangle of area {A} cm^2.",
       "{V} cm^3"},
  };
  platform::Random random;
  const auto [A, L] = TrianglePrism(random);
  // Multiplies the rounded area, the one the question prints, so a reader working from the stated
  // figures gets the same volume: 2.9 and length 10 give 29.
  const QString volume = WholeOrTwoDecimals(A * L);
  const int p = random.InRange(1, 3);
  WriteSum(kPhrasings[p - 1], {{"A", Decimal(A)}, {"L", Whole(L)}, {"V", volume}});
}

void L925VolPrism4() {
  // A whole area asks for the length; an area with decimals is itself asked, in one of two
  // phrasings.
  static constexpr Phrasing kLengthAsked = {
      "The cross-section of a glass prism is a triangle of area {A} cm^2. Given that the volume "
      "of the prism is {V} cm^3, find its length.",
      "{L} cm"};
  static constexpr Phrasing kAreaAsked[2] = {
      {"A solid prism of length {L} cm has a volume of {V} cm^3. What is its area of "
       "cross-section?",
       "{A} cm^2"},
      {"The length of a solid prism is {L} cm. Given that its volume is {V} cm^3, find its area of "
       "cross-section.",
       "{A} cm^2"},
  };
  platform::Random random;
  const auto [A, L] = TrianglePrism(random);
  const QString volume = WholeOrTwoDecimals(A * L);
  // The list only refers to its texts. They live as long as this variable because it is
  // initialised directly from the braces; assigning a new braced list to it later would leave it
  // dangling.
  const SolidValues values = {{"A", Decimal(A)}, {"L", Whole(L)}, {"V", volume}};
  // An area of at most two decimals times a whole length also has at most two, so the printed
  // volume divides back exactly: 29 / 10 = 2.9. The phrasing is drawn only in the second branch,
  // as the first has a single text.
  if (A == platform::Round(A))
    WriteSum(kLengthAsked, values);
  else
    WriteSum(kAreaAsked[random.InRange(1, 2) - 1], values);
}

void L925VolPrism5() {
  static constexpr Phrasing kPhrasings[2] = {
      {"The cross-section of a glass prism is a trapezium ABCD in which AB is parallel to DC and "
       "angle A is a right angle. AB = {a} cm, DC = {DC} cm and AD = {h} cm. The prism is {L} cm "
       "long. Find (i) the area of cross-section, and (ii) the volume of the prism.",
       "{A} cm^2; {V} cm^3"},
      {"The length of a solid prism is {L} cm. Its cross-section is a trapezium with parallel "
       "sides of lengths {a} cm and {DC} cm. The distance between the parallel sides is {h} cm. "
       "Calculate the volume of the prism.",
       "{V} cm^3"},
  };
  TrapeziumPrism(kPhrasings);
}

// The length is recovered as V / A: sides 4 and 7 at distance 5 give 27.5, a length of 6 gives
// 165, and 165 / 27.5 = 6.
void L925VolPrism6() {
  static constexpr Phrasing kPhrasings[2] = {
      {"The cross-section of a glass prism is a trapezium ABCD in which AB is parallel to DC and "
       "angle A is a right angle. AB = {a} cm, DC = {DC} cm and AD = {h} cm. The volume of the "
       "prism is {V} cm^3. Find (i) the area of cross-section, and (ii) the length of the prism.",
       "{A} cm^2; {L} cm"},
      {"The volume of a solid prism is {V} cm^3. Its cross-section is a trapezium with parallel "
       "sides of lengths {a} cm and {DC} cm respectively. The distance between the parallel sides "
       "is {h} cm. Calculate the length of the prism.",
       "{L} cm"},
  };
  TrapeziumPrism(kPhrasings);
}

}  // namespace generators
