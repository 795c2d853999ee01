// Worked examples of every problem maker through scripted draws: the draws each maker makes, in
// order and with their bounds, the phrasing and the number texts of the question, and the answer
// (whole values without a separator, grouping, trimmed decimals, lengths worked back from a stated
// area or volume), also with the decimal comma.

#include <array>
#include <vector>

#include "Fixture.h"

namespace {

using namespace generators;
using namespace wordround_test;

// One row of the table, which becomes one test. It is a plain aggregate, so a row is written as a
// braced list in the order of the fields, and a new field has to go at the end with a default
// value, or the existing rows no longer line up. The texts are pointers to string literals, so
// copying a row for the test framework does not copy the wording.
struct Example {
  // Becomes the last part of the test's name, so it has to follow GoogleTest's rule for parameter
  // names: not empty, different from the other rows, and made of letters and digits without blanks
  // or hyphens.
  const char* name;
  // Takes no arguments and returns nothing. A maker gets its numbers from the random source in
  // force and leaves its texts in the worksheet arrays of Module1, which is why a row needs a
  // script of draws and not a list of parameters.
  void (*make)();
  // In the order the maker asks for them. The last triple picks the phrasing, the ones before it
  // the sizes. For the sphere makers with bounds 10 to 100 the value is the radius in tenths of a
  // centimetre, so 25 is 2.5 cm. Where a maker turns sizes down and draws again, the rejected
  // values stay in the script: ConeVolume2RedrawsFrom1500 first draws radius 10 and height 15, a
  // volume of 3.14 * 100 * 15 / 3 = 1570, then 10 and 14, which gives 1,465.33 and is kept.
  std::vector<std::array<int, 3>> draws;  // {low, high, value}
  // Compared as a whole, with its grouping and the value of π, so a change of wording in a maker
  // means a change here. Each maker with a nullptr row also has a row that spells a question out,
  // so the phrasing is still covered for at least one of its templates.
  const char* question;                   // nullptr: the answer is what the row shows
  // Two results are joined by "; " in the order the question asks for them, and that order can
  // depend on the phrasing: L927AVPyramid3 gives "2.67 cm^3; 12.94 cm^2" for phrasing 1 and the
  // same two results the other way round for phrasing 3.
  const char* answer;
  // Changes how the row's own texts have to be written, as nothing converts them: "1.465 cm^3"
  // then means 1465, and π appears as 3,14. CommaConeVolume4 shows why reading back matters: 3 *
  // 1465 / (3.14 * 100) gives 14 cm, while 1.465 taken as a decimal would give about 0.01 cm. Rows
  // that leave the field out get false.
  bool comma = false;  // "," as the decimal separator and "." as the grouping
};

// The expected texts are literals and do not come from ExpectedAnswer, so these rows check the
// makers without leaning on the evaluator that the invariant tests use. The table is also written
// apart from Members(), so a new maker needs its rows added here by hand. Being a static inside a
// function, it is built on the first call and does not depend on the order in which global objects
// are set up.
const std::vector<Example>& Examples() {
  // Rounding partway is what many rows pin down. PyramidArea1RoundedFaceHeightMakesItWhole draws 2
  // and 8: the side is 4 cm, the slant height sqrt(4 + 64) = 8.246... is stated as 8.25, and the
  // area 16 + 2 * 4 * 8.25 is 82 exactly. SphereBoth3FromTheStatedArea starts at radius 1 cm: the
  // area 12.56 is stated as 13, the radius worked back is sqrt(13 / 12.56) = 1.02 to two decimals,
  // and the volume 4.44 comes from that 1.02; the unrounded radius would give 4.41.
  static const std::vector<Example> examples = {
      // Pyramids, surface area.
      {"PyramidArea1WholeFaceHeight",
       L927AreaPyramid1,
       {{1, 10, 3}, {2, 20, 4}, {1, 4, 1}},
       "Find the total surface area of a solid pyramid with a square base of side 6 cm, given that "
       "the slant height of each triangular face is 5 cm.",
       "96 cm^2"},
      {"PyramidArea1RoundedFaceHeightMakesItWhole",
       L927AreaPyramid1,
       {{1, 10, 2}, {2, 20, 8}, {1, 4, 2}},
       "The base of a pyramid is a square of side 4 cm and its slant height is 8.25 cm. Find its "
       "surface area.",
       "82 cm^2"},
      {"PyramidArea1Smallest",
       L927AreaPyramid1,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 3}},
       "The base of a solid pyramid is a square of side 2 cm. Given that the slant height of each "
       "side is 2.24 cm, find its surface area.",
       "12.96 cm^2"},
      {"PyramidArea1Largest",
       L927AreaPyramid1,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 4}},
       "Find the total surface area of a pyramid with a square base of side 20 cm, each of its "
       "sides being a triangle with a slant height of 22.36 cm.",
       "1,294.4 cm^2"},
      {"PyramidArea3TakesTheFaceHeightUnrounded",
       L927AreaPyramid3,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 1}},
       "Find the total surface area of a solid pyramid of height 2 cm with a square base of side 2 "
       "cm.",
       "12.94 cm^2"},
      {"PyramidArea3Largest",
       L927AreaPyramid3,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 4}},
       "Find the total surface area of a pyramid with a height of 20 cm if its base is a square of "
       "side 20 cm.",
       "1,294.43 cm^2"},
      {"PyramidArea2RedrawsUntilTheLongSideIsLonger",
       L927AreaPyramid2,
       {{2, 10, 4}, {1, 10, 4}, {2, 10, 2}, {1, 10, 1}, {2, 20, 2}, {1, 3, 3}},
       "The base of a solid pyramid, vertex V, is a rectangle ABCD with AB = 2 cm and BC = 4 cm. "
       "Given that the height of triangle VAB is 2.83 cm and the height of triangle VBC is 2.24 "
       "cm, find the surface area of the pyramid.",
       "22.62 cm^2"},
      {"PyramidArea4Largest",
       L927AreaPyramid4,
       {{2, 10, 10}, {1, 10, 9}, {2, 20, 20}, {1, 3, 1}},
       "A solid pyramid has a rectangular base ABCD in which AB = 20 cm and BC = 18 cm. The height "
       "of the pyramid is 20 cm. Find its total surface area.",
       "1,201.08 cm^2"},
      // Pyramids, volume.
      {"PyramidVolume1BelowOne",
       L927VolPyramid1,
       {{1, 21, 1}, {2, 20, 2}, {1, 4, 1}},
       "Find the volume of a solid pyramid with a square base of side 1 cm, given that its height "
       "is 2 cm.",
       ".67 cm^3"},
      {"PyramidVolume1Largest",
       L927VolPyramid1,
       {{1, 21, 21}, {2, 20, 20}, {1, 4, 2}},
       "A pyramid which has a square base of side 21 cm is 20 cm high. Find its volume.",
       "2,940 cm^3"},
      {"PyramidVolume1Whole",
       L927VolPyramid1,
       {{1, 21, 3}, {2, 20, 2}, {1, 4, 4}},
       nullptr,
       "6 cm^3"},
      {"PyramidVolume2Smallest",
       L927VolPyramid2,
       {{2, 21, 2}, {1, 20, 2}, {2, 21, 2}, {1, 20, 1}, {2, 20, 2}, {1, 4, 4}},
       "Find the volume of a 2 cm high pyramid with a rectangular base of length 2 cm and width 1 "
       "cm.",
       "1.33 cm^3"},
      // The article before the height goes as the number is said.
      {"PyramidVolume2AnEight",
       L927VolPyramid2,
       {{2, 21, 3}, {1, 20, 2}, {2, 20, 8}, {1, 4, 4}},
       "Find the volume of an 8 cm high pyramid with a rectangular base of length 3 cm and width 2 "
       "cm.",
       "16 cm^3"},
      {"PyramidVolume2AnEleven",
       L927VolPyramid2,
       {{2, 21, 3}, {1, 20, 1}, {2, 20, 11}, {1, 4, 4}},
       "Find the volume of an 11 cm high pyramid with a rectangular base of length 3 cm "
       "and width 1 cm.",
       "11 cm^3"},
      {"PyramidVolume2AnEighteen",
       L927VolPyramid2,
       {{2, 21, 2}, {1, 20, 1}, {2, 20, 18}, {1, 4, 4}},
       "Find the volume of an 18 cm high pyramid with a rectangular base of length 2 cm "
       "and width 1 cm.",
       "12 cm^3"},
      {"PyramidVolume3RedrawsUntilTheVolumeIsWhole",
       L927VolPyramid3,
       {{1, 21, 2}, {2, 20, 2}, {1, 21, 1}, {2, 20, 3}, {1, 4, 1}},
       "A solid pyramid has a square base of side 1 cm. Its volume is 1 cm^3. What is its height?",
       "3 cm"},
      {"PyramidVolume4Largest",
       L927VolPyramid4,
       {{1, 12, 12}, {2, 20, 20}, {1, 4, 3}},
       "The base of a solid pyramid is a square. Given that its volume is 960 cm^3 and its height "
       "is 20 cm, find the length of its base.",
       "12 cm"},
      {"PyramidVolume5Largest",
       L927VolPyramid5,
       {{2, 21, 21}, {1, 20, 20}, {2, 20, 20}, {1, 4, 3}},
       "A pyramid has a volume of 2,800 cm^3. Its base is a rectangle of length 21 cm and breadth "
       "20 cm. What is its height?",
       "20 cm"},
      // Pyramids, surface area and volume.
      {"PyramidBoth1Smallest",
       L927AVPyramid1,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 2}},
       "The base of a pyramid is a square of side 2 cm and its height is 2 cm. The slant height of "
       "the pyramid is 2.24 cm. Find (i) its surface area, (ii) its volume.",
       "12.96 cm^2; 2.67 cm^3"},
      {"PyramidBoth1Largest",
       L927AVPyramid1,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 1}},
       nullptr,
       "1,294.4 cm^2; 2,666.67 cm^3"},
      {"PyramidBoth1WholeFaceHeight",
       L927AVPyramid1,
       {{1, 10, 3}, {2, 20, 4}, {1, 4, 3}},
       "A solid pyramid is 4 cm high and its base is a square of side 6 cm. Given that the slant "
       "height of each side is 5 cm, find (i) its surface area, (ii) its volume.",
       "96 cm^2; 48 cm^3"},
      {"PyramidBoth3VolumeAskedFirst",
       L927AVPyramid3,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 1}},
       "Find the volume and total surface area of a solid pyramid of height 2 cm with a square "
       "base "
       "of side 2 cm.",
       "2.67 cm^3; 12.94 cm^2"},
      {"PyramidBoth3AreaAskedFirst",
       L927AVPyramid3,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 3}},
       nullptr,
       "12.94 cm^2; 2.67 cm^3"},
      {"PyramidBoth2Smallest",
       L927AVPyramid2,
       {{2, 10, 2}, {1, 10, 1}, {2, 20, 2}, {1, 3, 1}},
       "A solid pyramid, vertex V, has a rectangular base ABCD in which AB = 4 cm and BC = 2 cm. "
       "Its height is 2 cm. The height of triangle VAB is 2.24 cm and that of triangle VBC is 2.83 "
       "cm. Find (i) the total surface area, and (ii) the volume of the pyramid.",
       "22.62 cm^2; 5.33 cm^3"},
      {"PyramidBoth2FaceHeightWithoutTrailingZero",
       L927AVPyramid2,
       {{2, 10, 10}, {1, 10, 1}, {2, 20, 2}, {1, 3, 2}},
       "The base of a solid pyramid of height 2 cm is a rectangle ABCD. AB = 20 cm and BC = 2 cm. "
       "V is the vertex of the pyramid. The height of triangle VAB is 2.24 cm and the height of "
       "triangle VBC is 10.2 cm. Find the surface area and volume of the pyramid.",
       "105.2 cm^2; 26.67 cm^3"},
      {"PyramidBoth2Largest",
       L927AVPyramid2,
       {{2, 10, 10}, {1, 10, 9}, {2, 20, 20}, {1, 3, 3}},
       nullptr,
       "1,201.08 cm^2; 2,400 cm^3"},
      {"PyramidBoth4ShortSideFirst",
       L927AVPyramid4,
       {{2, 10, 2}, {1, 10, 1}, {2, 20, 2}, {1, 3, 3}},
       "The base of a pyramid is a rectangle ABCD with AB = 2 cm and BC = 4 cm. Given that the "
       "height of the pyramid is 2 cm, calculate (i) its surface area, (ii) its volume.",
       "22.62 cm^2; 5.33 cm^3"},
      {"PyramidBoth5RedrawsUntilTheVolumeIsWhole",
       L927AVPyramid5,
       {{1, 10, 1}, {2, 20, 2}, {1, 10, 1}, {2, 20, 3}, {1, 4, 1}},
       "A solid pyramid has a square base of side 2 cm. Its volume is 4 cm^3. Find (i) its height, "
       "(ii) its surface area.",
       "3 cm; 16.65 cm^2"},
      {"PyramidBoth6Smallest",
       L927AVPyramid6,
       {{1, 10, 1}, {2, 20, 3}, {1, 4, 2}},
       "A pyramid of volume 4 cm^3 has a square base. Its height is 3 cm. Find (i) the length of "
       "the side of its base, (ii) its surface area.",
       "2 cm; 16.65 cm^2"},
      {"PyramidBoth6Largest",
       L927AVPyramid6,
       {{1, 10, 10}, {2, 20, 18}, {1, 4, 1}},
       "A solid pyramid has a square base and its volume is 2,400 cm^3. Its height is 18 cm. Find "
       "(i) the length of each side of its base, (ii) its surface area.",
       "20 cm; 1,223.65 cm^2"},
      {"PyramidBoth7NeverASquareBase",
       L927AVPyramid7,
       {{2, 11, 2}, {1, 10, 2}, {2, 20, 3}, {2, 11, 2}, {1, 10, 1}, {2, 20, 3}, {1, 4, 1}},
       "The volume of a solid pyramid is 8 cm^3. It has a rectangular base of length 4 cm and "
       "breadth 2 cm. Find (i) its height, (ii) its surface area.",
       "3 cm; 27.86 cm^2"},
      {"PyramidBoth7Largest",
       L927AVPyramid7,
       {{2, 11, 11}, {1, 10, 10}, {2, 20, 18}, {1, 4, 4}},
       nullptr,
       "18 cm; 1,314.98 cm^2"},
      // Cones, surface area.
      {"ConeArea1RedrawsUntilWholeAndUnderTheSlant",
       L928AreaCone1,
       {{1, 10, 1}, {2, 20, 5}, {1, 10, 7}, {2, 20, 7}, {1, 10, 1}, {2, 20, 6}, {1, 4, 1}},
       "Find the total surface area of a solid cone with a base radius of 1 cm, given that its "
       "slant height is 6 cm. [Take π = 22/7].",
       "22 cm^2"},
      {"ConeArea1Largest",
       L928AreaCone1,
       {{1, 10, 10}, {2, 20, 18}, {1, 4, 4}},
       "What is the total surface area of a solid cone with a base diameter of 20 cm and a slant "
       "height of 18 cm? [Take π = 22/7].",
       "880 cm^2"},
      {"ConeArea2FromTheDiameter6",
       L928AreaCone2,
       {{1, 10, 3}, {2, 20, 4}, {1, 2, 1}},
       "A solid cone has a base diameter of 6 cm. Given that its surface area is 66 cm^2, find its "
       "slant height. [Take π = 22/7].",
       "4 cm"},
      {"ConeArea2FromTheDiameter2",
       L928AreaCone2,
       {{1, 10, 1}, {2, 20, 20}, {1, 2, 2}},
       "The total surface area of a solid cone with a base diameter of 2 cm is 66 cm^2. Find its "
       "slant height. [Take π = 22/7].",
       "20 cm"},
      {"ConeArea3Largest",
       L928AreaCone3,
       {{1, 10, 10}, {2, 20, 14}, {1, 3, 3}},
       "A solid cone has a base diameter of 20 cm. Given that its slant height is 14 cm, find the "
       "area of its curved surface. [Take π = 22/7].",
       "440 cm^2"},
      {"ConeArea4Smallest",
       L928AreaCone4,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 2}},
       "The base radius of a solid cone is 1 cm and its slant height is 2 cm. Find its surface "
       "area. [Take π = 3.14].",
       "9.42 cm^2"},
      {"ConeArea4Largest",
       L928AreaCone4,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 4}},
       "What is the total surface area of a solid cone of base diameter 20 cm and slant height 20 "
       "cm? [Take π = 3.14].",
       "942 cm^2"},
      {"ConeArea5OneDecimal",
       L928AreaCone5,
       {{1, 10, 1}, {2, 20, 5}, {1, 3, 1}},
       "Find the area of the curved surface of a solid cone with a base radius of 1 cm, given that "
       "its slant height is 5 cm. [Take π = 3.14].",
       "15.7 cm^2"},
      {"ConeArea5TwoDecimals",
       L928AreaCone5,
       {{1, 10, 3}, {2, 20, 6}, {1, 3, 3}},
       nullptr,
       "56.52 cm^2"},
      {"ConeArea6Smallest",
       L928AreaCone6,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 2}},
       "The base radius of a solid cone of height 2 cm is 1 cm. Find (i) the slant height, (ii) "
       "the surface area of the cone. [Take π = 22/7].",
       "2.24 cm; 10.18 cm^2"},
      {"ConeArea6Largest",
       L928AreaCone6,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 1}},
       "Find the total surface area of a solid cone with a base diameter of 20 cm, given that its "
       "height is 20 cm. [Take π = 22/7].",
       "1,017.03 cm^2"},
      {"ConeArea7Smallest",
       L928AreaCone7,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 4}},
       "Find the total surface area of a solid cone with a base radius of 1 cm and a height of 2 "
       "cm. [Take π = 3.14].",
       "10.17 cm^2"},
      {"ConeArea7Largest",
       L928AreaCone7,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 1}},
       "The base diameter of a solid cone is 20 cm. Given that the height of the cone is 20 cm, "
       "find (i) its slant height, and (ii) its surface area. [Take π = 3.14].",
       "22.36 cm; 1,016.1 cm^2"},
      {"ConeArea7WholeSlantAndArea",
       L928AreaCone7,
       {{1, 10, 8}, {2, 20, 15}, {1, 4, 3}},
       nullptr,
       "17 cm; 628 cm^2"},
      {"ConeArea7AreaTrimmedToWhole",
       L928AreaCone7,
       {{1, 10, 1}, {2, 20, 20}, {1, 4, 2}},
       nullptr,
       "20.02 cm; 66 cm^2"},
      {"ConeArea7HalfRoundsAwayFromZero",
       L928AreaCone7,
       {{1, 10, 3}, {2, 20, 18}, {1, 4, 2}},
       nullptr,
       "18.25 cm; 200.18 cm^2"},
      {"ConeArea8Smallest",
       L928AreaCone8,
       {{1, 10, 1}, {2, 20, 2}, {1, 3, 3}},
       "A solid cone has a base diameter of 2 cm. Given that its height is 2 cm, find the area of "
       "its curved surface. [Take π = 3.14].",
       "7.03 cm^2"},
      {"ConeArea8Largest",
       L928AreaCone8,
       {{1, 10, 10}, {2, 20, 20}, {1, 3, 1}},
       "The height of a solid cone with a base radius of 10 cm is 20 cm. Find (i) the slant "
       "height, and (ii) the area of the curved surface of the cone. [Take π = 3.14].",
       "22.36 cm; 702.1 cm^2"},
      // Cones, volume.
      {"ConeVolume1Smallest",
       L928VolCone1,
       {{1, 14, 1}, {2, 21, 21}, {1, 4, 4}},
       "What is the volume of a cone with a base radius of 1 cm and a height of 21 cm? [Take π = "
       "22/7].",
       "22 cm^3"},
      {"ConeVolume1RedrawsUntilWhole",
       L928VolCone1,
       {{1, 14, 3}, {2, 21, 8}, {1, 14, 14}, {2, 21, 21}, {1, 4, 1}},
       "Find the volume of a cone with a base diameter of 28 cm, given that its height is 21 cm. "
       "[Take π = 22/7].",
       "4,312 cm^3"},
      {"ConeVolume2Smallest",
       L928VolCone2,
       {{1, 10, 1}, {2, 21, 2}, {1, 4, 2}},
       "A cone of height 2 cm has a radius of 1 cm. Find its volume. [Take π = 3.14].",
       "2.09 cm^3"},
      {"ConeVolume2RedrawsFrom1500",
       L928VolCone2,
       {{1, 10, 10}, {2, 21, 15}, {1, 10, 10}, {2, 21, 14}, {1, 4, 3}},
       "A cone has a base diameter of 20 cm. Given that its height is 14 cm, find its volume. "
       "[Take π = 3.14].",
       "1,465.33 cm^3"},
      {"ConeVolume3Radius",
       L928VolCone3,
       {{1, 14, 14}, {2, 21, 21}, {1, 4, 4}},
       "Find the radius of a cone with a height of 21 cm and a volume of 4,312 cm^3. [Take π = "
       "22/7].",
       "14 cm"},
      {"ConeVolume3Height",
       L928VolCone3,
       {{1, 14, 3}, {2, 21, 7}, {1, 4, 2}},
       "The base radius of a solid cone is 3 cm and its volume is 66 cm^3. Find the height of the "
       "cone. [Take π = 22/7].",
       "7 cm"},
      {"ConeVolume4FromTheStatedVolume",
       L928VolCone4,
       {{1, 10, 1}, {2, 21, 2}, {1, 3, 2}},
       "A solid cone of volume 2 cm^3 has a radius of 1 cm. Find its height. [Take π = 3.14].",
       "1.91 cm"},
      {"ConeVolume4Largest",
       L928VolCone4,
       {{1, 10, 10}, {2, 21, 14}, {1, 3, 1}},
       "Find the height of a cone with a base diameter of 20 cm, given that its volume is 1,465 "
       "cm^3. [Take π = 3.14].",
       "14 cm"},
      {"ConeVolume5RadiusWithoutLeadingZero",
       L928VolCone5,
       {{1, 10, 1}, {2, 21, 2}, {1, 3, 1}},
       "The volume of a cone with a height of 2 cm is 2 cm^3. Find the base radius of the cone. "
       "[Take π = 3.14].",
       ".98 cm"},
      // A diameter worked back from a stated volume is twice the radius that volume gives, not
      // the drawn diameter (here 2 cm) that the rounding of the volume hides.
      {"ConeVolume5DiameterIsTwiceTheStatedRadius",
       L928VolCone5,
       {{1, 10, 1}, {2, 21, 2}, {1, 3, 2}},
       "A cone of height 2 cm has a volume of 2 cm^3. Find the diameter of its base. [Take π = "
       "3.14].",
       "1.96 cm"},
      {"ConeVolume5DiameterOfTheRadiusTemplate",
       L928VolCone5,
       {{1, 10, 2}, {2, 21, 2}, {1, 3, 2}},
       "A cone of height 2 cm has a volume of 8 cm^3. Find the diameter of its base. [Take π = "
       "3.14].",
       "3.9 cm"},
      {"ConeVolume5RadiusOfTheSameNumbers",
       L928VolCone5,
       {{1, 10, 2}, {2, 21, 2}, {1, 3, 1}},
       "The volume of a cone with a height of 2 cm is 8 cm^3. Find the base radius of the cone. "
       "[Take π = 3.14].",
       "1.95 cm"},
      {"ConeVolume5Largest",
       L928VolCone5,
       {{1, 10, 10}, {2, 21, 14}, {1, 3, 3}},
       "A solid cone has a volume of 1,465 cm^3. Given that its height is 14 cm, find its base "
       "radius. [Take π = 3.14].",
       "10 cm"},
      // Cones, surface area and volume.
      {"ConeBoth1Smallest",
       L928AVCone1,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 1}},
       "Find the total surface area and volume of a solid cone with a base diameter of 2 cm, given "
       "that its height is 2 cm and its slant height is 2.24 cm. [Take π = 22/7].",
       "10.18 cm^2; 2.1 cm^3"},
      {"ConeBoth1WholeSlant",
       L928AVCone1,
       {{1, 10, 3}, {2, 20, 4}, {1, 4, 4}},
       "The height of a solid cone is 4 cm. Its base radius is 3 cm and its slant height is 5 cm. "
       "Find (i) its surface area, (ii) its volume. [Take π = 22/7].",
       "75.43 cm^2; 37.71 cm^3"},
      {"ConeBoth1WholeVolume",
       L928AVCone1,
       {{1, 10, 7}, {2, 20, 3}, {1, 4, 2}},
       nullptr,
       "321.64 cm^2; 154 cm^3"},
      {"ConeBoth1Largest",
       L928AVCone1,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 3}},
       nullptr,
       "1,017.03 cm^2; 2,095.24 cm^3"},
      {"ConeBoth2Smallest",
       L928AVCone2,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 2}},
       "A solid cone of height 2 cm has a base radius of 1 cm and a slant height of 2.24 cm. Find "
       "(i) its surface area, (ii) its volume. [Take π = 3.14].",
       "10.17 cm^2; 2.09 cm^3"},
      {"ConeBoth2Largest",
       L928AVCone2,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 1}},
       nullptr,
       "1,016.1 cm^2; 2,093.33 cm^3"},
      {"ConeBoth3Smallest",
       L928AVCone3,
       {{1, 10, 1}, {2, 20, 6}, {1, 4, 3}},
       "A solid cone has a base diameter of 2 cm. Given that its slant height is 6 cm, find (i) "
       "its "
       "surface area, (ii) its volume. [Take π = 22/7].",
       "22 cm^2; 6.2 cm^3"},
      {"ConeBoth3",
       L928AVCone3,
       {{1, 10, 3}, {2, 20, 4}, {1, 4, 4}},
       "The slant height of a cone is 4 cm and its base diameter is 6 cm. Find (i) its surface "
       "area, (ii) its volume. [Take π = 22/7].",
       "66 cm^2; 24.99 cm^3"},
      {"ConeBoth3Largest",
       L928AVCone3,
       {{1, 10, 10}, {2, 20, 18}, {1, 4, 1}},
       nullptr,
       "880 cm^2; 1,568.29 cm^3"},
      {"ConeBoth4VolumeFirst",
       L928AVCone4,
       {{1, 10, 1}, {2, 20, 2}, {1, 4, 1}},
       "A solid cone with a base diameter of 2 cm has a height of 2 cm. Find (i) its volume, (ii) "
       "its total surface area. [Take π = 22/7].",
       "2.1 cm^3; 10.18 cm^2"},
      {"ConeBoth5Smallest",
       L928AVCone5,
       {{1, 14, 1}, {2, 21, 21}, {1, 4, 2}},
       "The base radius of a solid cone is 1 cm and its volume is 22 cm^3. Find (i) the height, "
       "and (ii) the surface area of the cone. [Take π = 22/7].",
       "21 cm; 69.21 cm^2"},
      {"ConeBoth5RadiusAsked",
       L928AVCone5,
       {{1, 14, 14}, {2, 21, 21}, {1, 4, 4}},
       "A solid cone has a height of 21 cm and a volume of 4,312 cm^3. Find (i) its radius, (ii) "
       "its surface area. [Take π = 22/7].",
       "14 cm; 1,726.56 cm^2"},
      {"ConeBoth5HeightAsked",
       L928AVCone5,
       {{1, 14, 14}, {2, 21, 21}, {1, 4, 1}},
       nullptr,
       "21 cm; 1,726.56 cm^2"},
      {"ConeBoth6FromTheStatedVolume",
       L928AVCone6,
       {{1, 10, 1}, {2, 21, 2}, {1, 3, 2}},
       "A solid cone of volume 2 cm^3 has a radius of 1 cm. Find (i) its height, (ii) its surface "
       "area. [Take π = 3.14].",
       "1.91 cm; 9.92 cm^2"},
      {"ConeBoth6Largest",
       L928AVCone6,
       {{1, 10, 10}, {2, 21, 14}, {1, 3, 1}},
       "The base diameter of a solid cone is 20 cm. Given that its volume is 1,465 cm^3, find (i) "
       "the height, and (ii) the surface area of the cone. [Take π = 3.14].",
       "14 cm; 854.08 cm^2"},
      {"ConeBoth7RadiusBelowOne",
       L928AVCone7,
       {{1, 10, 1}, {2, 21, 2}, {1, 3, 1}},
       "The volume of a solid cone with a height of 2 cm is 2 cm^3. Find (i) the base radius, "
       "(ii) the surface area of the cone. [Take π = 3.14].",
       "0.98 cm; 9.88 cm^2"},
      // The diameter is twice the radius that the stated volume gives, as the area is worked
      // from that radius (not the drawn diameter 2 cm).
      {"ConeBoth7DiameterIsTwiceTheStatedRadius",
       L928AVCone7,
       {{1, 10, 1}, {2, 21, 2}, {1, 3, 2}},
       "A cone of height 2 cm has a volume of 2 cm^3. Find (i) the diameter of its base, (ii) its "
       "surface area. [Take π = 3.14].",
       "1.96 cm; 9.88 cm^2"},
      {"ConeBoth7Radius",
       L928AVCone7,
       {{1, 10, 3}, {2, 21, 3}, {1, 3, 3}},
       nullptr,
       "2.99 cm; 67.88 cm^2"},
      // Twice 2.99 cm, the radius the area is worked from (the drawn diameter was 6 cm).
      {"ConeBoth7Diameter",
       L928AVCone7,
       {{1, 10, 3}, {2, 21, 3}, {1, 3, 2}},
       nullptr,
       "5.98 cm; 67.88 cm^2"},
      // Spheres, surface area.
      {"SphereArea1Smallest",
       L929AreaSphere1,
       {{1, 14, 1}, {1, 4, 1}},
       "Find the surface area of a sphere of radius 1 cm. [Take π = 22/7].",
       "12.57 cm^2"},
      {"SphereArea1Whole", L929AreaSphere1, {{1, 14, 7}, {1, 4, 2}}, nullptr, "616 cm^2"},
      {"SphereArea1FirstGrouped",
       L929AreaSphere1,
       {{1, 14, 9}, {1, 4, 1}},
       nullptr,
       "1,018.29 cm^2"},
      {"SphereArea1Largest",
       L929AreaSphere1,
       {{1, 14, 14}, {1, 4, 3}},
       "A sphere has a diameter of 28 cm. Find its surface area. [Take π = 22/7].",
       "2,464 cm^2"},
      {"SphereArea2Smallest", L929AreaSphere2, {{10, 100, 10}, {1, 4, 1}}, nullptr, "12.56 cm^2"},
      {"SphereArea2TrailingZeroDropped",
       L929AreaSphere2,
       {{10, 100, 11}, {1, 4, 1}},
       nullptr,
       "15.2 cm^2"},
      {"SphereArea2",
       L929AreaSphere2,
       {{10, 100, 25}, {1, 4, 2}},
       "The radius of a sphere is 2.5 cm. Find its surface area. [Take π = 3.14].",
       "78.5 cm^2"},
      {"SphereArea2Largest",
       L929AreaSphere2,
       {{10, 100, 100}, {1, 4, 4}},
       "What is the surface area of a sphere with a diameter of 20 cm? [Take π = 3.14].",
       "1,256 cm^2"},
      {"SphereArea3Radius",
       L929AreaSphere3,
       {{1, 4, 1}, {1, 2, 1}},
       "Find the radius of a sphere with a surface area of 154 cm^2. [Take π = 22/7].",
       "3.5 cm"},
      {"SphereArea3Diameter",
       L929AreaSphere3,
       {{1, 4, 4}, {1, 2, 2}},
       "A sphere has a surface area of 5,544 cm^2. Find its diameter. [Take π = 22/7].",
       "42 cm"},
      {"SphereArea4FromTheStatedArea",
       L929AreaSphere4,
       {{10, 100, 10}, {1, 4, 1}},
       "The surface area of a sphere is 13 cm^2. Find the radius of the sphere. [Take π = 3.14].",
       "1.02 cm"},
      {"SphereArea4DiameterOfTheRoundedRadius",
       L929AreaSphere4,
       {{10, 100, 10}, {1, 4, 3}},
       "A sphere has a surface area of 13 cm^2. Find its diameter. [Take π = 3.14].",
       "2.04 cm"},
      {"SphereArea4Largest",
       L929AreaSphere4,
       {{10, 100, 100}, {1, 4, 4}},
       "What is the diameter of a sphere with a surface area of 1,256 cm^2? [Take π = 3.14].",
       "20 cm"},
      {"SphereArea5Smallest",
       L929AreaSphere5,
       {{1, 14, 1}, {1, 4, 1}},
       "Find the total surface area of a solid hemisphere of radius 1 cm. [Take π = 22/7].",
       "9.43 cm^2"},
      {"SphereArea5Largest", L929AreaSphere5, {{1, 14, 14}, {1, 4, 4}}, nullptr, "1,848 cm^2"},
      {"SphereArea6TrailingZeroDropped",
       L929AreaSphere6,
       {{10, 100, 11}, {1, 4, 2}},
       "The radius of a solid hemisphere is 1.1 cm. Find its surface area. [Take π = 3.14].",
       "11.4 cm^2"},
      {"SphereArea6RoundsToWhole",
       L929AreaSphere6,
       {{10, 100, 65}, {1, 4, 3}},
       "A solid hemisphere has a diameter of 13 cm. Find its surface area. [Take π = 3.14].",
       "398 cm^2"},
      {"SphereArea6ExactHalf", L929AreaSphere6, {{10, 100, 25}, {1, 4, 1}}, nullptr, "58.88 cm^2"},
      // The double lies a hair below 115.395; its 15 significant digits are the exact half.
      {"SphereArea6HalfJustBelowInBinary",
       L929AreaSphere6,
       {{10, 100, 35}, {1, 4, 1}},
       nullptr,
       "115.4 cm^2"},
      {"SphereArea7Radius",
       L929AreaSphere7,
       {{1, 3, 1}, {1, 2, 1}},
       "The total surface area of a solid hemisphere is 462 cm^2. Find its radius. [Take π = "
       "22/7].",
       "7 cm"},
      {"SphereArea7Diameter",
       L929AreaSphere7,
       {{1, 3, 3}, {1, 2, 2}},
       "A solid hemisphere has a total surface area of 4,158 cm^2. Find its diameter. [Take π = "
       "22/7].",
       "42 cm"},
      {"SphereArea8RadiusBelowOne",
       L929AreaSphere8,
       {{10, 100, 10}, {1, 4, 1}},
       "The total surface area of a solid hemisphere is 9 cm^2. Find the radius of the hemisphere. "
       "[Take π = 3.14].",
       "0.98 cm"},
      {"SphereArea8Diameter", L929AreaSphere8, {{10, 100, 10}, {1, 4, 3}}, nullptr, "1.96 cm"},
      {"SphereArea8Largest",
       L929AreaSphere8,
       {{10, 100, 100}, {1, 4, 2}},
       "Find the radius of a solid hemisphere with a total surface area of 942 cm^2. [Take π = "
       "3.14].",
       "10 cm"},
      // Spheres, volume.
      {"SphereVolume1Smallest",
       L929VolSphere1,
       {{10, 100, 10}, {1, 4, 1}},
       "Find the volume of a sphere of radius 1 cm. [Take π = 3.14].",
       "4.19 cm^3"},
      {"SphereVolume1OneDecimal",
       L929VolSphere1,
       {{10, 100, 62}, {1, 4, 3}},
       "A sphere has a diameter of 12.4 cm. Find its volume. [Take π = 3.14].",
       "997.8 cm^3"},
      {"SphereVolume1FirstGrouped",
       L929VolSphere1,
       {{10, 100, 63}, {1, 4, 2}},
       nullptr,
       "1,046.86 cm^3"},
      {"SphereVolume1Largest",
       L929VolSphere1,
       {{10, 100, 100}, {1, 4, 4}},
       nullptr,
       "4,186.67 cm^3"},
      {"SphereVolume2RadiusBelowOne",
       L929VolSphere2,
       {{10, 100, 10}, {1, 4, 1}},
       "The volume of a sphere is 4 cm^3. Find the radius of the sphere. [Take π = 3.14].",
       "0.98 cm"},
      {"SphereVolume2Diameter", L929VolSphere2, {{10, 100, 10}, {1, 4, 3}}, nullptr, "1.96 cm"},
      {"SphereVolume2WholeRadius",
       L929VolSphere2,
       {{10, 100, 30}, {1, 4, 4}},
       "What is the diameter of a sphere with a volume of 113 cm^3? [Take π = 3.14].",
       "6 cm"},
      {"SphereVolume2Largest",
       L929VolSphere2,
       {{10, 100, 100}, {1, 4, 2}},
       "Find the radius of a sphere with a volume of 4,187 cm^3. [Take π = 3.14].",
       "10 cm"},
      {"SphereVolume3Smallest",
       L929VolSphere3,
       {{10, 100, 10}, {1, 4, 1}},
       "Find the volume of a hemisphere of radius 1 cm. [Take π = 3.14].",
       "2.09 cm^3"},
      {"SphereVolume3FirstGrouped",
       L929VolSphere3,
       {{10, 100, 79}, {1, 4, 3}},
       "A solid hemisphere has a diameter of 15.8 cm. Find its volume. [Take π = 3.14].",
       "1,032.09 cm^3"},
      {"SphereVolume3HalfJustAbove",
       L929VolSphere3,
       {{10, 100, 15}, {1, 4, 2}},
       nullptr,
       "7.07 cm^3"},
      {"SphereVolume3HalfJustBelow",
       L929VolSphere3,
       {{10, 100, 45}, {1, 4, 2}},
       nullptr,
       "190.76 cm^3"},
      {"SphereVolume3ExactHalf",
       L929VolSphere3,
       {{10, 100, 75}, {1, 4, 2}},
       nullptr,
       "883.13 cm^3"},
      {"SphereVolume4RadiusBelowOne",
       L929VolSphere4,
       {{10, 100, 10}, {1, 4, 1}},
       "The volume of a solid hemisphere is 2 cm^3. Find the radius of the hemisphere. [Take π = "
       "3.14].",
       "0.98 cm"},
      {"SphereVolume4Largest",
       L929VolSphere4,
       {{10, 100, 100}, {1, 4, 4}},
       "What is the diameter of a hemisphere with a volume of 2,093 cm^3? [Take π = 3.14].",
       "20 cm"},
      // Spheres, surface area and volume.
      {"SphereBoth1Smallest",
       L929AVSphere1,
       {{10, 100, 10}, {1, 3, 1}},
       "The radius of a sphere is 1 cm. Find (i) its surface area, (ii) its volume. [Take π = "
       "3.14].",
       "12.56 cm^2; 4.19 cm^3"},
      {"SphereBoth1",
       L929AVSphere1,
       {{10, 100, 11}, {1, 3, 3}},
       "The diameter of a sphere is 2.2 cm. Calculate (i) its surface area, and (ii) its volume. "
       "[Take π = 3.14].",
       "15.2 cm^2; 5.57 cm^3"},
      {"SphereBoth1Largest",
       L929AVSphere1,
       {{10, 100, 100}, {1, 3, 2}},
       nullptr,
       "1,256 cm^2; 4,186.67 cm^3"},
      {"SphereBoth2Smallest",
       L929AVSphere2,
       {{10, 100, 10}, {1, 3, 1}},
       "The radius of a solid hemisphere is 1 cm. Find (i) its surface area, (ii) its volume. "
       "[Take π = 3.14].",
       "9.42 cm^2; 2.09 cm^3"},
      {"SphereBoth2Largest",
       L929AVSphere2,
       {{10, 100, 100}, {1, 3, 3}},
       nullptr,
       "942 cm^2; 2,093.33 cm^3"},
      {"SphereBoth3FromTheStatedArea",
       L929AVSphere3,
       {{10, 100, 10}, {1, 4, 2}},
       "A solid sphere has a surface area of 13 cm^2. Find (i) its radius, (ii) its volume. [Take "
       "π = 3.14].",
       "1.02 cm; 4.44 cm^3"},
      {"SphereBoth3Diameter",
       L929AVSphere3,
       {{10, 100, 10}, {1, 4, 3}},
       nullptr,
       "2.04 cm; 4.44 cm^3"},
      {"SphereBoth3Largest",
       L929AVSphere3,
       {{10, 100, 100}, {1, 4, 1}},
       "The surface area of a sphere is 1,256 cm^2. Find (i) the radius, and (ii) the volume of "
       "the "
       "sphere. [Take π = 3.14].",
       "10 cm; 4,186.67 cm^3"},
      {"SphereBoth3VolumeAlone",
       L929AVSphere3,
       {{10, 100, 100}, {1, 4, 4}},
       "Find the volume of a sphere with a total surface area of 1,256 cm^2. [Take π = 3.14].",
       "4,186.67 cm^3"},
      {"SphereBoth4RadiusBelowOne",
       L929AVSphere4,
       {{10, 100, 10}, {1, 4, 1}},
       "The total surface area of a solid hemisphere is 9 cm^2. Find (i) the radius, and (ii) the "
       "volume of the hemisphere. [Take π = 3.14].",
       "0.98 cm; 1.97 cm^3"},
      {"SphereBoth4", L929AVSphere4, {{10, 100, 11}, {1, 4, 2}}, nullptr, "1.08 cm; 2.64 cm^3"},
      {"SphereBoth4Largest",
       L929AVSphere4,
       {{10, 100, 100}, {1, 4, 3}},
       nullptr,
       "20 cm; 2,093.33 cm^3"},
      {"SphereBoth5FromTheStatedVolume",
       L929AVSphere5,
       {{10, 100, 10}, {1, 4, 2}},
       "Find the radius and surface area of a sphere with a volume of 4 cm^3. [Take π = 3.14].",
       "0.98 cm; 12.06 cm^2"},
      {"SphereBoth5Largest",
       L929AVSphere5,
       {{10, 100, 100}, {1, 4, 4}},
       "A sphere has a volume of 4,187 cm^3. Find its surface area. [Take π = 3.14].",
       "1,256 cm^2"},
      {"SphereBoth6FromTheStatedVolume",
       L929AVSphere6,
       {{10, 100, 10}, {1, 4, 1}},
       "The volume of a solid hemisphere is 2 cm^3. Find (i) the radius, and (ii) the total "
       "surface area of the hemisphere. [Take π = 3.14].",
       "0.98 cm; 9.05 cm^2"},
      {"SphereBoth6Largest",
       L929AVSphere6,
       {{10, 100, 100}, {1, 4, 3}},
       "A solid hemisphere has a volume of 2,093 cm^3. Find (i) its diameter, (ii) its surface "
       "area. [Take π = 3.14].",
       "20 cm; 942 cm^2"},
      // The decimal comma: grouping by the point, decimals after the comma, and read back as
      // such; lengths written as plain decimals and the value of π take the comma too.
      {"CommaSphereBoth3Largest",
       L929AVSphere3,
       {{10, 100, 100}, {1, 4, 1}},
       "The surface area of a sphere is 1.256 cm^2. Find (i) the radius, and (ii) the volume of "
       "the "
       "sphere. [Take π = 3,14].",
       "10 cm; 4.186,67 cm^3",
       true},
      {"CommaSphereBoth4",
       L929AVSphere4,
       {{10, 100, 10}, {1, 4, 2}},
       "A solid hemisphere has a surface area of 9 cm^2. Find (i) its radius, (ii) its volume. "
       "[Take π = 3,14].",
       "0,98 cm; 1,97 cm^3",
       true},
      {"CommaPyramidArea1Largest",
       L927AreaPyramid1,
       {{1, 10, 10}, {2, 20, 20}, {1, 4, 4}},
       "Find the total surface area of a pyramid with a square base of side 20 cm, each of its "
       "sides being a triangle with a slant height of 22,36 cm.",
       "1.294,4 cm^2",
       true},
      {"CommaPyramidVolume1BelowOne",
       L927VolPyramid1,
       {{1, 21, 1}, {2, 20, 2}, {1, 4, 1}},
       nullptr,
       ",67 cm^3",
       true},
      {"CommaConeVolume4",
       L928VolCone4,
       {{1, 10, 10}, {2, 21, 14}, {1, 3, 2}},
       "A solid cone of volume 1.465 cm^3 has a radius of 10 cm. Find its height. [Take π = "
       "3,14].",
       "14 cm",
       true},
      {"CommaConeVolume4Decimals",
       L928VolCone4,
       {{1, 10, 1}, {2, 21, 2}, {1, 3, 2}},
       nullptr,
       "1,91 cm",
       true},
      {"CommaConeVolume5",
       L928VolCone5,
       {{1, 10, 1}, {2, 21, 2}, {1, 3, 3}},
       nullptr,
       ",98 cm",
       true},
      {"CommaConeVolume5Diameter",
       L928VolCone5,
       {{1, 10, 2}, {2, 21, 2}, {1, 3, 2}},
       nullptr,
       "3,9 cm",
       true},
      {"CommaConeBoth6Largest",
       L928AVCone6,
       {{1, 10, 10}, {2, 21, 14}, {1, 3, 3}},
       "A solid cone has a base diameter of 20 cm. Given that its volume is 1.465 cm^3, find (i) "
       "its height, (ii) its surface area. [Take π = 3,14].",
       "14 cm; 854,08 cm^2",
       true},
      {"CommaSphereVolume2Largest",
       L929VolSphere2,
       {{10, 100, 100}, {1, 4, 1}},
       "The volume of a sphere is 4.187 cm^3. Find the radius of the sphere. [Take π = 3,14].",
       "10 cm",
       true},
      {"CommaSphereArea4",
       L929AreaSphere4,
       {{10, 100, 100}, {1, 4, 1}},
       "The surface area of a sphere is 1.256 cm^2. Find the radius of the sphere. [Take π = "
       "3,14].",
       "10 cm",
       true},
  };
  // Handed out by reference to a static, so it stays valid for the rest of the program. The rows
  // are const, so a test cannot change what a later one sees.
  return examples;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Example and keep this name and signature. Without it the framework would fall back to printing
