// Topic 27, "Surface Area and Volume": two demands on one solid right pyramid, answered in the
// order asked.

#include <array>

#include "generators/wordround/Phrasing.h"
#include "generators/wordround/PyramidSides.h"
#include "generators/wordround/WordRound.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordround;

namespace {

// Square base of side d with the face height s: the base and the four faces.
double SquareArea(int d, double s) { return double(d * d) + double(2 * d) * s; }

// The product is formed in whole numbers and turned into a double before the division, so thirds
// survive: 16 * 5 gives 80 / 3, about 26.67, not 26. When 3 divides the product the quotient is
// exact, which the redraw loops below rely on when they compare a volume with its rounded value.
// The largest product drawn here is 22 * 20 * 20 = 8800, far inside the range of an int.
double Volume(int baseArea, int h) { return double(baseArea * h) / 3; }

// Half-side r and height h of a square base whose volume (2r)²h/3 is whole: drawn together
// again until 3 divides r or h.
void DrawWholeSquarePyramid(platform::Random& random, int& r, int& h) {
  // Declared outside the loop because the closing condition reads it; the body sets it before the
  // first test, so the zero is not used.
  double v = 0;
  do {
    // Both numbers are drawn afresh after a rejected pair. Keeping r and redrawing h alone would
    // change how often the values of r that 3 does not divide turn up against the others.
    r = random.InRange(1, 10);
    h = random.InRange(2, 20);
    // The base area (2r)² is written as 4 * r * r. With r = 2 and h = 5 the volume is 80 / 3 and
    // the pair is rejected; with r = 2 and h = 6 it is 96 / 3 = 32 and the pair stands.
    v = Volume(4 * r * r, h);
  } while (v != platform::Round(v));
}

}  // namespace

// States the side, the height and the slant height together, so area and volume can be found
// independently: the area takes the slant height, the volume the height. With r = 3 and h = 4 the
// side is 6 and the slant height 5, which gives an area of 36 + 60 = 96 and a volume of 36 * 4 / 3
// = 48. The volume may end in a third, as no draw is rejected here.
void L927AVPyramid1() {
  platform::Random random;
  const int r = random.InRange(1, 10);
  const int h = random.InRange(2, 20);
  const int d = 2 * r;
  // Rounded once and kept, so the length printed in the question and the one the area is worked
  // from are the same number.
  const double s = TwoDecimals(SquareFaceHeight(r, h));
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area and volume of a solid pyramid with a square base of side {d} "
      "cm, given that its height is {h} cm and the slant height of each triangular face is {s} cm.",
      "The base of a pyramid is a square of side {d} cm and its height is {h} cm. The slant height "
      "of the pyramid is {s} cm. Find (i) its surface area, (ii) its volume.",
      "A solid pyramid is {h} cm high and its base is a square of side {d} cm. Given that the "
      "slant "
      "height of each side is {s} cm, find (i) its surface area, (ii) its volume.",
      "The height of a pyramid with a square base of side {d} cm is {h} cm and each of its sides "
      "is a triangle with a slant height of {s} cm. Find (i) its surface area, and (ii) its "
      "volume.",
  };
  // One answer pattern serves the four wordings because they all ask for the area before the
  // volume. A wording with the other order would need its own pattern, as in L927AVPyramid3.
  WriteProblem(random, kQuestions, "{A} cm^2; {V} cm^3",
               {{"d", Whole(d)},
                {"h", Whole(h)},
                {"s", Length(s)},
                {"A", Measure(SquareArea(d, s))},
                {"V", Measure(Volume(d * d, h))}});
}

// The rectangular counterpart of L927AVPyramid1, with one height for the solid and one for each
// pair of faces. With a = 9, b = 5 and h = 12 the faces are 13 and 15 high, the area is 180 + 234
// + 150 = 564 and the volume 18 * 10 * 12 / 3 = 720.
void L927AVPyramid2() {
  platform::Random random;
  const RectangularPyramid p = RectangularPyramid::Draw(random);
  static constexpr std::array<const char*, 3> kQuestions = {
      "A solid pyramid, vertex V, has a rectangular base ABCD in which AB = {long} cm and BC = "
      "{short} cm. Its height is {h} cm. The height of triangle VAB is {sLong} cm and that of "
      "triangle VBC is {sShort} cm. Find (i) the total surface area, and (ii) the volume of the "
      "pyramid.",
      "The base of a solid pyramid of height {h} cm is a rectangle ABCD. AB = {long} cm and BC = "
      "{short} cm. V is the vertex of the pyramid. The height of triangle VAB is {sLong} cm and "
      "the "
      "height of triangle VBC is {sShort} cm. Find the surface area and volume of the pyramid.",
      // AB is the short side here; each triangle keeps the height of its own base edge.
      "The height of a solid pyramid is {h} cm. Its vertex is V and its base is a rectangle ABCD "
      "with AB = {short} cm and BC = {long} cm. Given that the height of triangle VAB is "
      "{sShort} cm and the height of triangle VBC is {sLong} cm, find (i) the surface area, and "
      "(ii) the volume of the pyramid.",
  };
  // The pyramid holds half-sides, so both must be doubled wherever a full side is meant, in the
  // printed lengths and in the base area passed to Volume. Passing p.a * p.b would give a quarter
  // of the volume.
  WriteProblem(random, kQuestions, "{A} cm^2; {V} cm^3",
               {{"long", Whole(2 * p.a)},
                {"short", Whole(2 * p.b)},
                {"h", Whole(p.h)},
                {"sLong", Length(p.LongFaceHeight())},
                {"sShort", Length(p.ShortFaceHeight())},
                {"A", Measure(p.Area())},
                {"V", Measure(Volume((2 * p.a) * (2 * p.b), p.h))}});
}

