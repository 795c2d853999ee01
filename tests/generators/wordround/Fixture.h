/*
 * Ties each problem maker to the driver that picks it and to the rounding rules its answers
 * follow. The invariant tests walk Members(), call each make with seeded draws and hand its rules
 * to ExpectedAnswer, which works the answer out from the question text. kChoices and Driver()
 * describe the drivers' side of the same makers. The two tables are written out separately, so a
 * maker added to a topic needs a new row in Members() and a new count in kChoices.
 */
#pragma once
// The fixture of the tests of topics 27 to 29: a cleared worksheet with the point and the comma as
// separators; every problem maker with the topic, type and driver's draw that calls it, and the
// rounding rules the text cannot show; scripted draws written as the makers make them.

#include <array>
#include <vector>

#include "Evaluator.h"
#include "generators/support/WordProblemTest.h"
#include "generators/wordround/WordRound.h"
#include "platform/Numbers.h"

namespace wordround_test {

struct Member {
  const char* name;
  void (*make)();
  int topic;  // 27, 28 or 29
  int level;  // the type of sum
  int draw;   // the driver's draw that calls it
  Rules rules;
};

// The table is a static of an inline function: it is built on the first call, and each source file
// that includes this header gets a reference to the same vector. Rows run by topic, then type,
// then draw, with the draws counting up from 1.
inline const std::vector<Member>& Members() {
  using namespace generators;
  // The flags stand in the order of the fields of Rules. The first marks makers that carry the
  // face height on unrounded: for a base of 2 cm and a height of 2 cm L927AreaPyramid3 gives 4 + 4
  // * 2.236... = 12.94, while L927AreaPyramid1, a plain one, works from the stated 2.24 and gives
  // 12.96.
  constexpr Rules plain{}, exact{true, false, false}, pattern{false, true, false},
      plainArea{false, false, true};
  static const std::vector<Member> members = {
      {"L927AreaPyramid1", L927AreaPyramid1, 27, 1, 1, plain},
      {"L927AreaPyramid2", L927AreaPyramid2, 27, 1, 2, plain},
      {"L927AreaPyramid3", L927AreaPyramid3, 27, 1, 3, exact},
      {"L927AreaPyramid4", L927AreaPyramid4, 27, 1, 4, plain},
      {"L927VolPyramid1", L927VolPyramid1, 27, 2, 1, plain},
      {"L927VolPyramid2", L927VolPyramid2, 27, 2, 2, plain},
      {"L927VolPyramid3", L927VolPyramid3, 27, 2, 3, plain},
      {"L927VolPyramid4", L927VolPyramid4, 27, 2, 4, plain},
      {"L927VolPyramid5", L927VolPyramid5, 27, 2, 5, plain},
      {"L927AVPyramid1", L927AVPyramid1, 27, 3, 1, plain},
      {"L927AVPyramid2", L927AVPyramid2, 27, 3, 2, plain},
      {"L927AVPyramid3", L927AVPyramid3, 27, 3, 3, exact},
      {"L927AVPyramid4", L927AVPyramid4, 27, 3, 4, plain},
      {"L927AVPyramid5", L927AVPyramid5, 27, 3, 5, exact},
      {"L927AVPyramid6", L927AVPyramid6, 27, 3, 6, exact},
      {"L927AVPyramid7", L927AVPyramid7, 27, 3, 7, plain},
      {"L928AreaCone1", L928AreaCone1, 28, 1, 1, plain},
      {"L928AreaCone2", L928AreaCone2, 28, 1, 2, plain},
      {"L928AreaCone3", L928AreaCone3, 28, 1, 3, plain},
      {"L928AreaCone4", L928AreaCone4, 28, 1, 4, plain},
      {"L928AreaCone5", L928AreaCone5, 28, 1, 5, plainArea},
      {"L928AreaCone6", L928AreaCone6, 28, 1, 6, plain},
      {"L928AreaCone7", L928AreaCone7, 28, 1, 7, plain},
      {"L928AreaCone8", L928AreaCone8, 28, 1, 8, plain},
      {"L928VolCone1", L928VolCone1, 28, 2, 1, plain},
      {"L928VolCone2", L928VolCone2, 28, 2, 2, plain},
      {"L928VolCone3", L928VolCone3, 28, 2, 3, plain},
      {"L928VolCone4", L928VolCone4, 28, 2, 4, pattern},
      {"L928VolCone5", L928VolCone5, 28, 2, 5, pattern},
      {"L928AVCone1", L928AVCone1, 28, 3, 1, plain},
      {"L928AVCone2", L928AVCone2, 28, 3, 2, plain},
      {"L928AVCone3", L928AVCone3, 28, 3, 3, plain},
      {"L928AVCone4", L928AVCone4, 28, 3, 4, plain},
      {"L928AVCone5", L928AVCone5, 28, 3, 5, plain},
      {"L928AVCone6", L928AVCone6, 28, 3, 6, plain},
      {"L928AVCone7", L928AVCone7, 28, 3, 7, plain},
      {"L929AreaSphere1", L929AreaSphere1, 29, 1, 1, plain},
      {"L929AreaSphere2", L929AreaSphere2, 29, 1, 2, plain},
      {"L929AreaSphere3", L929AreaSphere3, 29, 1, 3, plain},
      {"L929AreaSphere4", L929AreaSphere4, 29, 1, 4, plain},
      {"L929AreaSphere5", L929AreaSphere5, 29, 1, 5, plain},
      {"L929AreaSphere6", L929AreaSphere6, 29, 1, 6, plain},
      {"L929AreaSphere7", L929AreaSphere7, 29, 1, 7, plain},
      {"L929AreaSphere8", L929AreaSphere8, 29, 1, 8, plain},
      {"L929VolSphere1", L929VolSphere1, 29, 2, 1, plain},
      {"L929VolSphere2", L929VolSphere2, 29, 2, 2, plain},
      {"L929VolSphere3", L929VolSphere3, 29, 2, 3, plain},
      {"L929VolSphere4", L929VolSphere4, 29, 2, 4, plain},
      {"L929AVSphere1", L929AVSphere1, 29, 3, 1, plain},
      {"L929AVSphere2", L929AVSphere2, 29, 3, 2, plain},
      {"L929AVSphere3", L929AVSphere3, 29, 3, 3, plain},
      {"L929AVSphere4", L929AVSphere4, 29, 3, 4, plain},
      {"L929AVSphere5", L929AVSphere5, 29, 3, 5, plain},
      {"L929AVSphere6", L929AVSphere6, 29, 3, 6, plain},
  };
  return members;
}

// How many members a driver draws over, by topic and type, without and with "Easy".
struct Choice {
  int topic, level, average, easy;
};
// The average count equals the highest draw that Members() lists for the same topic and type.
// Where both counts agree, as in all three sphere rows, "Easy" does not narrow the choice; for
// cone areas it goes from 8 makers down to 5.
inline constexpr std::array<Choice, 9> kChoices = {{
    {27, 1, 4, 2},
    {27, 2, 5, 5},
    {27, 3, 7, 2},
    {28, 1, 8, 5},
    {28, 2, 5, 5},
    {28, 3, 7, 2},
    {29, 1, 8, 8},
    {29, 2, 4, 4},
    {29, 3, 6, 6},
}};

// The topic's driver.
inline void (*Driver(int topic))() {
  // Pass 27, 28 or 29: a value other than 27 and 28 ends in the last branch and gets the sphere
  // driver.
  return topic == 27   ? generators::GetSums927
         : topic == 28 ? generators::GetSums928
                       : generators::GetSums929;
}

using SolidsTest = WordProblemTest;

}  // namespace wordround_test
