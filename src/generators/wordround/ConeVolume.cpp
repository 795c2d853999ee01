// Topic 28, "Volume": a third of πr²h, and the height or the base worked back from a volume.

#include <array>
#include <cmath>

#include "generators/common/NumberTexts.h"
#include "generators/wordround/ConeDraws.h"
#include "generators/wordround/Phrasing.h"
#include "generators/wordround/WordRound.h"

namespace generators {

using namespace wordround;

// The draw accepts a cone when 21 divides 22r²h, for example r = 3 and h = 7 with 1386 / 3 / 7 =
// 66. The volume can reach 4312, at r = 14 and h = 21, so its text is the grouped StatedWhole and
// not Whole.
void L928VolCone1() {
  platform::Random random;
  int r = 0, h = 0;
  double v = 0;
  DrawWholeVolumeCone(random, r, h, v);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the volume of a cone with a base diameter of {d} cm, given that its height is {h} cm. "
      "[Take π = 22/7].",
      "The base radius of a cone of height {h} cm is {r} cm. Find the volume of the cone. [Take π "
      "= 22/7].",
      "A cone has a base diameter of {d} cm. Given that its height is {h} cm, find its volume. "
      "[Take π = 22/7].",
      "What is the volume of a cone with a base radius of {r} cm and a height of {h} cm? [Take π = "
      "22/7].",
  };
  WriteProblem(random, kQuestions, "{V} cm^3",
               {{"d", Whole(2 * r)}, {"r", Whole(r)}, {"h", Whole(h)}, {"V", StatedWhole(v)}});
}

// The volume need not be whole here, so it is written by Measure with up to two decimals: r = 5
// and h = 10 give 261.67. The limit in the draw keeps it below 1500: r = 10 passes with h = 14
// (1465.33) but not with h = 15 (1570).
void L928VolCone2() {
  platform::Random random;
  int r = 0, h = 0;
  double v = 0;
  DrawSmallCone(random, r, h, v);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the volume of a solid cone with a base diameter of {d} cm, given that its height is "
      "{h} "
      "cm. [Take π = 3.14].",
      "A cone of height {h} cm has a radius of {r} cm. Find its volume. [Take π = 3.14].",
      "A cone has a base diameter of {d} cm. Given that its height is {h} cm, find its volume. "
      "[Take π = 3.14].",
      "What is the volume of a solid cone with a base radius of {r} cm and a height of {h} cm? "
      "[Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{V} cm^3",
               {{"d", Whole(2 * r)}, {"r", Whole(r)}, {"h", Whole(h)}, {"V", Measure(v)}});
}

// The first volume problem turned round. As the stated volume is whole, nothing is lost in the
// question and the drawn numbers are the exact answers: V = 66 with r = 3 gives h = 66 * 21 / 22 /
// 9 = 7, and V = 66 with h = 7 gives r² = 9.
void L928VolCone3() {
  platform::Random random;
  int r = 0, h = 0;
  double v = 0;
  DrawWholeVolumeCone(random, r, h, v);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The volume of a cone with a base diameter of {d} cm is {V} cm^3. Find the height of the "
       "cone. [Take π = 22/7].",
       "{h} cm"},
      {"The base radius of a solid cone is {r} cm and its volume is {V} cm^3. Find the height of "
       "the cone. [Take π = 22/7].",
       "{h} cm"},
      {"A cone has a base diameter of {d} cm. Given that its volume is {V} cm^3, find its height. "
       "[Take π = 22/7].",
       "{h} cm"},
      {"Find the radius of a cone with a height of {h} cm and a volume of {V} cm^3. [Take π = "
       "22/7].",
       "{r} cm"},
  }};
  WriteProblem(random, kPhrasings,
               {{"d", Whole(2 * r)}, {"r", Whole(r)}, {"h", Whole(h)}, {"V", StatedWhole(v)}});
}

void L928VolCone4() {
  platform::Random random;
  int r = 0, h = 0;
  double v = 0;
  DrawSmallCone(random, r, h, v);
  // The height that the volume as stated gives, not the one drawn.
  const double stated = AsStated(v);
  // For r = 5 and h = 10 the question states 262 instead of 261.67, so the answer is 786 / 3.14 /
  // 5 / 5 = 10.01. The value stays unrounded until its text is made, because no later step uses
  // it. Dividing by r is fine, as r is at least 1.
  const double height = (((stated * 3) / 3.14) / r) / r;
  static constexpr std::array<const char*, 3> kQuestions = {
      "Find the height of a cone with a base diameter of {d} cm, given that its volume is {V} "
      "cm^3. [Take π = 3.14].",
      "A solid cone of volume {V} cm^3 has a radius of {r} cm. Find its height. [Take π = 3.14].",
      "A cone has a base diameter of {d} cm. Given that its volume is {V} cm^3, find its height. "
      "[Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{h} cm",
               {{"d", Whole(2 * r)},
                {"r", Whole(r)},
                {"V", StatedWhole(v)},
                {"h", FormatTrim(height, QStringLiteral("###.##"))}});
}

void L928VolCone5() {
  platform::Random random;
  int r = 0, h = 0;
  double v = 0;
  DrawSmallCone(random, r, h, v);
  // Worked back from the volume as stated, not from the drawn radius; the diameter is twice the
  // radius as written, so both templates agree on the same numbers.
  const double radius = RadiusOfStatedVolume(AsStated(v), h);
  static constexpr std::array<Phrasing, 3> kPhrasings = {{
      {"The volume of a cone with a height of {h} cm is {V} cm^3. Find the base radius of the "
       "cone. [Take π = 3.14].",
       "{r} cm"},
      {"A cone of height {h} cm has a volume of {V} cm^3. Find the diameter of its base. [Take π "
       "= 3.14].",
       "{d} cm"},
      {"A solid cone has a volume of {V} cm^3. Given that its height is {h} cm, find its base "
       "radius. [Take π = 3.14].",
       "{r} cm"},
  }};
  // The name {r} stands for the radius worked back; passing the drawn r here would give an answer
  // that the stated volume doesn't lead to.
  WriteProblem(random, kPhrasings,
               {{"h", Whole(h)},
                {"V", StatedWhole(v)},
                {"r", FormatTrim(radius, QStringLiteral("##.##"))},
                {"d", FormatTrim(2 * radius, QStringLiteral("##.##"))}});
}

}  // namespace generators
