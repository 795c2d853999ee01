// Topic 28, "Surface Area and Volume": two demands on one solid cone, the surface area always
// the total one and always worked from the slant height.

#include <array>
#include <cmath>

#include "generators/common/NumberTexts.h"
#include "generators/wordround/ConeDraws.h"
#include "generators/wordround/Phrasing.h"
#include "generators/wordround/WordRound.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordround;

namespace {

// With π = 22/7, 22 first and the division by 7 last.
double TotalArea227(int r, double l) { return double(22 * r) * (r + l) / 7; }
// With π = 3.14.
double TotalArea314(double r, double l) { return (3.14 * r) * (r + l); }

}  // namespace

// The question states height and slant height together, so the two answers don't depend on each
// other: the area uses r and the slant height, the volume r and h. The slant height, c.s in the
// code, appears in the templates as {l}.
void L928AVCone1() {
  platform::Random random;
  const ConeOfHeight c = ConeOfHeight::Draw(random);
  const double area = TotalArea227(c.r, c.s);
  // The product is formed in int, at most 22 * 10 * 10 * 20 = 44000, and turned into a double
  // before the divisions, which would otherwise drop the fraction. For r = 2 and h = 3 it is 264 /
  // 7 / 3 = 12.57.
  const double volume = double(22 * c.r * c.r * c.h) / 7 / 3;
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area and volume of a solid cone with a base diameter of {d} cm, "
      "given that its height is {h} cm and its slant height is {l} cm. [Take π = 22/7].",
      "The base radius of a solid cone of height {h} cm is {r} cm. Its slant height is {l} cm. "
      "Find (i) the surface area, (ii) the volume of the cone. [Take π = 22/7].",
      "A solid cone has a base diameter of {d} cm. Given that its height is {h} cm and its slant "
      "height is {l} cm, find (i) its surface area, (ii) its volume. [Take π = 22/7].",
      "The height of a solid cone is {h} cm. Its base radius is {r} cm and its slant height is {l} "
      "cm. Find (i) its surface area, (ii) its volume. [Take π = 22/7].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2; {V} cm^3",
               {{"r", Whole(c.r)},
                {"d", Whole(2 * c.r)},
                {"h", Whole(c.h)},
                {"l", Length(c.s)},
                {"A", Measure(area)},
                {"V", Measure(volume)}});
}

void L928AVCone2() {
  platform::Random random;
  const ConeOfHeight c = ConeOfHeight::Draw(random);
  // The slant height printed in the question is this same rounded value, so the area can be
  // checked from the text alone: r = 2, h = 3 and l = 3.61 give 6.28 * 5.61 = 35.23.
  const double area = TotalArea314(c.r, c.s);
  const double volume = ((3.14 * c.r) * c.r) * c.h / 3;
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the surface area and volume of a solid cone which has a base diameter of {d} cm, a "
      "height of {h} cm and a slant height of {l} cm. [Take π = 3.14].",
      "A solid cone of height {h} cm has a base radius of {r} cm and a slant height of {l} cm. "
      "Find (i) its surface area, (ii) its volume. [Take π = 3.14].",
      "A solid cone has a base diameter of {d} cm. Given that its height is {h} cm and its slant "
      "height is {l} cm, find (i) its surface area, (ii) its volume. [Take π = 3.14].",
      "The height of a solid cone with a base radius of {r} cm is {h} cm. Its slant height is {l} "
      "cm. Find (i) its surface area, (ii) its volume. [Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2; {V} cm^3",
               {{"r", Whole(c.r)},
                {"d", Whole(2 * c.r)},
                {"h", Whole(c.h)},
                {"l", Length(c.s)},
                {"A", Measure(area)},
                {"V", Measure(volume)}});
}