// the bytes of the struct, which are mostly pointers: unreadable in a failure message and liable
// to differ from run to run.
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

// Joins the worksheet fixture with the parameter access that gives GetParam(). WithParamInterface
// is used rather than TestWithParam because SolidsTest already brings in ::testing::Test, and
// TestWithParam would add a second copy of that base. SolidsTest itself stays without a parameter,
// so the cone test at the end can use it directly.
class WorkedExample : public SolidsTest, public ::testing::WithParamInterface<Example> {};

// Runs once for each row of Examples(), each time with a fixture of its own. The row is the whole
// input: separators, maker, script of draws and the two expected texts, so adding a case takes a
// new row and no new code.
TEST_P(WorkedExample, WritesTheQuestionAndAnswer) {
  // A reference is enough here, as the framework keeps the parameter alive for as long as the test
  // runs.
  const Example& e = GetParam();
  // Has to come before the maker runs, since the maker writes its numbers out as text while it
  // works. The arguments are the decimal separator and then the grouping; swapped, 1256 would come
  // out as 1,256 where the row expects 1.256. Rows without the flag keep the point and the comma
  // that the fixture starts with.
  if (e.comma) UseSeparators(",", ".");
  // The triples are wrapped in Draws, the form in which the cone test below writes its script too.
  // The question is passed on even when it is nullptr, so a row that leaves out the wording takes
  // the same path as one that spells it out.
  ExpectWorkedExample(e.make, Draws(e.draws), e.question, e.answer);
}