// Gives the side and the height only. The wordings differ in which quantity they ask for first, so
// each carries its own answer pattern beside it; a reordered question needs its pattern reordered
// too. With r = 3 and h = 4 the volume is 48 and the area 96, and the third wording wants them as
// area, then volume.
void L927AVPyramid3() {
  platform::Random random;
  const int r = random.InRange(1, 10);
  const int h = random.InRange(2, 20);
  const int d = 2 * r;
  // The pupil works the face height out; the area takes it unrounded.
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"Find the volume and total surface area of a solid pyramid of height {h} cm with a square "
       "base of side {d} cm.",
       "{V} cm^3; {A} cm^2"},
      {"The height of a solid pyramid is {h} cm and its base is a square of side {d} cm. Find (i) "
       "the volume, (ii) the surface area of the pyramid.",
       "{V} cm^3; {A} cm^2"},
      {"The base of a solid pyramid is a square of side {d} cm. Given that its height is {h} cm, "
       "find (i) its surface area, and (ii) its volume.",
       "{A} cm^2; {V} cm^3"},
      {"A pyramid of height {h} cm has a square base of side {d} cm. Find (i) its volume, (ii) its "
       "surface area.",
       "{V} cm^3; {A} cm^2"},
  }};
  // Values are matched to the placeholders by name, so this list fits either answer order.
  WriteProblem(random, kPhrasings,
               {{"h", Whole(h)},
                {"d", Whole(d)},
                {"A", Measure(SquareArea(d, SquareFaceHeight(r, h)))},
                {"V", Measure(Volume(d * d, h))}});
}

void L927AVPyramid4() {
  platform::Random random;
  const RectangularPyramid p = RectangularPyramid::Draw(random);
  // The face heights, though not stated, enter the area to two decimals.
  static constexpr std::array<Phrasing, 3> kPhrasings = {{
      {"A solid pyramid has a rectangular base ABCD in which AB = {long} cm and BC = {short} cm. "
       "The height of the pyramid is {h} cm. Find (i) its volume, (ii) its total surface area.",
       "{V} cm^3; {A} cm^2"},
      {"The base of a solid pyramid is a rectangle ABCD. AB = {long} cm and BC = {short} cm. If "
       "the height of the pyramid is {h} cm, find (i) its volume, and (ii) its total surface area.",
       "{V} cm^3; {A} cm^2"},
      {"The base of a pyramid is a rectangle ABCD with AB = {short} cm and BC = {long} cm. Given "
       "that the height of the pyramid is {h} cm, calculate (i) its surface area, (ii) its volume.",
       "{A} cm^2; {V} cm^3"},
  }};
  WriteProblem(random, kPhrasings,
               {{"long", Whole(2 * p.a)},
                {"short", Whole(2 * p.b)},
                {"h", Whole(p.h)},
                {"A", Measure(p.Area())},
                {"V", Measure(Volume((2 * p.a) * (2 * p.b), p.h))}});
}

// Runs the volume formula backwards: the pupil gets the side and the volume and finds the height
// as 3V / d², then the area from it. The draw guarantees a whole volume, so the stated figure
// loses nothing and leads back to the drawn height. With r = 3 and h = 4 the volume is 48, and 3 *
// 48 / 36 = 4.
void L927AVPyramid5() {
  platform::Random random;
  int r = 0, h = 0;
  // Fills r and h by reference; the side must be derived after this call, since both are zero
  // until then.
  DrawWholeSquarePyramid(random, r, h);
  const int d = 2 * r;
  static constexpr std::array<const char*, 4> kQuestions = {
      "A solid pyramid has a square base of side {d} cm. Its volume is {V} cm^3. Find (i) its "
      "height, (ii) its surface area.",
      "A pyramid which has a square base of side {d} cm has a volume of {V} cm^3. Find (i) its "
      "height, (ii) its surface area.",
      "The base of a solid pyramid is a square of side {d} cm. Given that its volume is {V} cm^3, "
      "find (i) its height, (ii) its surface area.",
      "The volume of a pyramid with a square base of side {d} cm is {V} cm^3. Calculate (i) its "
      "height, (ii) its surface area.",
  };
  WriteProblem(random, kQuestions, "{h} cm; {A} cm^2",
               {{"d", Whole(d)},
                {"V", Measure(Volume(d * d, h))},
                {"h", Whole(h)},
                {"A", Measure(SquareArea(d, SquareFaceHeight(r, h)))}});
}