// Only the area is made whole here; the volume comes from a rounded height and is written with up
// to two decimals. The draw repeats the test for a whole total area, 22r(r + l) / 7, and keeps r <
// l, on which the square root below depends: it makes l * l - r * r at least 3.
void L928AVCone3() {
  platform::Random random;
  int r = 0, l = 0;
  double area = 0;
  do {
    r = random.InRange(1, 10);
    l = random.InRange(2, 20);
    area = double(22 * r * (r + l)) / 7;
  } while (!(r < l && area == platform::Round(area)));
  // The height, not stated, to two decimals; the volume is worked from it.
  const double h = TwoDecimals(std::sqrt(double(l * l - r * r)));
  // Using the rounded height changes the answer. For r = 3 and l = 4 the height is 2.65 and the
  // volume 198 * 2.65 / 7 / 3 = 24.99, whereas the unrounded root of 7 would give 24.95.
  const double volume = double(22 * r * r) * h / 7 / 3;
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area and volume of a solid cone with a base radius of {r} cm, given "
      "that its slant height is {l} cm. [Take π = 22/7].",
      "The base of a solid cone has a radius of {r} cm and its slant height is {l} cm. Find (i) "
      "its surface area, (ii) its volume. [Take π = 22/7].",
      "A solid cone has a base diameter of {d} cm. Given that its slant height is {l} cm, find (i) "
      "its surface area, (ii) its volume. [Take π = 22/7].",
      "The slant height of a cone is {l} cm and its base diameter is {d} cm. Find (i) its surface "
      "area, (ii) its volume. [Take π = 22/7].",
  };
  // The area is worked again in int, product first and division last, which is exact for a cone
  // that the loop let through: 22 * 3 * 7 / 7 = 66. The double held by the loop serves for the
  // test alone.
  WriteProblem(random, kQuestions, "{A} cm^2; {V} cm^3",
               {{"r", Whole(r)},
                {"d", Whole(2 * r)},
                {"l", Whole(l)},
                {"A", Whole(22 * r * (r + l) / 7)},
                {"V", Measure(volume)}});
}

// A single draw is enough, because neither answer has to be whole. The volume comes first in the
// question and so first in the answer pattern; the two must keep the same order. For r = 3 and h =
// 4 the volume is 792 / 3 / 7 = 37.71, the slant height 5 and the area 528 / 7 = 75.43.
void L928AVCone4() {
  platform::Random random;
  const int r = random.InRange(1, 10);
  const int h = random.InRange(2, 20);
  const double volume = double(22 * r * r * h) / 3 / 7;
  // The slant height, not stated, to two decimals; the area is worked from it.
  const double l = TwoDecimals(std::sqrt(double(r * r + h * h)));
  static constexpr std::array<const char*, 4> kQuestions = {
      "A solid cone with a base diameter of {d} cm has a height of {h} cm. Find (i) its volume, "
      "(ii) its total surface area. [Take π = 22/7].",
      "The base radius of a solid cone of height {h} cm is {r} cm. Find (i) the volume, (ii) the "
      "surface area of the cone. [Take π = 22/7].",
      "A solid cone has a base diameter of {d} cm. Given that its height is {h} cm, find (i) its "
      "volume, (ii) its surface area. [Take π = 22/7].",
      "The height of a solid cone with a base radius of {r} cm is {h} cm. Find (i) the volume, "
      "(ii) the surface area of the cone. [Take π = 22/7].",
  };
  WriteProblem(random, kQuestions, "{V} cm^3; {A} cm^2",
               {{"r", Whole(r)},
                {"d", Whole(2 * r)},
                {"h", Whole(h)},
                {"V", Measure(volume)},
                {"A", Measure(TotalArea227(r, l))}});
}

// The volume is stated and a length is asked for, so a whole volume is drawn: stating it loses
// nothing and the drawn r and h are the exact answers. For r = 7 and h = 3 the volume is 3234 / 3
// / 7 = 154, and back again 154 * 21 / 22 / 49 = 3.
void L928AVCone5() {
  platform::Random random;
  int r = 0, h = 0;
  double volume = 0;
  DrawWholeVolumeCone(random, r, h, volume);
  // The drawn h can be used directly, as the stated volume leads back to exactly that height. For
  // r = 7 and h = 3 the slant height is 7.62 and the area 154 * 14.62 / 7 = 321.64.
  const double l = TwoDecimals(std::sqrt(double(r * r + h * h)));
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The volume of a solid cone with a base diameter of {d} cm is {V} cm^3. Find (i) the "
       "height, (ii) the surface area of the cone. [Take π = 22/7].",
       "{h} cm; {A} cm^2"},
      {"The base radius of a solid cone is {r} cm and its volume is {V} cm^3. Find (i) the height, "
       "and (ii) the surface area of the cone. [Take π = 22/7].",
       "{h} cm; {A} cm^2"},
      {"A solid cone has a base diameter of {d} cm. Given that its volume is {V} cm^3, find (i) "
       "its "
       "height, (ii) its surface area. [Take π = 22/7].",
       "{h} cm; {A} cm^2"},
      {"A solid cone has a height of {h} cm and a volume of {V} cm^3. Find (i) its radius, (ii) "
       "its "
       "surface area. [Take π = 22/7].",
       "{r} cm; {A} cm^2"},
  }};
  // The last phrasing gives the height and asks for the radius, the others the reverse, so the
  // first part of the answer differs and each phrasing brings its own pattern.
  WriteProblem(random, kPhrasings,
               {{"r", Whole(r)},
                {"d", Whole(2 * r)},
                {"h", Whole(h)},
                {"V", StatedWhole(volume)},
                {"A", Measure(TotalArea227(r, l))}});
}