// Turns the table into tests named after the rows, such as
// Solids/WorkedExample.WritesTheQuestionAndAnswer/ConeVolume2Smallest. ValuesIn copies the rows.
// Without the lambda the tests would be numbered by position, and a row put in the middle would
// rename all those after it, along with the filters that pick them.
INSTANTIATE_TEST_SUITE_P(Solids, WorkedExample, ::testing::ValuesIn(Examples()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every cone the volume makers can draw, through each template of the two makers that work the
// base back from a stated volume and the height: the answer is what the question's own numbers
// give, and the diameter template answers twice what the radius templates answer, area alike.
TEST_F(SolidsTest, ConeDiametersAgreeWithTheirQuestions) {
  // Smaller than Member in Fixture.h, as this test needs neither topic, type nor draw: it calls
  // the makers itself and steps through their sizes instead of seeding them.
  struct Maker {
    // Put into the trace, so a failure tells which of the two makers it belongs to; both go
    // through the same cones.
    const char* name;
    void (*make)();
    // Has to agree with the row of the same maker in Members(), because both are handed to
    // ExpectedAnswer. A change of rounding rules there has to be repeated here.
    Rules rules;
  };
  // The outer braces belong to std::array, the next pair to the array inside it. Both makers draw
  // a radius from 1 to 10, a height from 2 to 21 and a phrasing from 1 to 3, and in both phrasing
  // 2 asks for the diameter and 1 and 3 for the radius; the loops below count on that. They differ
  // in the answer: the first gives a length alone, ".98 cm", the second a length and an area,
  // "0.98 cm; 9.88 cm^2".
  const std::array<Maker, 2> makers = {
      {{"L928VolCone5", L928VolCone5, {false, true, false}}, {"L928AVCone7", L928AVCone7, {}}}};
  // Makes one problem from a given cone and phrasing and returns its question and answer. It needs
  // no capture, since the worksheet is reached through Module1 and not through the fixture. The
  // steps have to keep this order: clear the worksheet, choose the slot, put the script in place,
  // and then call the maker.
  const auto answerOf = [](void (*make)(), int r, int h, int t) {
    // Done before each problem, as this one test makes over a thousand of them in the same
    // worksheet, where the fixture's own preparation happens once. What is read back below should
    // come from this call and not from the cone before it.
    ClearWorksheet();
    // The maker writes to the slot that N names, and the same slot 1 is read at the end; the two
    // have to change together.
    Module1::N = 1;
    // Three draws, with the bounds the table above lists for these makers. The script holds no
    // spare values, so it fits a cone that is accepted at the first try; one that the maker turns
    // down would make it ask for a fourth draw. That is why the loop skips such cones beforehand.
    platform::ScriptedRandom draws(Draws({{1, 10, r}, {2, 21, h}, {1, 3, t}}).Draws());
    // Puts the script in place of the random source until the lambda returns. It is declared after
    // draws, so it is destroyed first and the script outlives the time it is in use.
    platform::ScopedRandomSource source(&draws);
    make();
    // A maker that stopped asking for one of the three values would leave it unused and could
    // still write a sensible question; this catches it. It has to be an EXPECT, because an ASSERT
    // returns without a value and cannot stand in a lambda that returns a pair.
    EXPECT_EQ(draws.Remaining(), 0u);
    // The pair holds copies and not references to the slot. The loop below keeps the question and
    // answer of the diameter phrasing while further calls clear and fill slot 1 again.
    return std::pair{Module1::Q[1], Module1::Ans1[1]};
  };
  // Reads the length that leads the answer, for either maker. It relies on the length coming first
  // and on a blank before the unit.
  const auto firstNumber = [](const QString& answer) {
    // Takes the text up to the first blank: "1.96" from "1.96 cm; 9.88 cm^2", and ".98" from ".98
    // cm", so the conversion has to accept a number without its leading zero. The test leaves the
    // separators as the fixture sets them, with the point for decimals.
    return platform::CDbl(answer.section(' ', 0, 0));
  };
  // Counts the cones really tried. Without the check at the end, a slip in the bounds or in the
  // skip condition could leave the loops with little or nothing to do and the test would still
  // pass.
  int cones = 0;
  for (const Maker& m : makers) {
    // The traces are stacked, so a failure names the maker here and the cone from the inner loop.
    SCOPED_TRACE(m.name);
    // These bounds and those of the height are the ones in the script, so together they step
    // through all 200 pairs a maker can draw.
    for (int r = 1; r <= 10; ++r) {
      for (int h = 2; h <= 21; ++h) {
        // Repeats the makers' own limit and has to move with it. Radius 10 with height 14 gives
        // 1465.33 and is tried; height 15 gives 1570 and is skipped. For radius 9 the last height
        // tried is 17, with 1441.26, and for radius 8 even height 21 stays below the limit at
        // 1406.72.
        if (3.14 * r * r * h / 3 >= 1500) continue;  // the makers draw such a cone again
        SCOPED_TRACE("r = " + std::to_string(r) + ", h = " + std::to_string(h));
        // Placed after the skip and outside the loop over the phrasings, so a cone counts once for
        // each maker and not once for each question.
        ++cones;
        // Phrasing 2 asks for the diameter. It is made first because both radius phrasings are
        // then compared with it.
        const auto [question, diameter] = answerOf(m.make, r, h, 2);
        // Shows that phrasing 2 is still the diameter question. It is an ASSERT, which ends the
        // whole test, because with the phrasings in another order the comparisons below would set
        // the wrong answers against each other for cone after cone.
        ASSERT_TRUE(question.contains("diameter")) << question.toStdString();
        // The expected text is worked out from the question, so it starts from the stated volume
        // and not from the drawn radius. For radius 1 and height 2 the volume 2.09 is stated as 2,
        // the radius worked back is sqrt(3 * 2 / (3.14 * 2)) = 0.977..., rounded to 0.98, and the
        // diameter is 1.96 and not the 2 cm that was drawn. Strings are compared, so the form of
        // the number counts as well as its value.
        EXPECT_EQ(diameter.toStdString(), ExpectedAnswer(question, m.rules).toStdString())
            << question.toStdString();
        // The two phrasings that ask for the radius. Their answers are not given to ExpectedAnswer
        // here; they are tied to the diameter answer, which has just been checked.
        for (const int t : {1, 3}) {
          // Uses the same radius and height as the diameter question, so the stated volume is the
          // same and the answers can be compared directly.
          const auto [radiusQuestion, radius] = answerOf(m.make, r, h, t);
          // The counterpart of the check on phrasing 2: a phrasing that no longer asks for the
          // radius ends the test here, before its number is doubled.
          ASSERT_TRUE(radiusQuestion.contains("radius")) << radiusQuestion.toStdString();
          // Holds because the radius is rounded first and doubled afterwards. For radius 2 and
          // height 2 the stated volume is 8 and the radius 1.954... becomes 1.95, so the diameter
          // has to be 3.9; doubling before rounding would give 3.91 and fail.
          EXPECT_DOUBLE_EQ(firstNumber(diameter), 2 * firstNumber(radius));
          // Compares what follows the first semicolon, which is the surface area for L928AVCone7.
          // The area has to be the same text whichever length is asked for, as it is worked from
          // the rounded radius: with 0.98 and a slant height of 2.23 it is 3.14 * 0.98 * 3.21 =
          // 9.88. L928VolCone5 gives no second result, so there both sides are empty and the check
          // holds trivially.
          EXPECT_EQ(diameter.section(';', 1), radius.section(';', 1));
        }
      }
    }
  }
  // Of the 200 pairs of radius and height 11 reach 1500: heights 15 to 21 for radius 10, which are
  // 7, and 18 to 21 for radius 9, which are 4. That leaves 189 for each of the two makers. A
  // change to the limit or to the bounds of the draws changes this number too.
  EXPECT_EQ(cones, 2 * 189);
}

}  // namespace
