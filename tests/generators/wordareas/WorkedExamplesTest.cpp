// Worked examples through scripted draws: each row gives a member's draws in the order it makes
// them (rejected draws included, so the redraw rules are pinned too) and the exact texts it
// must write.

#include "WordAreasFixture.h"

namespace wordareas_test {
namespace {

using namespace generators;

// One row of the table, filled by position, so the order of the fields is part of the table's
// format and a new field can only go last, with a default, unless the rows are rewritten. The text
// members are plain pointers to string literals; copying a row copies the pointers, which stay
// valid because literals live as long as the program.
struct Example {
  // Becomes the last piece of the test's name, so GoogleTest's rules apply: not empty, letters,
  // digits and underscores only, and unique across the table. That is why a name often adds the
  // case it pins to the member's short form, as with "Parm2NoBlankBeforePerimeter" for a perimeter
  // and "Parm2RejectedTriples" for an area.
  const char* name;
  // Takes and returns nothing: its input is the scoped random source and Module1::N, and its
  // result is what it leaves in the Module1 arrays.
  void (*make)();
  // Low bound, high bound and the value drawn. The closing triple picks the wording; in the Rect3
  // and Parm3 rows it can also be the multiple, so {2, 6, 3} gives "3 times" and 2 x (6.9 + 2.3) =
  // 18.4. How much is redrawn after a refusal differs by member, and a row has to follow it. Rect1
  // draws both sides again after 5 and 5, while Misc9WidthDrawnAgain repeats just the {2, 5} draw:
  // with 6-cm discs the length is 3 x 6 + 1 = 19, a width of 3 x 6 + 2 = 20 exceeds it, and 2 x 6
  // + 2 = 14 is kept.
  std::vector<std::array<int, 3>> draws;
  // The full text in UTF-8, since it may hold "π" or "°". The comparison is exact, so blanks,
  // punctuation and the closing note on pi count as much as the numbers do.
  const char* question;
  // Compared as text, not as a value: "3.5 m" and "3.50 m" would differ, and so would ".32 m" and
  // "0.32 m". The Circle2 row pins the form without a leading zero, where 1 / 3.142 = 0.3182... is
  // written ".32 m". Answers of two parts are joined by "; " in the order the question asks for
  // them.
  const char* answer;
  // The default lets the point-decimal rows leave this field out. Several comma rows reuse the
  // draws of an earlier row so that the separators alone change the text: the draws of
  // Misc4SmallRadius give ".96 cm; 2.87 cm^2" there and ",96 cm; 2,87 cm^2" here. The expected
  // texts keep the point in "π = 3.14" in both settings.
  bool comma = false;  // "," as decimal and "." as group separator
};

// GoogleTest prints a test's parameter through this operator when it lists or reports a test;
// without it the report would show the raw bytes of the struct. It is found by argument-dependent
// lookup, so it has to stay in the same namespace as Example.
std::ostream& operator<<(std::ostream& os, const Example& e) { return os << e.name; }

// Hands out the table by reference to a function-local static, which is built on the first call.
// This keeps it independent of the order in which globals of different source files are
// initialised, and the reference stays valid until the program ends.
const std::vector<Example>& Examples() {
  // Some rows pin where rounding happens. Trap1 has a height of 2 and overhangs of 1 and 1, so
  // each leg is the root of 5, printed 2.2; its perimeter adds the printed sides, 3 + 5 + 2.2 +
  // 2.2 = 12.4, where unrounded legs would give 12.5. Circle4 goes the other way: 9 / 3.14 / 2 =
  // 1.433 gives 1.43, while halving the rounded diameter 2.87 would give 1.44. Likewise
  // AreaCircle2 finds a diameter of 11.994, written 11.99, not twice the rounded radius 6.
  // Changing the rounding order in a member breaks these rows first.
  static const std::vector<Example> examples = {
      // Perimeters of squares and rectangles.
      {"Squares1",
       L922PerimeterSquares1,
       {{1, 25, 7}, {1, 5, 1}},
       "Find the perimeter of a square of side 7 cm.",
       "28 cm"},
      {"Squares2OneDecimal",
       L922PerimeterSquares2,
       {{30, 200, 37}, {1, 5, 2}},
       "The side of a square is 3.7 cm long. Find its perimeter.",
       "14.8 cm"},
      {"Squares2WholePerimeter",
       L922PerimeterSquares2,
       {{30, 200, 35}, {1, 5, 3}},
       "The perimeter of a square piece of land is 14 m. Find the length of its side.",
       "3.5 m"},
      {"Rect1SquareDrawnAgain",
       L922PerimeterRect1,
       {{2, 26, 5}, {1, 25, 5}, {2, 26, 9}, {1, 25, 4}, {1, 5, 3}},
       "The perimeter of a rectangle is 26 cm. Find its length if its breadth is 4 cm.",
       "9 cm"},
      {"Rect2",
       L922PerimeterRect2,
       {{30, 200, 75}, {20, 180, 23}, {1, 5, 2}},
       "A rectangle is 7.5 cm long and 2.3 cm wide. Find its perimeter.",
       "19.6 cm"},
      {"Rect3ProductWithoutNoise",
       L922PerimeterRect3,
       {{30, 200, 100}, {20, 180, 23}, {2, 6, 3}},
       "The length of a rectangle is 3 times its breadth. If its perimeter is 18.4 cm, find its "
       "breadth.",
       "2.3 cm"},
      {"Rect3SquareOfWire",
       L922PerimeterRect3,
       {{30, 200, 31}, {20, 180, 20}, {2, 6, 6}},
       "A piece of wire can be bent to form a square of side 2.55 cm long. It is then reshaped "
       "into a rectangle of length 3.1 cm. Find the breadth of the rectangle.",
       "2 cm"},
      // Perimeters of triangles.
      {"Triangle1",
       L922PerimeterTriangle1,
       {{3, 25, 12}, {1, 26, 7}, {1, 26, 9}, {1, 4, 1}},
       "Find the perimeter of a triangle of sides 12 cm, 7 cm and 9 cm.",
       "28 cm"},
      {"Triangle2FlatDrawnAgain",
       L922PerimeterTriangle2,
       {{30, 250, 33},
        {10, 260, 11},
        {10, 260, 22},
        {30, 250, 123},
        {10, 260, 45},
        {10, 260, 91},
        {1, 4, 3}},
       "The perimeter of a triangle is 25.9 cm. If two of its sides are 12.3 cm and 4.5cm, find "
       "its third side.",
       "9.1 cm"},
      {"Triangle2WholeSides",
       L922PerimeterTriangle2,
       {{30, 250, 30}, {10, 260, 10}, {10, 260, 21}, {1, 4, 2}},
       "A triangle has sides 3 cm, 1 cm and 2.1 cm. Find its perimeter.",
       "6.1 cm"},
      {"Triangle3Equilateral",
       L922PerimeterTriangle3,
       {{1, 2, 1}, {30, 250, 84}, {1, 3, 2}},
       "Each side of an equilateral triangle is 8.4 cm. Find its perimeter.",
       "25.2 cm"},
      {"Triangle3IsoscelesAfterFlatAndEquilateral",
       L922PerimeterTriangle3,
       {{1, 2, 2},
        {30, 250, 55},
        {30, 250, 110},
        {30, 250, 60},
        {30, 250, 60},
        {30, 250, 75},
        {30, 250, 40},
        {1, 5, 1}},
       "Find the perimeter of an isosceles triangle which has a base of 4 cm and equal sides of "
       "7.5 cm each.",
       "19 cm"},
      {"Triangle3Isoceles",
       L922PerimeterTriangle3,
       {{1, 2, 2}, {30, 250, 40}, {30, 250, 79}, {1, 5, 5}},
       "ABC is an isoceles triangle in which AB = AC. BC = 7.9 cm and its perimeter is 15.9 cm. "
       "Find the length of AB.",
       "4 cm"},
      // Perimeters of parallelograms and trapeziums.
      {"Parm1",
       L922PerimeterParm1,
       {{2, 26, 26}, {1, 25, 25}, {1, 5, 1}},
       "Find the perimeter of a parallelogram with adjacent sides of 26 cm and 25 cm.",
       "102 cm"},
      {"Parm2NoBlankBeforePerimeter",
       L922PerimeterParm2,
       {{30, 200, 123}, {20, 180, 74}, {1, 5, 4}},
       "Find the side of a parallelogram adjacent to the side with a length of 12.3 cm, if the "
       "perimeter of the parallelogram is39.4 cm.",
       "7.4 cm"},
      {"Parm3Times",
       L922PerimeterParm3,
       {{30, 200, 100}, {20, 180, 23}, {2, 6, 3}},
       "The longer side of a parallelogram is 3 times its shorter side. If its perimeter is 18.4 "
       "cm, find its shorter side.",
       "2.3 cm"},
      {"Parm3Dimensions",
       L922PerimeterParm3,
       {{30, 200, 200}, {20, 180, 180}, {2, 6, 5}},
       "The perimeter of a parallelogram is 216 cm and its longer side is 5 times its shorter "
       "side. Find the dimensions of the parallelogram.",
       "90 cm by 18 cm"},
      {"Parm3Rhombus",
       L922PerimeterParm3,
       {{30, 200, 123}, {20, 180, 74}, {2, 6, 6}},
       "A piece of wire can be bent to form a rhombus of side 9.85 cm long. It is then reshaped "
       "into a parallelogram with a longer side of 12.3 cm. Find the shorter side.",
       "7.4 cm"},
      {"Trap1PerimeterOfPrintedSides",
       L922PerimeterTrap1,
       {{3, 10, 3}, {2, 9, 2}, {1, 8, 1}, {1, 8, 1}, {1, 5, 4}},
       "The perimeter of a trapezium is 12.4 cm and three of its sides are 2.2 cm, 5 cm and 2.2 "
       "cm. Find the length of its fourth side.",
       "3 cm"},
      {"Trap2LargestLegRoundsWhole",
       L922PerimeterTrap2,
       {{3, 10, 10}, {2, 9, 9}, {1, 8, 8}, {1, 4, 1}},
       "ABCD is a trapezium in which AB = CD = 12 cm, BC = 26 cm, and DA = 10 cm. Find its "
       "perimeter.",
       "60 cm"},
      // Circumferences.
      {"Circle1HalfRadius",
       L922PerimeterCircle1,
       {{1, 25, 1}, {1, 4, 2}},
       "The radius of a circle is 0.5 cm. Find its circumference. [Take π = 3.14].",
       "3.14 cm"},
      {"Circle3OwnWording",
       L922PerimeterCircle3,
       {{24, 200, 24}, {1, 4, 2}},
       "The radius of a circle is 12 mm. Calculate its circumference. [Take π = 3.14].",
       "75.36 mm"},
      {"Circle5FirstMillimetres",
       L922PerimeterCircle5,
       {{7, 280, 8}, {7, 280, 35}, {1, 4, 1}},
       "Find the circumference of a circle with a diameter of 35 mm. [Take π = 22/7].",
       "110 mm"},
      {"Circle2NoLeadingZero",
       L922PerimeterCircle2,
       {{1, 30, 1}, {1, 4, 2}},
       "The circumference of a circle is 1 m. Find its diameter. [Take π = 3.142].",
       ".32 m"},
      {"Circle4RadiusFromUnroundedDiameter",
       L922PerimeterCircle4,
       {{6, 50, 9}, {1, 4, 3}},
       "The circumference of a circle is 9 cm. Find its radius. [Take π = 3.14].",
       "1.43 cm"},
      {"Circle6",
       L922PerimeterCircle6,
       {{11, 660, 100}, {11, 660, 88}, {1, 4, 4}},
       "Find the radius of a circle of circumference 88 cm. [Take π = 22/7].",
       "14 cm"},
      {"Circle7EqualCirclesDrawnAgain",
       L922PerimeterCircle7,
       {{2, 25, 5}, {2, 25, 5}, {2, 25, 4}, {2, 25, 7}, {1, 4, 3}},
       "The diameter of one wire circle is 4 cm and the radius of another is 3.5 cm. The circles "
       "are cut and made into another circle. Find the diameter of the new circle.",
       "11 cm"},
      {"Circle7Longest",
       L922PerimeterCircle7,
       {{2, 25, 24}, {2, 25, 25}, {1, 4, 2}},
       "Two circles are made of wire. Their diameters 24 cm and 25 cm respectively. They are cut "
       "and joined to form a new circle. Find its circumference of the new circle. [Take π = "
       "3.14].",
       "153.86 cm"},
      // Areas of squares and rectangles.
      {"AreaSquares1",
       L923AreaSquares1,
       {{1, 20, 1}, {1, 4, 3}},
       "A square has an area of 1 cm^2. Find the length of its side.",
       "1 cm"},
      {"AreaSquares2Grouped",
       L923AreaSquares2,
       {{1, 15, 15}, {1, 4, 3}},
       "A square has an area of 22,500 mm^2. Find the length of its side.",
       "150 mm"},
      {"AreaSquares2InSquareCentimetres",
       L923AreaSquares2,
       {{1, 15, 15}, {1, 4, 1}},
       "What is the area of a square of side 150 mm? Give your answer in cm^2.",
       "225 cm^2"},
      {"AreaRect2",
       L923AreaRect2,
       {{30, 250, 30}, {2, 24, 5}, {30, 250, 241}, {2, 24, 24}, {1, 4, 1}},
       "Find the area of a rectangle of length 24.1 m and breadth 24 m.",
       "578.4 m^2"},
      {"AreaRect3AtThreshold",
       L923AreaRect3,
       {{1, 15, 5}, {5, 26, 10}, {1, 4, 1}},
       "Find the area, in cm^2, of a rectangle of length 50 mm and breadth 10 mm.",
       "5 cm^2"},
      {"AreaRect3BelowSecondThreshold",
       L923AreaRect3,
       {{1, 15, 3}, {5, 26, 17}, {1, 4, 2}},
       "A rectangle is 30 mm long and 17 mm wide. What is its area?",
       "510 mm^2"},
      {"AreaRect3AboveFirstThreshold",
       L923AreaRect3,
       {{1, 15, 3}, {5, 26, 17}, {1, 4, 1}},
       "Find the area, in cm^2, of a rectangle of length 30 mm and breadth 17 mm.",
       "5.1 cm^2"},
      // Areas of triangles.
      {"Triangles1Half",
       L923AreaTriangles1,
       {{3, 25, 3}, {2, 26, 3}, {1, 6, 3}},
       "The area of a triangle is 4.5 cm^2. Given that its base is 3 cm, find its height.",
       "3 cm"},
      {"Triangles1Base",
       L923AreaTriangles1,
       {{3, 25, 12}, {2, 26, 7}, {1, 6, 6}},
       "The height of a triangle is 12 cm and its area is 42 cm^2. Find the length of its base.",
       "7 cm"},
      {"Triangles2",
       L923AreaTriangles2,
       {{2, 20, 2}, {2, 20, 3}, {1, 4, 1}},
       "ABC is a right-angled triangle in which AB = 2 cm, BC = 3 cm, AC = 3.6 cm and angle B = "
       "90°. Find the area of triangle ABC.",
       "3 cm^2"},
      {"Triangles2EqualLegsDrawnAgain",
       L923AreaTriangles2,
       {{2, 20, 7}, {2, 20, 7}, {2, 20, 5}, {2, 20, 12}, {1, 4, 4}},
       "In triangle ABC, angle C = 90°. AB = 13 cm and BC = 12 cm. If its area is 30 cm^2, find "
       "the length of AC.",
       "5 cm"},
      {"Triangles3",
       L923AreaTriangles3,
       {{1, 20, 5}, {1, 5, 2}},
       "In triangle PQR, PQ = PR = 5 cm. QR = 7.1 cm and angle P is a right angle. Find the area "
       "of the triangle.",
       "12.5 cm^2"},
      {"Triangles3HalfWithoutLeadingZero",
       L923AreaTriangles3,
       {{1, 20, 1}, {1, 5, 3}},
       "The area of triangle XYZ is .5 cm^2. Given that XY = YZ and angle Y = 90°, find XY.",
       "1 cm"},
      {"Triangles3Row4",
       L923AreaTriangles3,
       {{1, 20, 5}, {1, 5, 4}},
       "In triangle ABC, angle C = 90° and AB = 7.1 cm. Given that AC = BC and its area is 12.5 "
       "cm^2, find the length of AC.",
       "5 cm"},
      {"Triangles3HypotenuseRoundsWhole",
       L923AreaTriangles3,
       {{1, 20, 12}, {1, 5, 5}},
       "In triangle RST, RS = 17 cm, ST = 12 cm, RT = 12 cm and angle T is a right angle. Find "
       "the area of triangle RST.",
       "72 cm^2"},
      // Areas of parallelograms and trapeziums.
      {"Parm2RejectedTriples",
       L923AreaParm2,
       {{2, 26, 10},
        {2, 20, 8},
        {2, 20, 4},
        {2, 26, 10},
        {2, 20, 8},
        {2, 20, 7},
        {2, 26, 6},
        {2, 20, 5},
        {2, 20, 4},
        {1, 5, 3}},
       "ABCD is a parallelogram in which AB is parallel to DC. AH is the perpendicular from A to "
       "BC and AK is the perpendicular from A to CD. Given that the area of ABCD = 24 cm^2, AH = "
       "4 cm and AK = 4.8 cm, find the dimensions of the parallelogram.",
       "6 cm; 5 cm"},
      {"Parm2WholeHeight",
       L923AreaParm2,
       {{2, 26, 16}, {2, 20, 12}, {2, 20, 9}, {1, 5, 2}},
       "PQRS is a parallelogram in which PQ = 12 cm and PS = 16 cm. PX is the perpendicular from "
       "P to QR and PY is the perpendicular from P to RS. If PY = 12 cm, find PX.",
       "9 cm"},
      {"AreaTrap1Half",
       L923AreaTrap1,
       {{3, 10, 3}, {2, 9, 3}, {1, 8, 1}, {1, 8, 2}, {1, 6, 1}},
       "The two parallel sides of a trapezium are 3 cm and 6 cm respectively. If the "
       "perpendicular distance between the parallel sides is 3 cm, find the area of the "
       "trapezium.",
       "13.5 cm^2"},
      {"AreaTrap1Slant",
       L923AreaTrap1,
       {{3, 10, 3}, {2, 9, 2}, {1, 8, 1}, {1, 8, 1}, {1, 6, 3}},
       "PQRS is a trapezium in which PS is parallel to QR. The distance between the parallel "
       "sides is 2 cm. Given that PQ = 2.2 cm, QR = 5 cm and PS = 3 cm, find the area of the "
       "trapezium.",
       "8 cm^2"},
      {"AreaTrap2Largest",
       L923AreaTrap2,
       {{3, 10, 10}, {2, 9, 9}, {1, 8, 8}, {1, 6, 6}},
       "RSTU is a trapezium in which angle S and angle T are right angles. Given that RS = 10 cm, "
       "ST = 9 cm, TU = 18 cm and UR = 12 cm, find its area.",
       "126 cm^2"},
      // Areas of circles.
      {"AreaCircle1Whole",
       L923AreaCircle1,
       {{1, 12, 10}, {1, 4, 2}},
       "The radius of a circle is 10 cm. Find its area. [Take π = 3.14].",
       "314 cm^2"},
      {"AreaCircle1TrailingZero",
       L923AreaCircle1,
       {{1, 12, 5}, {1, 4, 4}},
       "Find the area of a circle with a radius of 5 cm. [Take π = 3.14].",
       "78.5 cm^2"},
      {"AreaCircle2DiameterRoundedByItself",
       L923AreaCircle2,
       {{1, 300, 113}, {1, 4, 1}},
       "A circle has an area of 113 cm^2. Find its diameter. [Take π = 3.142].",
       "11.99 cm"},
      {"AreaCircle2SmallRadius",
       L923AreaCircle2,
       {{1, 300, 1}, {1, 4, 3}},
       "The area of a circle is 1 cm^2. Find its radius. [Take π = 3.142].",
       ".56 cm"},
      {"AreaCircle3TheIssuesExample",
       L923AreaCircle3,
       {{1, 10, 2}, {1, 4, 3}},
       "The radius of a circle is 14 cm. Find its area. [Take π = 22/7].",
       "616 cm^2"},
      {"AreaCircle3Largest",
       L923AreaCircle3,
       {{1, 10, 10}, {1, 4, 2}},
       "The diameter of a circle is 140 mm. Find its area. [Take π = 22/7].",
       "15,400 mm^2"},
      {"AreaCircle4",
       L923AreaCircle4,
       {{1, 8, 3}, {1, 4, 3}},
       "The area of a circle is 1,386 mm^2. Find its diameter. [Take π = 22/7].",
       "42 mm"},
      {"AreaCircle5LeadingZero",
       L923AreaCircle5,
       {{1, 13, 1}, {1, 4, 1}},
       "Find the area of a circle with a radius of 0.7 cm. [Take π = 22/7].",
       "1.54 cm^2"},
      {"AreaCircle5Tenths",
       L923AreaCircle5,
       {{1, 13, 3}, {1, 4, 2}},
       "The diameter of a circle is 4.2 cm. Find its area. [Take π = 22/7].",
       "13.86 cm^2"},
      // Areas with perimeters.
      {"Misc2Smallest",
       L923AreaMisc2,
       {{2, 26, 2}, {1, 25, 1}, {1, 8, 1}},
       "The area of a rectangle of length 2 cm, is 2 cm^2. Find its breadth and perimeter.",
       "1 cm; 6 cm"},
      {"Misc3Largest",
       L923AreaMisc3,
       {{1, 25, 25}, {1, 5, 5}},
       "A square has an area of 625 cm^2. Find its length and perimeter.",
       "25 cm; 100 cm"},
      {"Misc3Smallest",
       L923AreaMisc3,
       {{1, 25, 1}, {1, 5, 2}},
       "The side of a square is 1 cm long. Find its perimeter and area.",
       "4 cm; 1 cm^2"},
      {"Misc6PerimeterOfPrintedSides",
       L923AreaMisc6,
       {{3, 10, 3}, {2, 9, 2}, {1, 8, 1}, {1, 6, 1}},
       "In a trapezium ABCD, the parallel sides AD = 3 cm and BC = 4 cm. AB = 2 cm and is "
       "perpendicular to BC. CD = 2.2 cm. Find perimeter and area of ABCD.",
       "11.2 cm; 7 cm^2"},
      {"Misc6AreaFirst",
       L923AreaMisc6,
       {{3, 10, 3}, {2, 9, 2}, {1, 8, 1}, {1, 6, 6}},
       "RSTU is a trapezium in which angle S and angle T are right angles. Given that RS = 3 cm, "
       "ST = 2 cm, TU = 4 cm and UR = 2.2 cm, find its area and perimeter.",
       "7 cm^2; 11.2 cm"},
      {"Misc6HeightAndPerimeter",
       L923AreaMisc6,
       {{3, 10, 3}, {2, 9, 3}, {1, 8, 1}, {1, 6, 3}},
       "The area of a trapezium WXYZ is 10.5 cm^2 and WX = 3.2 cm. Its two parallel sides XY = 4 "
       "cm and WZ = 3 cm. If angle Y is a right angle, find YZ and the perimeter.",
       "3 cm; 13.2 cm"},
      {"Misc4SmallRadius",
       L923AreaMisc4,
       {{6, 50, 6}, {1, 5, 2}},
       "The circumference of a circle is 6 cm. Find its radius and area. [Take π = 3.14].",
       ".96 cm; 2.87 cm^2"},
      {"Misc4AreaGiven",
       L923AreaMisc4,
       {{6, 50, 22}, {1, 5, 4}},
       "Find the radius and circumference of a circle of area 38.54 cm^2. [Take π = 3.14].",
       "3.5 cm; 22 cm"},
      {"Misc5OddMultipleDrawnAgain",
       L923AreaMisc5,
       {{11, 132, 11}, {11, 132, 132}, {1, 6, 1}},
       "A circle has a circumference of 132 cm. Find its diameter and area. [Take π = 22/7].",
       "42 cm; 1,386 cm^2"},
      {"Misc5AreaGiven",
       L923AreaMisc5,
       {{11, 132, 22}, {1, 6, 2}},
       "The area of a circle is 38.5 cm^2. Find its diameter and circumference. [Take π = 22/7].",
       "7 cm; 22 cm"},
      // Tiles and paths.
      {"Misc1Floor",
       L923AreaMisc1,
       {{1, 4, 2}, {10, 60, 24}, {10, 60, 16}, {1, 4, 3}},
       "A floor 4.8 m long and 3.2 m wide is to be tiled with 20-cm square tiles. Find the number "
       "of tiles needed.",
       "384"},
      {"Misc1HundredCentimetres",
       L923AreaMisc1,
       {{1, 4, 1}, {10, 80, 10}, {10, 80, 10}, {10, 80, 55}, {10, 80, 10}, {1, 4, 1}},
       "Find the number of 10-cm square tiles required to cover an area 5.5 m by 100 cm.",
       "550"},
      {"Misc1Most",
       L923AreaMisc1,
       {{1, 4, 1}, {10, 80, 80}, {10, 80, 79}, {1, 4, 4}},
       "How many tiles, each 10 cm by 10 cm square are required to cover an area 8 m long by 7.9 "
       "m wide?",
       "6,320"},
      {"Misc7",
       L923AreaMisc7,
       {{8, 50, 20}, {5, 30, 12}, {1, 6, 2}, {1, 4, 1}},
       "Find the area of a path 1 m wide, around the four sides of a rectangular field 20 m by "
       "12 m.",
       "68 m^2"},
      {"Misc7NarrowField",
       L923AreaMisc7,
       {{8, 50, 30}, {5, 30, 5}, {8, 50, 8}, {5, 30, 5}, {1, 6, 2}, {1, 6, 1}, {1, 4, 2}},
       "A rectangular field is 8 m long and 5 m wide. It is surrounded by a path 0.5 m wide. Find "
       "the area of the path.",
       "14 m^2"},
      // Semicircles, discs and rings.
      {"Misc8",
       L923AreaMisc8,
       {{7, 42, 8}, {7, 42, 14}, {1, 4, 1}},
       "Find the perimeter and area of a cardboard in the form of a semi-circle with a diameter "
       "of 14 cm. [Take π = 22/7].",
       "36 cm; 77 cm^2"},
      {"Misc8AreaFirst",
       L923AreaMisc8,
       {{7, 42, 7}, {1, 4, 2}},
       "The radius of a semi-circular glass pane is 3.5 cm. Find its area and perimeter. [Take π "
       "= 22/7].",
       "19.25 cm^2; 18 cm"},
      {"Misc9Count",
       L923AreaMisc9,
       {{1, 8, 3}, {1, 2, 2}, {3, 10, 5}, {1, 2, 1}, {2, 5, 3}, {1, 4, 1}},
       "From a sheet of cardboard, 32 cm by 19 cm, the maximum number of 6-cm diameter discs are "
       "cut. Find the number of discs.",
       "15"},
      {"Misc9Wasted",
       L923AreaMisc9,
       {{1, 8, 3}, {1, 2, 2}, {3, 10, 5}, {1, 2, 1}, {2, 5, 3}, {1, 4, 2}},
       "The maximum number of discs, each of radius 3 cm are cut from a cardboard 32 cm by 19 "
       "cm. Find the area of cardboard wasted. [Take π = 3.14].",
       "184.1 cm^2"},
      {"Misc9WidthDrawnAgain",
       L923AreaMisc9,
       {{1, 8, 3}, {1, 2, 1}, {3, 10, 3}, {1, 2, 2}, {2, 5, 3}, {2, 5, 2}, {1, 4, 1}},
       "From a sheet of cardboard, 19 cm by 14 cm, the maximum number of 6-cm diameter discs are "
       "cut. Find the number of discs.",
       "6"},
      {"Misc9Smallest",
       L923AreaMisc9,
       {{1, 8, 1}, {1, 2, 2}, {1, 2, 1}, {3, 10, 3}, {1, 2, 1}, {2, 5, 2}, {1, 4, 4}},
       "Find the area of a sheet of cardboard 7 cm by 5 cm that is left, after cutting out as "
       "many 2-cm diameter discs as possible. [Take π = 3.14].",
       "16.16 cm^2"},
      {"Misc9Largest",
       L923AreaMisc9,
       {{1, 8, 8}, {1, 2, 2}, {3, 10, 10}, {1, 2, 2}, {2, 5, 5}, {1, 4, 3}},
       "As many as possible discs of diameter 16 cm are punched from a sheet of metal 162 cm by "
       "82 cm. Find the area of metal wasted. [Take π = 3.14].",
       "3,236 cm^2"},
      {"Misc10",
       L923AreaMisc10,
       {{1, 12, 1}, {2, 14, 9}, {1, 4, 3}},
       "Two concentric circles have radii of 1 cm and 9 cm. Find the area between them. [Take π "
       "= 3.14].",
       "251.2 cm^2"},
      // With a comma as decimal separator and a point grouping thousands.
      {"CommaSquares2",
       L922PerimeterSquares2,
       {{30, 200, 37}, {1, 5, 2}},
       "The side of a square is 3,7 cm long. Find its perimeter.",
       "14,8 cm",
       true},
      {"CommaTrap1",
       L922PerimeterTrap1,
       {{3, 10, 3}, {2, 9, 2}, {1, 8, 1}, {1, 8, 1}, {1, 5, 4}},
       "The perimeter of a trapezium is 12,4 cm and three of its sides are 2,2 cm, 5 cm and 2,2 "
       "cm. Find the length of its fourth side.",
       "3 cm",
       true},
      {"CommaAreaCircle3",
       L923AreaCircle3,
       {{1, 10, 3}, {1, 4, 1}},
       "Find the area of a circle with a radius of 21 mm. [Take π = 22/7].",
       "1.386 mm^2",
       true},
      {"CommaAreaCircle2",
       L923AreaCircle2,
       {{1, 300, 1}, {1, 4, 4}},
       "Find the radius of a circle of area 1 cm^2. [Take π = 3.142].",
       ",56 cm",
       true},
      {"CommaMisc4",
       L923AreaMisc4,
       {{6, 50, 6}, {1, 5, 2}},
       "The circumference of a circle is 6 cm. Find its radius and area. [Take π = 3.14].",
       ",96 cm; 2,87 cm^2",
       true},
      {"CommaMisc6",
       L923AreaMisc6,
       {{3, 10, 3}, {2, 9, 2}, {1, 8, 1}, {1, 6, 1}},
       "In a trapezium ABCD, the parallel sides AD = 3 cm and BC = 4 cm. AB = 2 cm and is "
       "perpendicular to BC. CD = 2,2 cm. Find perimeter and area of ABCD.",
       "11,2 cm; 7 cm^2",
       true},
  };
  return examples;
}

// Joins the shared fixture to GoogleTest's parameter support. WithParamInterface is used rather
// than TestWithParam because WordAreasTest already brings in the testing::Test base, and a second
// copy of it would make the class ambiguous.
class WorkedExample : public WordAreasTest, public ::testing::WithParamInterface<Example> {};

// Replays one row: set the separators, load the script, install it as the random source, choose
// the slot, call the member, then compare what it left in Module1. The setup has to be complete
// before the call, because the member reads the source, the slot and the separators while it runs.
// Each row is a test of its own with a fresh fixture object, so a failing row does not keep the
// others from running.
TEST_P(WorkedExample, WritesTheQuestionAndTheAnswer) {
  const Example& e = GetParam();
  // Separators takes the decimal sign first and the group sign second; swapped, they would
  // describe the point setting again. The other rows rely on the separators the fixture starts
  // with. Under this setting 22/7 x 21 x 21 = 1386 is expected as "1.386 mm^2", with the point
  // grouping thousands.
  if (e.comma) UseSeparators(Separators{",", "."});
  Script script;
  // Appended in the row's order, because the script is consumed in sequence and carries the bounds
  // as well as the value: a member that asks for 1 to 4 where the row says 7 to 280 does not get a
  // number.
  for (const auto& d : e.draws) script.Range(d[0], d[1], d[2]);
  // Declared before the scoped object that points at it, so it is destroyed after it; the other
  // order would leave the installed pointer dangling at the end of the test.
  platform::ScriptedRandom source(script.Draws());
  // Makes the script the source the members draw from for as long as this object lives, so it has
  // to exist before the member is called and must have a name: an unnamed temporary would be gone
  // by the next statement.
  platform::ScopedRandomSource scoped(&source);
  // N is the slot the member fills, and the checks below read index 3 to match. A slot with
  // neighbours on both sides is chosen so that a write to 2 or 4 can be noticed; changing it means
  // changing the indexes below too.
  Module1::N = 3;
  // The member loops by itself over refused numbers, so one call uses up the whole row. If it
  // refuses or accepts a draw differently from the row, its next request usually has other bounds
  // than the script, which surfaces as a std::logic_error; nothing catches it here, so GoogleTest
  // reports the row as failed. In Circle5FirstMillimetres, accepting 8 would lead to a request for
  // 1 to 4 where {7, 280, 35} is next.
  e.make();
  // The literal is decoded explicitly because QString holds UTF-16: "π" is two bytes in the source
  // text but one character in the question, and read as Latin-1 it would turn into two wrong
  // characters.
  EXPECT_EQ(Module1::Q[3], QString::fromUtf8(e.question));
  // Taken from the same slot as the question. The order of the parts is checked too: the same
  // trapezium gives "11.2 cm; 7 cm^2" in Misc6PerimeterOfPrintedSides and "7 cm^2; 11.2 cm" in
  // Misc6AreaFirst.
  EXPECT_EQ(Module1::Ans1[3], QString::fromUtf8(e.answer));
  // Catches the case the text comparison cannot: a member that reaches the right texts with fewer
  // draws than the row lists. Without this check, leftover triples at the end of a row would pass
  // unnoticed.
  EXPECT_EQ(source.Remaining(), 0u) << "every scripted draw is made";
  // A member writes its own slot and nothing else.
  EXPECT_TRUE(Module1::Q[2].isEmpty() && Module1::Q[4].isEmpty());
  // Looks at the member's own slot, unlike the check on the neighbours above: writing a question
  // must leave its QHeight1 entry at 0 for the rows of this table.
  EXPECT_EQ(Module1::QHeight1[3], 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, WorkedExample, ::testing::ValuesIn(Examples()),
                         [](const ::testing::TestParamInfo<Example>& info) {
                           // Replaces GoogleTest's default suffixes, the positions 0, 1, 2 and so
                           // on, which would shift whenever a row is inserted. A name that is
                           // repeated or holds a blank or a hyphen stops the test program at
                           // registration, before any test runs.
                           return std::string(info.param.name);
                         });

// Measures the text that the Circle7Longest row spells out. The length is in characters, while the
// limit of 244 in ConventionFaults is in bytes of UTF-8; with its one "π", a two-byte character,
// this question takes 181 bytes and stays under it.
TEST_F(WordAreasTest, TheLongestCircumferenceQuestionHas180Characters) {
  // 24 and 25 are the two largest different values in the range 2 to 25. They must differ, because
  // this member draws both diameters again when they are equal, as Circle7EqualCirclesDrawnAgain
  // shows with 5 and 5; the next request would then meet the phrasing's bounds. The last draw
  // selects the second wording.
  platform::ScriptedRandom source(Draws({{2, 25, 24}, {2, 25, 25}, {1, 4, 2}}).Draws());
  platform::ScopedRandomSource scoped(&source);
  // Only the length of one question matters here, so the first slot will do; the index read below
  // has to be the same number.
  Module1::N = 1;
  L922PerimeterCircle7();
  // QString::size() counts UTF-16 units, so "π" counts as one. Rewording this template, even by a
  // single blank, changes the number and also breaks the Circle7Longest row, so the two are to be
  // updated together.
  EXPECT_EQ(Module1::Q[1].size(), 180);
}

}  // namespace
}  // namespace wordareas_test
