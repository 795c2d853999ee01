// Worked examples of the problem makers through scripted draws: each row gives the draws in the
// order the maker makes them (redrawn values included), the separators, and the question and
// answer the maker must write.

#include "SolidsFixture.h"
#include "generators/wordsolids/Solids.h"

namespace {

using namespace generators;
using namespace wordsolids_test;

// The rows fill these fields by position, so their order here is the order of the values in the
// table. The two separators come last and have defaults, which lets a row for the point and the
// comma end with its answer. A new field fits best after them with a default of its own; placed
// earlier, it would shift the values of the existing rows.
struct Example {
  // Becomes the last part of the test's name, so it must be unique within the table and hold only
  // letters, digits and underscores; GoogleTest stops the run at a name that breaks this.
  const char* name;
  // A maker takes no arguments and returns nothing: its values come from the random draws, and it
  // leaves the question and the answer in the worksheet's arrays.
  void (*make)();
  // Each triple is the lowest value, the highest value and the value the draw yields: {1, 20, 3}
  // answers a draw from 1 to 20 with 3. Values the maker passes over must be listed too, or the
  // later ones would answer the wrong draws. In EdgeFromVolume the first 2 and 2 are dropped, then
  // 4 and 3 become the length and width and 7 the height, so the volume is 4 x 3 x 7 = 84 cm^3.
  Script draws;
  // The wording depends on the measures as well as on the phrasing draw. In the cube rows a last
  // draw of 1 goes with cm for a side of 10 but with mm for a side of 11. In the tank rows 1,000
  // cm^3 stays in cm^3, while 1,200 cm^3 is written as 1.2 litres. A pipe of 80 cm takes "an"
  // where one of 10 cm takes "a".
  const char* question;
  // The whole text with its units. Where two results are asked for, they are joined by "; " in the
  // order of the question: WholeHypotenuse has the area before the volume, VolumeAskedFirst the
  // reverse. Results that do not come out even are rounded to two decimals, as in
  // SeventhsVolumeRounded, where 22/7 x 1 x 1 x 6 = 18.857... is written 18.86; a pipe's volume
  // may have three.
  const char* answer;
  // The two separators are changed together: a row with a decimal comma also passes the point for
  // groups, as in "2.411,52 cm^2", since one sign for both would leave the number ambiguous.
  const char* decimal = ".";
  // Whether a large number is grouped depends on the maker, and the rows hold it to that:
  // LargestTrapeziumTotalUngrouped expects 1213.2, while GroupedDecimalArea expects 1,381.6.
  const char* group = ",";
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Example. Without it a failing row would be reported as a dump of the struct's bytes instead
// of by its name.
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

// Some draws are not the measure printed. In the tank rows the {2, 110, ...} draw is the gap above
// the liquid: height 120 and draw 2 make it 118 deep, so 100 x 90 x 118 cm^3 = 1,062 litres.
// L926VolCylin5 draws the outer radius, the length in tens of cm and the wall in mm: 1, 1, 1 give
// 3.14 x (1 - 0.81) x 10 = 5.966. Prism totals use the hypotenuse as printed: sides 1 and 2 with
// length 3 give 2 + 5.24 x 3 = 17.72, where the unrounded root would give 17.71.
const Example kExamples[] = {
    // Cubes and cuboids.
    {"CubeOfSide1", L924AreaCube1, Draws({{1, 20, 1}, {1, 3, 1}, {1, 2, 1}}),
     "Find the total surface area of a solid cube of length 1 cm.", "6 cm^2"},
    {"CubeAreaGroupedInMillimetres", L924AreaCube2, Draws({{1, 20, 20}, {1, 3, 3}, {1, 2, 1}}),
     "The surface area of a solid cube is 2,400 mm^2. What is the length of its side?", "20 mm"},
    {"CuboidRedrawsBreadthAndHeight", L924AreaCuboid1,
     Draws({{1, 20, 3}, {1, 20, 5}, {1, 20, 5}, {1, 20, 3}, {1, 20, 5}, {1, 20, 3}, {1, 3, 2}}),
     "A solid cuboid is 5 cm long, 3 cm wide and 3 cm high. Find its surface area.", "78 cm^2"},
    {"CuboidInMillimetres", L924AreaCuboid2,
     Draws({{10, 30, 30}, {10, 30, 12}, {1, 9, 3}, {1, 9, 2}, {1, 3, 3}}),
     "Find the surface area of a solid cuboid of dimensions 30 mm by 12 mm by 20 mm.",
     "2,400 mm^2"},
    {"AreaMissingWholeByRoundingError", L924AreaCuboid3,
     Draws({{1, 20, 3}, {1, 20, 2}, {10, 200, 41}, {1, 3, 1}}),
     "Find the total surface area of a cuboid of length 3 cm, breadth 2 cm and height 4.1 cm.",
     "53 cm^2"},
    {"AreaWithOneDecimal", L924AreaCuboid3,
     Draws({{1, 20, 3}, {1, 20, 1}, {10, 200, 23}, {1, 3, 3}}),
     "The dimensions of a solid cuboid are 3 cm by 1 cm by 2.3 cm. Find its surface area.",
     "24.4 cm^2"},
    {"LengthFromAreaAndDecimalHeight", L924AreaCuboid4,
     Draws({{1, 20, 5}, {1, 20, 4}, {10, 200, 25}, {1, 3, 3}}),
     "A solid cuboid 4 cm wide and 2.5 cm high has a surface area of 85 cm^2. Find its length.",
     "5 cm"},
    {"DecimalHeightFromArea", L924AreaCuboid4,
     Draws({{1, 20, 5}, {1, 20, 4}, {10, 200, 25}, {1, 3, 2}}),
     "A solid cuboid is 5 cm long and 4 cm wide. If its surface area is 85 cm^2, find its height.",
     "2.5 cm"},
    {"CubeSideFromVolumeInMillimetres", L924VolCube2, Draws({{1, 12, 11}, {1, 3, 1}, {1, 2, 1}}),
     "The volume of a solid cube is 1,331 mm^3. Find its length.", "11 mm"},
    {"CubeSideInMillimetresAsked", L924VolCube2, Draws({{1, 12, 11}, {1, 3, 3}, {1, 2, 1}}),
     "A solid cube has a volume of 1,331 mm^3. Find the length of its side.", "11 mm"},
    {"SmallSideStaysInCentimetres", L924VolCube1, Draws({{1, 12, 10}, {1, 3, 3}, {1, 2, 1}}),
     "A solid cube has a length of 10 cm. Find its volume.", "1,000 cm^3"},
    {"CubeCapacityInLitres", L924VolCube3, Draws({{2, 5, 2}, {1, 3, 2}}),
     "The length of a tank in the shape of a cube is 20 cm. How many litres of water can it "
     "hold? [1 litre = 1000 cm^3.]",
     "8 litres"},
    {"CubeSideFromLitres", L924VolCube4, Draws({{2, 5, 5}, {1, 2, 1}}),
     "The volume of water needed to fill a cube is 125 litres. Find, in cm, the length of the "
     "cube.",
     "50 cm"},
    {"EdgeFromVolume", L924VolCuboid3,
     Draws({{1, 12, 2}, {1, 12, 2}, {1, 12, 4}, {1, 12, 3}, {1, 20, 7}, {1, 3, 2}}),
     "A solid cuboid is 4 cm long and 7 cm high. It has a volume of 84 cm^3. Find its width.",
     "3 cm"},
    {"TankOf1000CubicCmStaysInCubicCm", L924VolCuboid2,
     Draws({{2, 10, 2}, {1, 9, 1}, {1, 12, 1}, {2, 110, 5}, {1, 2, 2}}),
     "A rectangular tank 20 cm long, 10 cm wide and 10 cm high contains water to a depth of 5 cm. "
     "Find the volume of the water.",
     "1,000 cm^3"},
    {"LiquidOf1000CubicCmGivenItsDepth", L924VolCuboid2,
     Draws({{2, 10, 2}, {1, 9, 1}, {1, 12, 1}, {2, 110, 5}, {1, 2, 1}}),
     "Find the volume of liquid in a cuboid of length 20 cm, breadth 10 cm and height 10 cm, "
     "given that the depth of the liquid is 5 cm.",
     "1,000 cm^3"},
    {"DepthOf1000CubicCmOfWater", L924VolCuboid4,
     Draws({{2, 10, 2}, {1, 9, 1}, {1, 12, 1}, {2, 110, 5}, {1, 2, 2}}),
     "A rectangular tank 20 cm long, 10 cm wide and 10 cm high contains 1,000 cm^3 of water. "
     "Find the depth of the water.",
     "5 cm"},
    {"TankRedrawsUntilTheLiquidFits", L924VolCuboid4,
     Draws({{2, 10, 3}, {1, 9, 1}, {1, 12, 3}, {1, 12, 1}, {2, 110, 10}, {2, 110, 6}, {1, 2, 1}}),
     "1.2 litres of a liquid are poured into a rectangular container of length 30 cm, breadth 10 "
     "cm and height 10 cm. What is the depth of the liquid?",
     "4 cm"},
    {"LargestTankInLitres", L924VolCuboid2,
     Draws({{2, 10, 10}, {1, 9, 9}, {1, 12, 12}, {2, 110, 2}, {1, 2, 1}}),
     "How many litres of liquid are there in a container which is a cuboid of length 100 cm, "
     "breadth 90 cm and height 120 cm, when the liquid is 118 cm deep?",
     "1,062 litres"},
    {"WholeLitresAndWettedArea", L924AVCuboid3,
     Draws({{2, 10, 2}, {1, 9, 1}, {1, 12, 1}, {2, 110, 9}, {1, 2, 2}}),
     "A rectangular tank 20 cm long, 10 cm wide and 10 cm high contains 200 cm^3 of water. "
     "Calculate (i) the depth of the water, (ii) the total surface area of the tank which is in "
     "contact with water.",
     "1 cm; 260 cm^2"},
    {"TwoLitresWithoutSeparator", L924AVCuboid3,
     Draws({{2, 10, 4}, {1, 9, 1}, {1, 12, 1}, {2, 110, 5}, {1, 2, 1}}),
     "2 litres of water are poured into a rectangular container of length 40 cm, breadth 10 cm "
     "and height 10 cm. Find (i) the depth of the water, (ii) the total surface area of the "
     "container that is in contact with water.",
     "5 cm; 900 cm^2"},
    {"CubeAreaAndVolumeInMillimetres", L924AVCube1, Draws({{1, 12, 12}, {1, 2, 2}, {1, 2, 1}}),
     "The length of a solid cube is 12 mm. Calculate (i) its surface area, (ii) its volume.",
     "864 mm^2; 1,728 mm^3"},
    {"CuboidHeightAndArea", L924AVCuboid1, Draws({{1, 12, 5}, {1, 12, 3}, {1, 20, 4}, {1, 4, 1}}),
     "Find the height and total surface area of a cuboid of length 5 cm, breadth 3 cm and volume "
     "60 cm^3.",
     "4 cm; 94 cm^2"},

    // Prisms.
    {"RoundedHypotenuseInTheArea", L925AreaPrism1,
     Draws({{1, 10, 1}, {2, 10, 2}, {3, 20, 3}, {1, 3, 1}}),
     "The cross-section of a glass prism is a triangle ABC in which AB = 1 cm, BC = 2 cm and AC = "
     "2.24 cm. Given that angle B = 90° and the length of the prism is 3 cm, find the total "
     "surface area of the prism.",
     "17.72 cm^2"},
    {"HalfAreaOfCrossSection", L925AreaPrism1,
     Draws({{1, 10, 3}, {2, 10, 5}, {3, 20, 3}, {1, 3, 3}}),
     "The cross-section of a solid prism of length 3 cm is a triangle of sides XY = 3 cm, YZ = 5 "
     "cm and XZ = 5.83 cm. Given that angle Y is a right angle, find (i) the area of "
     "cross-section, and (ii) the total surface area of the prism.",
     "7.5 cm^2; 56.49 cm^2"},
    {"RoundedHypotenuseWithoutTrailingZero", L925AreaPrism1,
     Draws({{1, 10, 1}, {2, 10, 5}, {3, 20, 10}, {1, 3, 2}}),
     "A solid prism of length 10 cm has a triangular cross-section of sides PQ = 1 cm, QR = 5 cm "
     "and PR = 5.1 cm. Given that angle Q is a right angle, find the total surface area of the "
     "prism.",
     "116 cm^2"},
    {"TripleWithGroupedArea", L925AreaPrism2, Draws({{1, 11, 6}, {3, 20, 20}, {1, 3, 1}}),
     "The cross-section of a glass prism is a triangle ABC in which AB = 9 cm, BC = 40 cm and AC "
     "= 41 cm. Given that angle B = 90° and the total surface area of the prism is 2,160 cm^2, "
     "find the length of the prism.",
     "20 cm"},
    {"HeronRedrawsAFlatTriangle", L925AreaPrism3,
     Draws({{1, 10, 10},
            {2, 10, 2},
            {2, 8, 2},
            {1, 10, 10},
            {2, 10, 6},
            {2, 8, 2},
            {3, 20, 5},
            {1, 3, 2}}),
     "A solid prism of length 5 cm has a triangular cross-section of area 24 cm^2. The sides of "
     "the triangle are 10 cm, 6 cm and 8 cm. Find the total surface area of the prism.",
     "168 cm^2"},
    {"LengthFromHeronArea", L925AreaPrism4,
     Draws({{1, 10, 1}, {2, 10, 3}, {2, 8, 2}, {3, 20, 4}, {1, 2, 2}}),
     "Find the length of a prism that has a triangular cross-section of area 1.48 cm^2 and a "
     "total surface area of 30.96 cm^2, given that the sides of the triangle are 1 cm, 3 cm and "
     "3 cm.",
     "4 cm"},
    {"RightTrapezium", L925AreaPrism5,
     Draws({{1, 10, 4}, {1, 6, 3}, {1, 10, 4}, {3, 20, 10}, {1, 2, 1}}),
     "The cross-section of a glass prism is a trapezium ABCD in which AB is parallel to DC and "
     "angle A is a right angle. AB = 4 cm, BC = 5 cm, CD = 7 cm and AD = 4 cm. The prism is 10 cm "
     "long. Find (i) the area of cross-section, and (ii) the total surface area of the prism.",
     "22 cm^2; 244 cm^2"},
    {"LargestTrapeziumTotalUngrouped", L925AreaPrism5,
     Draws({{1, 10, 10}, {1, 6, 6}, {1, 10, 10}, {3, 20, 20}, {1, 2, 2}}),
     "The length of a solid prism is 20 cm. Its cross-section is a trapezium PQRS with parallel "
     "sides PQ = 16 cm and RS = 10 cm. QR = 10 cm and is perpendicular to PQ. Given that PS = "
     "11.66 cm, find the surface area of the prism.",
     "1213.2 cm^2"},
    {"TripleLengthFromArea", L925AreaPrism2, Draws({{1, 11, 1}, {3, 20, 10}, {1, 3, 2}}),
     "A solid prism has a triangular cross-section of sides PQ = 3 cm, QR = 4 cm and PR = 5 cm. "
     "Given that angle Q is a right angle and the total surface area of the prism is 132 cm^2, "
     "what is the length of the prism?",
     "10 cm"},
    {"HalfVolumeFromTheDecimalsPattern", L925VolPrism1,
     Draws({{1, 10, 3}, {2, 10, 5}, {3, 20, 7}, {1, 3, 3}}),
     "The cross-section of a solid prism of length 7 cm is a triangle of sides XY = 3 cm and YZ = "
     "5 cm. Given that angle Y is a right angle, find (i) the area of cross-section, and (ii) the "
     "volume of the prism.",
     "7.5 cm^2; 52.5 cm^3"},
    {"LargestRightPrismVolumeUngrouped", L925VolPrism1,
     Draws({{1, 10, 10}, {2, 10, 10}, {3, 20, 20}, {1, 3, 1}}),
     "The cross-section of a glass prism is a triangle ABC in which AB = 10 cm and BC = 10 cm. "
     "Given that angle B = 90° and the length of the prism is 20 cm, find its volume.",
     "1000 cm^3"},
    {"SideFromVolume", L925VolPrism2, Draws({{1, 10, 4}, {2, 10, 6}, {3, 20, 3}, {1, 3, 3}}),
     "The cross-section of a solid prism of length 3 cm is a triangle XYZ. Given that angle Y is "
     "a right angle, XY = 4 cm, and the volume of the prism is 36 cm^3, find the length of YZ.",
     "6 cm"},
    {"AreaAndLengthFromVolume", L925VolPrism2,
     Draws({{1, 10, 3}, {2, 10, 4}, {3, 20, 5}, {1, 3, 2}}),
     "A solid prism of volume 30 cm^3 has a triangular cross-section of sides PQ = 3 cm and QR = "
     "4 cm. Given that angle Q is a right angle, find (i) the area of cross-section, and (ii) the "
     "length of the prism.",
     "6 cm^2; 5 cm"},
    {"AreaWithDecimalsIsAsked", L925VolPrism4,
     Draws({{1, 10, 2}, {2, 10, 3}, {2, 8, 2}, {3, 20, 10}, {1, 2, 1}}),
     "A solid prism of length 10 cm has a volume of 29 cm^3. What is its area of cross-section?",
     "2.9 cm^2"},
    {"NearlyWholeAreaAsksTheLength", L925VolPrism4,
     Draws({{1, 10, 4}, {2, 10, 7}, {2, 8, 4}, {3, 20, 3}}),
     "The cross-section of a glass prism is a triangle of area 14 cm^2. Given that the volume of "
     "the prism is 42 cm^3, find its length.",
     "3 cm"},
    {"TrapeziumVolumeGrouped", L925VolPrism5,
     Draws({{1, 10, 10}, {1, 6, 6}, {1, 10, 10}, {3, 20, 20}, {1, 2, 2}}),
     "The length of a solid prism is 20 cm. Its cross-section is a trapezium with parallel sides "
     "of lengths 10 cm and 16 cm. The distance between the parallel sides is 10 cm. Calculate the "
     "volume of the prism.",
     "2,600 cm^3"},
    {"SmallestTrapeziumVolume", L925VolPrism6,
     Draws({{1, 10, 1}, {1, 6, 1}, {1, 10, 1}, {3, 20, 3}, {1, 2, 1}}),
     "The cross-section of a glass prism is a trapezium ABCD in which AB is parallel to DC and "
     "angle A is a right angle. AB = 1 cm, DC = 2 cm and AD = 1 cm. The volume of the prism is "
     "4.5 cm^3. Find (i) the area of cross-section, and (ii) the length of the prism.",
     "1.5 cm^2; 3 cm"},
    {"WholeHypotenuse", L925AVPrism1, Draws({{1, 10, 3}, {2, 10, 4}, {3, 20, 10}, {1, 3, 1}}),
     "The cross-section of a glass prism is a triangle ABC in which AB = 3 cm, BC = 4 cm and AC = "
     "5 cm. Given that angle B = 90° and the length of the prism is 10 cm, find (i) its total "
     "surface area, and (ii) its volume.",
     "132 cm^2; 60 cm^3"},
    {"VolumeOf1000Grouped", L925AVPrism1, Draws({{1, 10, 10}, {2, 10, 10}, {3, 20, 20}, {1, 3, 2}}),
     "A solid prism of length 20 cm has a triangular cross-section of sides PQ = 10 cm, QR = 10 "
     "cm and PR = 14.14 cm. Given that angle Q is a right angle, find (i) the total surface area, "
     "and (ii) the volume of the prism.",
     "782.8 cm^2; 1,000 cm^3"},
    {"TripleWithGroupedTotals", L925AVPrism2, Draws({{1, 11, 9}, {3, 20, 20}, {1, 3, 3}}),
     "The total surface area of a solid prism is 2,340 cm^2. Its cross-section is a triangle of "
     "sides XY = 15 cm, YZ = 36 cm and XZ = 39 cm. Given that angle Y is a right angle, find (i) "
     "the area of cross-section, and (ii) the volume of the prism.",
     "270 cm^2; 5,400 cm^3"},
    {"TripleLengthAndVolumeFromArea", L925AVPrism2, Draws({{1, 11, 1}, {3, 20, 10}, {1, 3, 2}}),
     "A solid prism has a triangular cross-section of sides PQ = 3 cm, QR = 4 cm and PR = 5 cm. "
     "Given that angle Q is a right angle and the total surface area of the prism is 132 cm^2, "
     "calculate (i) the length, and (ii) the volume of the prism.",
     "10 cm; 60 cm^3"},
    {"VolumeAskedFirst", L925AVPrism3,
     Draws({{1, 10, 3}, {2, 10, 4}, {2, 8, 2}, {3, 20, 10}, {1, 3, 1}}),
     "The cross-section of a prism is a triangle of sides 3 cm, 4 cm, 5 cm, and area 6 cm^2. "
     "Given that the length of the prism is 10 cm, find (i) the volume, and (ii) the total "
     "surface area of the prism.",
     "60 cm^3; 132 cm^2"},
    {"WholeTotalLosesItsSeparator", L925AVPrism4,
     Draws({{1, 10, 3}, {2, 10, 4}, {2, 8, 2}, {3, 20, 10}, {1, 2, 1}}),
     "The cross-section of a wooden prism is a triangle of sides 3 cm, 4 cm, 5 cm, and area 6 "
     "cm^2. Given that the total surface area of the prism is 132 cm^2, find (i) its length, and "
     "(ii) its volume.",
     "10 cm; 60 cm^3"},
    {"TrapeziumVolumeFirst", L925AVPrism5,
     Draws({{1, 10, 2}, {1, 6, 3}, {1, 10, 4}, {3, 20, 10}, {1, 2, 1}}),
     "The cross-section of a prism is a trapezium ABCD in which AB is parallel to DC and angle A "
     "is a right angle. AB = 2 cm, BC = 5 cm, CD = 5 cm and AD = 4 cm. The prism is 10 cm long. "
     "Find (i) the volume, and (ii) the total surface area of the prism.",
     "140 cm^3; 188 cm^2"},
    {"TrapeziumPQRSAreaFirst", L925AVPrism5,
     Draws({{1, 10, 2}, {1, 6, 3}, {1, 10, 4}, {3, 20, 10}, {1, 2, 2}}),
     "The length of a solid prism is 10 cm. Its cross-section is a trapezium PQRS with parallel "
     "sides PQ = 5 cm and RS = 2 cm. QR = 4 cm and is perpendicular to PQ. Given that PS = 5 cm, "
     "find (i) the surface area, and (ii) the volume of the prism.",
     "188 cm^2; 140 cm^3"},

    // Cylinders.
    {"CylinderAreaRedrawnUntilWhole", L926AreaCylin1,
     Draws({{1, 12, 1}, {1, 20, 1}, {1, 12, 3}, {1, 20, 4}, {1, 4, 1}}),
     "Find the total surface area of a solid cylinder with a diameter of 6 cm and a height of 4 "
     "cm. [Take π = 22/7].",
     "132 cm^2"},
    {"LargestSeventhsAreaGrouped", L926AreaCylin2, Draws({{1, 12, 12}, {1, 20, 16}, {1, 4, 4}}),
     "A closed cylinder with a surface area of 2,112 cm^2 has a radius of 12 cm. Calculate its "
     "height. [Take π = 22/7].",
     "16 cm"},
    {"WholeAreaTrimmed", L926AreaCylin3, Draws({{1, 12, 5}, {1, 20, 20}, {1, 4, 2}}),
     "The radius of a solid cylinder is 5 cm and its height is 20 cm. Calculate its surface area. "
     "[Take π = 3.14].",
     "785 cm^2"},
    {"LargestAreaGroupedWithDecimals", L926AreaCylin3, Draws({{1, 12, 12}, {1, 20, 20}, {1, 4, 4}}),
     "Find the surface area of a closed cylinder of height 20 cm and radius 12 cm. [Take π = "
     "3.14].",
     "2,411.52 cm^2"},
    {"HeightFromAreaWithDecimals", L926AreaCylin4, Draws({{1, 12, 3}, {1, 20, 1}, {1, 4, 3}}),
     "The diameter of a solid cylinder is 6 cm. Given that its surface area is 75.36 cm^2, find "
     "its height. [Take π = 3.14].",
     "1 cm"},
    {"SeventhsVolume", L926VolCylin1, Draws({{1, 12, 7}, {1, 20, 1}, {1, 4, 2}}),
     "The height of a cylinder is 1 cm and its radius is 7 cm. Find its volume. [Take π = 22/7].",
     "154 cm^3"},
    {"LargestSeventhsVolume", L926VolCylin2, Draws({{1, 10, 10}, {1, 25, 21}, {1, 4, 1}}),
     "Find the height of a cylinder of diameter 20 cm, given that its volume is 6,600 cm^3. [Take "
     "π = 22/7].",
     "21 cm"},
    {"VolumeWithoutTrailingZero", L926VolCylin3, Draws({{1, 10, 2}, {1, 20, 5}, {1, 4, 4}}),
     "Find the volume of a cylinder of height 5 cm and radius 2 cm. [Take π = 3.14].", "62.8 cm^3"},
    {"LargestVolumeTrimmedAndGrouped", L926VolCylin3, Draws({{1, 10, 10}, {1, 20, 20}, {1, 4, 2}}),
     "A cylinder 20 cm high has a radius of 10 cm. Find its volume. [Take π = 3.14].",
     "6,280 cm^3"},
    {"HeightFromVolume", L926VolCylin4, Draws({{1, 10, 3}, {1, 20, 7}, {1, 4, 2}}),
     "The volume of a cylinder is 197.82 cm^3 and its radius is 3 cm. Find its height. [Take π = "
     "3.14].",
     "7 cm"},
    {"SmallestPipe", L926VolCylin5, Draws({{1, 6, 1}, {1, 20, 1}, {1, 3, 1}, {1, 3, 1}}),
     "The external diameter of a pipe is 2 cm and its internal diameter is 1.8 cm. Find the volume "
     "of the material in a 10 cm length of the pipe. [Take π = 3.14].",
     "5.966 cm^3"},
    {"PipeLengthSaidWithAVowel", L926VolCylin5,
     Draws({{1, 6, 1}, {1, 20, 8}, {1, 3, 1}, {1, 3, 1}}),
     "The external diameter of a pipe is 2 cm and its internal diameter is 1.8 cm. Find the volume "
     "of the material in an 80 cm length of the pipe. [Take π = 3.14].",
     "47.728 cm^3"},
    {"LargestPipe", L926VolCylin5, Draws({{1, 6, 6}, {1, 20, 20}, {1, 3, 3}, {1, 3, 3}}),
     "A metal pipe 200 cm long has an external diameter of 12 cm. It is made of metal 3 mm thick. "
     "Find the volume of metal in the pipe. [Take π = 3.14].",
     "2,204.28 cm^3"},
    {"PipeWallIsWholeWhereWorkingBackIsNot", L926VolCylin5,
     Draws({{1, 6, 5}, {1, 20, 17}, {1, 3, 1}, {1, 3, 3}}),
     "A metal pipe 170 cm long has an external diameter of 10 cm. It is made of metal 1 mm thick. "
     "Find the volume of metal in the pipe. [Take π = 3.14].",
     "528.462 cm^3"},
    {"SeventhsAreaAndVolume", L926AVCylin1, Draws({{1, 12, 7}, {1, 21, 1}, {1, 4, 2}}),
     "The height of a solid cylinder is 1 cm and its radius is 7 cm. Find (i) its surface area, "
     "(ii) its volume. [Take π = 22/7].",
     "352 cm^2; 154 cm^3"},
    {"SeventhsVolumeRounded", L926AVCylin2,
     Draws({{1, 12, 1}, {1, 21, 1}, {1, 12, 1}, {1, 21, 6}, {1, 4, 2}}),
     "The surface area of a solid cylinder is 44 cm^2 and its radius is 1 cm. Find (i) its "
     "height, (ii) its volume. [Take π = 22/7].",
     "6 cm; 18.86 cm^3"},
    {"GroupedDecimalArea", L926AVCylin3, Draws({{1, 10, 10}, {1, 12, 12}, {1, 4, 4}}),
     "Find the surface area and volume of a closed cylinder of height 12 cm and radius 10 cm. "
     "[Take π = 3.14].",
     "1,381.6 cm^2; 3,768 cm^3"},
    {"AreaTrimmedVolumeNot", L926AVCylin4, Draws({{1, 10, 5}, {1, 12, 5}, {1, 4, 2}}),
     "A solid cylinder of radius 5 cm has a surface area of 314 cm^2. Find (i) its height, (ii) "
     "its volume. [Take π = 3.14].",
     "5 cm; 392.5 cm^3"},
    {"WholeVolumeRoundedArea", L926AVCylin5, Draws({{1, 10, 1}, {1, 25, 7}, {1, 4, 2}}),
     "The volume of a solid cylinder is 22 cm^3 and its radius is 1 cm. Find (i) its height, (ii) "
     "its surface area. [Take π = 22/7].",
     "7 cm; 50.29 cm^2"},
    {"VolumeGivenWithDecimals", L926AVCylin6, Draws({{1, 10, 2}, {1, 20, 3}, {1, 4, 3}}),
     "A solid cylinder has a diameter of 4 cm and a volume of 37.68 cm^3. Find (i) its height, "
     "(ii) its surface area. [Take π = 3.14].",
     "3 cm; 62.8 cm^2"},

    // The comma as the decimal separator (and the point as the group separator).
    {"CommaRoundedHypotenuse", L925AreaPrism1,
     Draws({{1, 10, 1}, {2, 10, 2}, {3, 20, 3}, {1, 3, 2}}),
     "A solid prism of length 3 cm has a triangular cross-section of sides PQ = 1 cm, QR = 2 cm "
     "and PR = 2,24 cm. Given that angle Q is a right angle, find the total surface area of the "
     "prism.",
     "17,72 cm^2", ",", "."},
    {"CommaTrimmedWholeTotal", L925AVPrism4,
     Draws({{1, 10, 3}, {2, 10, 4}, {2, 8, 2}, {3, 20, 10}, {1, 2, 2}}),
     "Find the length and volume of a prism that has a triangular cross-section of area 6 cm^2 "
     "and a total surface area of 132 cm^2, given that the sides of the triangle are 3 cm, 4 cm "
     "and 5 cm.",
     "10 cm; 60 cm^3", ",", "."},
    {"CommaLitresAndGroups", L924VolCuboid4,
     Draws({{2, 10, 3}, {1, 9, 1}, {1, 12, 1}, {2, 110, 6}, {1, 2, 2}}),
     "A rectangular tank 30 cm long, 10 cm wide and 10 cm high contains 1,2 litres of water. "
     "Find the depth of the water.",
     "4 cm", ",", "."},
    {"CommaGroupedDecimalArea", L926AreaCylin3, Draws({{1, 12, 12}, {1, 20, 20}, {1, 4, 1}}),
     "Find the total surface area of a solid cylinder with a diameter of 24 cm and a height of 20 "
     "cm. [Take π = 3,14].",
     "2.411,52 cm^2", ",", "."},
    {"CommaPipe", L926VolCylin5, Draws({{1, 6, 6}, {1, 20, 20}, {1, 3, 3}, {1, 3, 2}}),
     "A metal pipe which is 200 cm long has an external diameter of 12 cm and an internal "
     "diameter of 11,4 cm. Find the volume of metal in the pipe. [Take π = 3,14].",
     "2.204,28 cm^3", ",", "."},
};

// SolidsTest is already a GoogleTest fixture, so only the parameter interface is added here;
// deriving from TestWithParam as well would bring in a second Test base and make the class
// ambiguous.
class SolidExamples : public SolidsTest, public ::testing::WithParamInterface<Example> {};

// Runs once for each row of kExamples. The expected texts are literals, so this test does not
// depend on the evaluator that SolidInvariants uses: a mistake shared by a maker and the evaluator
// can still be caught here. It also fixes the exact wording, which the evaluator reads only for
// its measures and for what is asked.
TEST_P(SolidExamples, WritesTheQuestionAndItsAnswer) {
  const Example& e = GetParam();
  // Has to come before the maker runs, because the separators go into the numbers as the texts are
  // written. The same draws 12 and 20 give "2,411.52 cm^2" in one row and "2.411,52 cm^2" in
  // another.
  UseSeparators(e.decimal, e.group);
  // The script must match the path the maker takes, not just its usual number of draws.
  // L925VolPrism4 draws a phrasing after an area of 2.9, but NearlyWholeAreaAsksTheLength, whose
  // area comes to 14, has four draws and none for the phrasing. A change to the order or the
  // bounds of a maker's draws therefore means changing its rows as well.
  ExpectWorkedExample(e.make, e.draws, e.question, e.answer);
}

// The lambda names each case after its row, as in
// Makers/SolidExamples.WritesTheQuestionAndItsAnswer/SmallestPipe, so that one row can be run with
// a filter. Without it the cases would be numbered, and adding a row in the middle would rename
// those after it.
INSTANTIATE_TEST_SUITE_P(Makers, SolidExamples, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// The triangle of three drawn sides: draws that make no proper triangle are drawn again, and the
// area is Heron's taken to two decimals.
TEST_F(SolidsTest, TriangleFromThreeSidesRedrawsAndRoundsHeronsArea) {
  // One scripted call of TriangleFromThreeSides and the triangle it must return. A row with six
  // draws has its first three refused; a row with three draws is accepted at once.
  struct Row {
    const char* name;
    Script draws;
    // The sides are expected in the order they are made, not sorted by size: the draws 10, 6, 2
    // must come back as 10, 6, 8.
    int a, b, c;
    // The area after rounding to two decimals, written as the shortest literal of that value: 2.9
    // stands for 2.90.
    double area;
  };
  // The third side is the smaller of the first two plus the third draw. Draws 1, 2, 2 make sides
  // 1, 2, 3, which are flat because 1 + 2 = 3, so they are refused and 1, 3, 2 give 1, 3, 3. Draws
  // 1, 10, 2 make 1, 10, 3, which cannot close since 1 + 3 < 10; then 10, 10, 4 give 10, 10, 14.
  const Row rows[] = {
      {"FlatThenIsosceles",
       Draws({{1, 10, 1}, {2, 10, 2}, {2, 8, 2}, {1, 10, 1}, {2, 10, 3}, {2, 8, 2}}), 1, 3, 3,
       1.48},
      {"TooShortThenLargest",
       Draws({{1, 10, 1}, {2, 10, 10}, {2, 8, 2}, {1, 10, 10}, {2, 10, 10}, {2, 8, 4}}), 10, 10, 14,
       49.99},
      {"ThirdSideBetweenTheOthers", Draws({{1, 10, 10}, {2, 10, 6}, {2, 8, 2}}), 10, 6, 8, 24},
      {"NearlyWholeArea", Draws({{1, 10, 4}, {2, 10, 7}, {2, 8, 4}}), 4, 7, 8, 14},
      {"OneDecimal", Draws({{1, 10, 2}, {2, 10, 3}, {2, 8, 2}}), 2, 3, 4, 2.9},
  };
  for (const Row& row : rows) {
    // The rows share one test body, so the trace is what tells in a failure message which row was
    // being checked.
    SCOPED_TRACE(row.name);
    // A new script for each row, so draws left over from one row cannot leak into the next.
    platform::ScriptedRandom source(row.draws.Draws());
    // Puts the script in the place of the random source until the end of this pass. The guard is
    // declared after the source it points to and so is destroyed before it; swapping the two lines
    // would leave the guard with a dangling pointer for a moment.
    platform::ScopedRandomSource guard(&source);
    // Made while the guard is in force, so that its draws are answered by the script.
    platform::Random random;
    const generators::Triangle t = generators::TriangleFromThreeSides(random);
    // Nothing left over shows that the function went through the whole script: had it accepted the
    // flat sides 1, 2, 3 in the first row, three draws would remain.
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_EQ(t.a, row.a);
    EXPECT_EQ(t.b, row.b);
    EXPECT_EQ(t.c, row.c);
    // EXPECT_EQ allows no tolerance for doubles, so the area must be the very value the literal
    // has, which holds only if it is rounded. Heron's formula gives about 13.998 for sides 4, 7, 8
    // and about 2.905 for 2, 3, 4, and these must arrive as 14 and 2.9.
    EXPECT_EQ(t.area, row.area);
  }
}

// Goes through the 10 x 9 x 7 = 630 possible sets of three draws and counts those taken at the
// first try. The few rows above show single refusals; the count guards the edge of the rule over
// the whole range.
TEST_F(SolidsTest, TriangleFromThreeSidesAccepts390Of630Draws) {
  int accepted = 0;
  // The loops run over the same bounds as the draws they feed: 1 to 10, 2 to 10 and 2 to 8. If a
  // bound of the function changes, the loop, the script and the expected count have to change with
  // it.
  for (int a = 1; a <= 10; ++a)
    for (int b = 2; b <= 10; ++b)
      for (int k = 2; k <= 8; ++k) {
        // One draw, then (when it is refused) a sure triangle that ends the loop.
        platform::ScriptedRandom source(
            Draws({{1, 10, a}, {2, 10, b}, {2, 8, k}, {1, 10, 3}, {2, 10, 4}, {2, 8, 2}}).Draws());
        // The source and its guard are made anew for each set of draws, so the count left at the
        // end belongs to this set alone.
        platform::ScopedRandomSource guard(&source);
        platform::Random random;
        // The triangle itself is not needed; how much of the script the call has used tells
        // whether the first set was accepted.
        generators::TriangleFromThreeSides(random);
        // The script holds six draws. An accepted set uses three and leaves three, adding 1; a
        // refused set goes on to 3, 4, 2, the triangle 3, 4, 5, and leaves none, adding 0. Without
        // that second set a refused one would make the function draw past the end of the script.
        accepted += source.Remaining() == 3;
      }
  // The exact count catches a rule that has become looser as well as one that has become stricter.
  // Letting flat triangles through, such as 1, 2, 3 from the draws 1, 2, 2, would raise it above
  // 390.
  EXPECT_EQ(accepted, 390);
}

}  // namespace
