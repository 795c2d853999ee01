// Topic 27, "Surface Area": the total surface area of a solid right pyramid.

#include <array>

#include "generators/wordround/Phrasing.h"
#include "generators/wordround/PyramidSides.h"
#include "generators/wordround/WordRound.h"

namespace generators {

using namespace wordround;

// Draws half the base side and the height as whole numbers, works the slant height from them, and
// states the side and the slant height. The height stays out of the question, since the area needs
// no more than the two stated lengths. With r = 3 and h = 4 the slant height is 5, the side 6 and
// the area 36 + 12 * 5 = 96.
void L927AreaPyramid1() {
  platform::Random random;
  const int r = random.InRange(1, 10);
  const int h = random.InRange(2, 20);
  // The half-side is what gets drawn because it is the leg that meets the height in the right
  // triangle behind a face. The side is therefore even, from 2 to 20.
  const int d = 2 * r;
  // The question states the face height to two decimals and the area is worked from it.
  const double s = TwoDecimals(SquareFaceHeight(r, h));
  // Four triangles of base d and height s cover 4 * d * s / 2 = 2ds, which is 4rs. For r = 1 and h
  // = 2 the slant height enters as 2.24, giving 4 + 4 * 2.24 = 12.96.
  const double area = double(d * d) + double(4 * r) * s;
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area of a solid pyramid with a square base of side {d} cm, given "
      "that the slant height of each triangular face is {s} cm.",
      "The base of a pyramid is a square of side {d} cm and its slant height is {s} cm. Find its "
      "surface area.",
      "The base of a solid pyramid is a square of side {d} cm. Given that the slant height of each "
      "side is {s} cm, find its surface area.",
      "Find the total surface area of a pyramid with a square base of side {d} cm, each of its "
      "sides being a triangle with a slant height of {s} cm.",
  };
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"d", Whole(d)}, {"s", Length(s)}, {"A", Measure(area)}});
}

// States both face heights, so the pupil has only to add the base and two pairs of triangles. With
// a = 9, b = 5 and h = 12 the base is 18 by 10, the faces on the long sides are 13 high and those
// on the short sides 15, and the area is 180 + 18 * 13 + 10 * 15 = 564.
void L927AreaPyramid2() {
  platform::Random random;
  const RectangularPyramid p = RectangularPyramid::Draw(random);
  static constexpr std::array<const char*, 3> kQuestions = {
      "A solid pyramid, vertex V, has a rectangular base ABCD in which AB = {long} cm and BC = "
      "{short} cm. The height of triangle VAB is {sLong} cm and that of triangle VBC is {sShort} "
      "cm. Find the total surface area of the pyramid.",
      "The base of a solid pyramid is a rectangle ABCD. AB = {long} cm and BC = {short} cm. V is "
      "the vertex of the pyramid. The height of triangle VAB is {sLong} cm and the height of "
      "triangle VBC is {sShort} cm. Find the surface area of the pyramid.",
      // AB is the short side here; each triangle keeps the height of its own base edge.
      "The base of a solid pyramid, vertex V, is a rectangle ABCD with AB = {short} cm and BC = "
      "{long} cm. Given that the height of triangle VAB is {sShort} cm and the height of "
      "triangle VBC is {sLong} cm, find the surface area of the pyramid.",
  };
  // The values are named after the long and short sides, not after AB and BC, so one set serves
  // the wordings that swap the two edges.
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"long", Whole(2 * p.a)},
                {"short", Whole(2 * p.b)},
                {"sLong", Length(p.LongFaceHeight())},
                {"sShort", Length(p.ShortFaceHeight())},
                {"A", Measure(p.Area())}});
}

// Same draws as L927AreaPyramid1, but the height is stated in place of the slant height. For r = 1
// and h = 2 the area is 4 + 4 * 2.23607, about 12.944, where the rounded slant height of the other
// problem leads to 12.96.
void L927AreaPyramid3() {
  platform::Random random;
  const int r = random.InRange(1, 10);
  const int h = random.InRange(2, 20);
  const int d = 2 * r;
  // The pupil works the face height out; the area takes it unrounded.
  const double area = double(d * d) + double(4 * r) * SquareFaceHeight(r, h);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area of a solid pyramid of height {h} cm with a square base of side "
      "{d} cm.",
      "The height of a solid pyramid is {h} cm and its base is a square of side {d} cm. Find its "
      "surface area.",
      "The base of a solid pyramid is a square of side {d} cm. Given that its height is {h} cm, "
      "find its surface area.",
      "Find the total surface area of a pyramid with a height of {h} cm if its base is a square of "
      "side {d} cm.",
  };
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"h", Whole(h)}, {"d", Whole(d)}, {"A", Measure(area)}});
}

// States the height and leaves both face heights to the pupil. With a = 2, b = 1 and h = 2 they
// are 2.24 and 2.83, so the area is 8 + 4 * 2.24 + 2 * 2.83 = 22.62; full roots would give about
// 22.60.
void L927AreaPyramid4() {
  platform::Random random;
  const RectangularPyramid p = RectangularPyramid::Draw(random);
  static constexpr std::array<const char*, 3> kQuestions = {
      "A solid pyramid has a rectangular base ABCD in which AB = {long} cm and BC = {short} cm. "
      "The height of the pyramid is {h} cm. Find its total surface area.",
      "The base of a solid pyramid is a rectangle ABCD. AB = {long} cm and BC = {short} cm. If the "
      "height of the pyramid is {h} cm, find its total surface area.",
      "The base of a solid pyramid is a rectangle ABCD with AB = {short} cm and BC = {long} cm. "
      "Given that the height of the pyramid is {h} cm, calculate its surface area.",
  };
  // The face heights, though not stated, enter the area to two decimals.
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"long", Whole(2 * p.a)},
                {"short", Whole(2 * p.b)},
                {"h", Whole(p.h)},
                {"A", Measure(p.Area())}});
}

}  // namespace generators