// The companion of L927AVPyramid5 with the side unknown: it comes back as the square root of 3V /
// h. A volume of 48 and a height of 4 give 36, so the side is 6. The root is whole because the
// side was drawn first and the volume is not rounded.
void L927AVPyramid6() {
  platform::Random random;
  int r = 0, h = 0;
  DrawWholeSquarePyramid(random, r, h);
  const int d = 2 * r;
  static constexpr std::array<const char*, 4> kQuestions = {
      "A solid pyramid has a square base and its volume is {V} cm^3. Its height is {h} cm. Find "
      "(i) the length of each side of its base, (ii) its surface area.",
      "A pyramid of volume {V} cm^3 has a square base. Its height is {h} cm. Find (i) the length "
      "of the side of its base, (ii) its surface area.",
      "The base of a solid pyramid is a square. Given that its volume is {V} cm^3 and its height "
      "is "
      "{h} cm, find (i) the length of its base, (ii) its surface area.",
      "The height of a pyramid with a square base and volume of {V} cm^3 is {h} cm. Calculate (i) "
      "the length of a side of its base, (ii) its surface area.",
  };
  // The side goes into the list for the answer alone; no wording may mention {d}, or it would give
  // away part (i).
  WriteProblem(random, kQuestions, "{d} cm; {A} cm^2",
               {{"V", Measure(Volume(d * d, h))},
                {"h", Whole(h)},
                {"d", Whole(d)},
                {"A", Measure(SquareArea(d, SquareFaceHeight(r, h)))}});
}

// Finds the height from a whole volume and a rectangular base, then the area. It draws full even
// sides itself instead of using RectangularPyramid, whose draw does not ask for a whole volume.
// With a base of 18 by 10 and a height of 12 the volume is 720, the height returns as 3 * 720 /
// 180 = 12, and the area is 180 + 18 * 13 + 10 * 15 = 564.
void L927AVPyramid7() {
  platform::Random random;
  int length = 0, width = 0, h = 0;
  double v = 0;
  // The three lengths are redrawn together until the base is longer than it is wide and 3 divides
  // the product. A base of 6 by 4 with height 5 passes with 120 / 3 = 40; 8 by 4 with height 5
  // fails with 160 / 3, and 4 by 4 fails for being square.
  do {
    // Doubling keeps both sides even, so the halves taken further down are exact in integer
    // division.
    length = random.InRange(2, 11) * 2;
    width = random.InRange(1, 10) * 2;
    h = random.InRange(2, 20);
    v = Volume(length * width, h);
  } while (!(width < length && v == platform::Round(v)));
  // Face heights to two decimals, not stated: on the sides of length L the faces rise over half
  // the width, on the sides of width W over half the length.
  const int halfW = width / 2, halfL = length / 2;
  const double sW = TwoDecimals(std::sqrt(double(halfW * halfW + h * h)));
  const double sL = TwoDecimals(std::sqrt(double(halfL * halfL + h * h)));
  // The two faces on opposite equal sides make up one full product: 2 * (length * sW / 2) = length
  // * sW, and likewise for the width. Swapping sW and sL would pair each face height with the
  // wrong edge.
  const double area = double(length * width) + length * sW + width * sL;
  static constexpr std::array<const char*, 4> kQuestions = {
      "The volume of a solid pyramid is {V} cm^3. It has a rectangular base of length {L} cm and "
      "breadth {W} cm. Find (i) its height, (ii) its surface area.",
      "A pyramid has a rectangular base of length {L} cm and width {W} cm. Its volume is {V} cm^3. "
      "Find (i) its height, and (ii) its surface area.",
      "A pyramid has a volume of {V} cm^3. Its base is a rectangle of length {L} cm and breadth "
      "{W} "
      "cm. Find (i) its height, and (ii) its surface area.",
      "The base of a pyramid of volume {V} cm^3 is a rectangle of length {L} cm and width {W} cm. "
      "Calculate (i) the height, and (ii) the surface area of the pyramid.",
  };
  WriteProblem(random, kQuestions, "{h} cm; {A} cm^2",
               {{"V", Measure(v)},
                {"L", Whole(length)},
                {"W", Whole(width)},
                {"h", Whole(h)},
                {"A", Measure(area)}});
}

}  // namespace generators