void L928AVCone6() {
  platform::Random random;
  int r = 0, h = 0;
  double volume = 0;
  DrawSmallCone(random, r, h, volume);
  // Everything after the stated volume is worked from it, each length to two decimals.
  const double stated = AsStated(volume);
  // For r = 5 and h = 10 the volume 261.67 is stated as 262, which gives a height of 10.01, not
  // 10. The slant height is then 11.19 and the area 15.7 * 16.19 = 254.18; the drawn height would
  // have led to 254.03.
  const double height = TwoDecimals((((3 * stated) / 3.14) / r) / r);
  const double l = TwoDecimals(std::sqrt(double(r * r) + height * height));
  static constexpr std::array<const char*, 3> kQuestions = {
      "The base diameter of a solid cone is {d} cm. Given that its volume is {V} cm^3, find (i) "
      "the height, and (ii) the surface area of the cone. [Take π = 3.14].",
      "A solid cone of volume {V} cm^3 has a radius of {r} cm. Find (i) its height, (ii) its "
      "surface area. [Take π = 3.14].",
      "A solid cone has a base diameter of {d} cm. Given that its volume is {V} cm^3, find (i) its "
      "height, (ii) its surface area. [Take π = 3.14].",
  };
  // The text for {h} is the height worked back, not the drawn h, which has no further part once
  // the volume exists.
  WriteProblem(random, kQuestions, "{h} cm; {A} cm^2",
               {{"r", Whole(r)},
                {"d", Whole(2 * r)},
                {"V", StatedWhole(volume)},
                {"h", Length(height)},
                {"A", Measure(TotalArea314(r, l))}});
}

void L928AVCone7() {
  platform::Random random;
  int r = 0, h = 0;
  double volume = 0;
  DrawSmallCone(random, r, h, volume);
  // Everything after the stated volume is worked from it: the radius to two decimals, the
  // diameter as twice that radius and the area from that radius.
  const double radius = RadiusOfStatedVolume(AsStated(volume), h);
  const double l = TwoDecimals(std::sqrt(radius * radius + double(h * h)));
  static constexpr std::array<Phrasing, 3> kPhrasings = {{
      {"The volume of a solid cone with a height of {h} cm is {V} cm^3. Find (i) the base radius, "
       "(ii) the surface area of the cone. [Take π = 3.14].",
       "{r} cm; {A} cm^2"},
      {"A cone of height {h} cm has a volume of {V} cm^3. Find (i) the diameter of its base, (ii) "
       "its surface area. [Take π = 3.14].",
       "{d} cm; {A} cm^2"},
      {"A solid cone has a volume of {V} cm^3. Given that its height is {h} cm, find (i) its base "
       "radius, and (ii) its surface area. [Take π = 3.14].",
       "{r} cm; {A} cm^2"},
  }};
  // Doubling the rounded radius gives 1.96 for a stated volume of 2 and a height of 2; rounding
  // the diameter by itself would give 1.95 and disagree with the radius that the area uses. Twice
  // a two-decimal number still has at most two decimals, so Length can write it.
  WriteProblem(random, kPhrasings,
               {{"h", Whole(h)},
                {"V", StatedWhole(volume)},
                {"r", Length(radius)},
                {"d", Length(2 * radius)},
                {"A", Measure(TotalArea314(radius, l))}});
}

}  // namespace generators
