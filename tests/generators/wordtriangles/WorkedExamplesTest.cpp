// The worked examples of the members, each made from scripted draws: the draws are listed in the
// order the member takes them (refused draws included, the phrasing last), and the texts are
// exactly what the teacher sees. A question left empty is not compared.

#include "TrianglesFixture.h"

namespace {

using namespace generators;
using namespace triangles_test;

using Example = WorkedExample;

// Each row holds a label, the member that makes the sum, the scripted draws, then the expected
// question and answer. A draw is written as lowest value, highest value and the value handed back,
// so {1, 12, 3} stands for a draw from 1 to 12 that gives 3. When a member refuses its numbers it
// draws the whole set again, not just the bad one. The leg row shows this: hypotenuse 4 with leg 4
// leaves no triangle, so both are redrawn as 5 and 4, and the answer is the root of 25 - 16, 3 cm.
const std::vector<Example>& Examples() {
  // Being static, the table is built once, at the first call, and lives until the program ends.
  // Drawn values are not always in the unit of the text, so check the member before adding a row.
  // A ladder drawn as 25 from {15, 50} is 2.5 m and an angle drawn as 450 from {90, 810} is 45°,
  // both tenths, while the kite's 30 from {30, 81} is already whole degrees. One member cuts
  // instead of dividing exactly: a ladder drawn as 29 becomes 2 m, and 2 sin 50° gives 1.532 m.
  static const std::vector<Example> examples = {
      // Topic 30, Easy.
      {"hypotenuse of 3 and 4 is whole", L930Easy1, Draws({{1, 12, 3}, {1, 12, 4}, {1, 3, 1}}),
       "ABC is a triangle in which angle A = 90°. AB = 3 cm and AC = 4 cm. Find BC.", "5 cm"},
      {"hypotenuse of 1 and 5 drops its zero", L930Easy1,
       Draws({{1, 12, 1}, {1, 12, 5}, {1, 3, 2}}),
       "In triangle PQR, angle Q is a right angle. Given that PQ = 1 cm and QR = 5 cm, find PR.",
       "5.1 cm"},
      {"largest hypotenuse", L930Easy1, Draws({{1, 12, 12}, {1, 12, 12}, {1, 3, 3}}),
       "XYZ is a triangle. Given that angle Z = 90°, XZ = 12 cm and YZ = 12 cm, find the length of "
       "XY.",
       "16.97 cm"},
      {"leg after a leg as long as the hypotenuse", L930Easy2,
       Draws({{2, 17, 4}, {1, 12, 4}, {2, 17, 5}, {1, 12, 4}, {1, 3, 3}}),
       "XYZ is a right-angled triangle. Given that XZ = 4 cm, XY = 5 cm and angle Z = 90°, find "
       "the length of YZ.",
       "3 cm"},
      {"smallest leg", L930Easy2, Draws({{2, 17, 2}, {1, 12, 1}, {1, 3, 2}}),
       "In triangle RST, angle S is a right angle. Given that ST = 1 cm and TR = 2 cm, find RS.",
       "1.73 cm"},

      // Topic 30, Average.
      {"rectangle diagonal, fourth phrasing", L930Average1,
       Draws({{2, 13, 5}, {1, 12, 1}, {1, 4, 4}}),
       "PQRS is a rectangle of length 5 cm and breadth 1 cm. Find the length of PR.", "5.1 cm"},
      {"rectangle diagonal after a breadth longer than the length", L930Average1,
       Draws({{2, 13, 3}, {1, 12, 4}, {2, 13, 4}, {1, 12, 3}, {1, 4, 3}}),
       "A rectangle is 4 cm by 3 cm. Find the length of its diagonal.", "5 cm"},
      {"length after a length shorter than the breadth", L930Average2,
       Draws({{2, 17, 5}, {1, 12, 4}, {2, 17, 5}, {1, 12, 3}, {1, 3, 1}}),
       "ABCD is a rectangle. BC = 3 cm and AC = 5 cm. Find AB.", "4 cm"},
      {"breadth after a breadth longer than the length", L930Average3,
       Draws({{2, 17, 5}, {1, 12, 3}, {2, 17, 5}, {1, 12, 4}, {1, 3, 3}}),
       "The diagonal of a rectangle is 5 cm. Given that the length of the rectangle is 4 cm, find "
       "its breadth.",
       "3 cm"},
      {"square diagonal", L930Average4, Draws({{1, 20, 1}, {1, 4, 3}}),
       "Find the length of the diagonal of a square of side 1 cm.", "1.41 cm"},
      {"equilateral height", L930Average5, Draws({{2, 17, 17}, {1, 3, 2}}),
       "The length of the side of an equilateral triangle is 17 cm. Find the height of the "
       "triangle.",
       "14.72 cm"},
      {"isosceles height after an equilateral and a flat triangle", L930Average6,
       Draws({{2, 15, 5}, {2, 15, 5}, {2, 15, 5}, {2, 15, 10}, {2, 15, 5}, {2, 15, 6}, {1, 3, 1}}),
       "ABC is an isosceles triangle in which AB = AC = 5 cm and BC = 6 cm. Find AD, the "
       "perpendicular from A to BC.",
       "4 cm"},
      {"isosceles height, base first", L930Average6, Draws({{2, 15, 5}, {2, 15, 8}, {1, 3, 2}}),
       "The base of an isosceles triangle is 8 cm and its equal sides are each 5 cm. Find the "
       "height of the triangle.",
       "3 cm"},
      {"isosceles base is doubled", L930Average7, Draws({{3, 15, 5}, {2, 14, 3}, {1, 3, 3}}),
       "In an isosceles triangle PQR, PQ = PR = 5 cm. Find its base QR, given that its height is 3 "
       "cm.",
       "8 cm"},
      {"three-phrasing diagonal shares a text", L930Average8,
       Draws({{2, 17, 4}, {1, 12, 3}, {1, 3, 2}}),
       "The length of a rectangle is 4 cm and its breadth is 3 cm. Find the diagonal of the "
       "rectangle.",
       "5 cm"},

      // Topic 30, Challenging.
      {"square side", L930Challenge1, Draws({{2, 20, 20}, {1, 4, 1}}),
       "ABCD is a square in which AC = 20 cm. Find AB.", "14.14 cm"},
      {"equilateral side", L930Challenge2, Draws({{2, 17, 2}, {1, 3, 2}}),
       "Find the length of the side of an equilateral triangle of height 2 cm.", "2.31 cm"},
      {"rhombus side after equal diagonals, q named first", L930Challenge3,
       Draws({{4, 35, 6}, {2, 24, 6}, {4, 35, 6}, {2, 24, 8}, {1, 3, 1}}),
       "PQRS is a rhombus. PR = 8 cm and QS = 6 cm. Find PQ.", "5 cm"},
      {"ladder in tenths after a foot farther than the height", L930Challenge4,
       Draws({{15, 50, 50}, {10, 40, 40}, {15, 50, 25}, {10, 40, 15}, {1, 2, 1}}),
       "A ladder 2.5 m long is placed against a wall with its foot 1.5 m from the base of the "
       "wall. Find how far up the wall the ladder reaches.",
       "2 m"},
      {"rhombus diagonal from half of the other", L930Challenge5,
       Draws({{2, 15, 5}, {1, 14, 3}, {1, 3, 1}}),
       "PQRS is a rhombus. PQ = 5 cm and PR = 6 cm. Find QS.", "8 cm"},

      // Topic 31, Easy.
      {"tan below 1", L931TanEasy1, Draws({{1, 12, 3}, {1, 12, 4}, {1, 6, 1}}),
       "ABC is a triangle in which angle A = 90°. AB = 4 cm, BC = 5 cm and AC = 3 cm. Find the "
       "value of tan B.",
       ".75"},
      {"tan above 1", L931TanEasy1, Draws({{1, 12, 3}, {1, 12, 4}, {1, 6, 2}}), "", "1.333"},
      {"tan above 10", L931TanEasy1, Draws({{1, 12, 12}, {1, 12, 1}, {1, 6, 1}}), "", "12"},
      {"tan of exactly 10", L931TanEasy1, Draws({{1, 12, 10}, {1, 12, 1}, {1, 6, 6}}), "", "10"},
      {"tan of a twelfth", L931TanEasy1, Draws({{1, 12, 1}, {1, 12, 12}, {1, 6, 6}}), "", ".0833"},
      {"tan of 1", L931TanEasy1, Draws({{1, 12, 1}, {1, 12, 1}, {1, 6, 3}}),
       "In triangle PQR, angle Q is a right angle. Given that PQ = 1 cm, QR = 1 cm and PR = 1.41 "
       "cm, find tan R.",
       "1"},
      {"angle of equal legs", L931TanEasy2, Draws({{1, 12, 7}, {1, 12, 7}, {1, 6, 2}}),
       "In triangle ABC, angle A = 90°. AB = 7 cm and AC = 7 cm. Find, in degrees, the size of "
       "angle C.",
       "45°"},
      {"smallest angle", L931TanEasy2, Draws({{1, 12, 1}, {1, 12, 12}, {1, 6, 1}}), "", "4.8°"},
      {"sine on the leg as shown", L931SinEasy1, Draws({{1, 12, 1}, {2, 15, 2}, {1, 6, 2}}),
       "ABC is a triangle in which angle C = 90°. AB = 2 cm, BC = 1.73 cm and AC = 1 cm. Find the "
       "value of sin A.",
       ".865"},
      {"sine on the drawn leg", L931SinEasy1, Draws({{1, 12, 1}, {2, 15, 2}, {1, 6, 1}}), "", ".5"},
      {"sine after a hypotenuse as long as the leg", L931SinEasy1,
       Draws({{1, 12, 5}, {2, 15, 5}, {1, 12, 3}, {2, 15, 5}, {1, 6, 3}}),
       "In triangle PQR, angle Q is a right angle. Given that PQ = 4 cm, QR = 3 cm and PR = 5 cm, "
       "find sin R.",
       ".8"},
      {"cosine on the leg as shown", L931CosEasy1, Draws({{1, 12, 1}, {2, 15, 2}, {1, 6, 1}}),
       "ABC is a triangle in which angle C = 90°. AB = 2 cm, BC = 1.73 cm and AC = 1 cm. Find the "
       "value of cos B.",
       ".865"},
      {"angle by its sine", L931SinEasy2, Draws({{1, 12, 1}, {2, 15, 2}, {1, 3, 1}}),
       "ABC is a triangle in which angle C = 90°. AB = 2 cm and BC = 1 cm. Find angle A.", "30°"},
      {"angle by its cosine", L931CosEasy2, Draws({{1, 12, 1}, {2, 15, 2}, {1, 3, 2}}),
       "In triangle PQR, angle R is a right angle. Given that PR = 1 cm and PQ = 2 cm, find angle "
       "P.",
       "60°"},

      // Topic 31, Average, tangent.
      {"opposite side, whole", L931TanAverage1, Draws({{1, 15, 10}, {90, 810, 450}, {1, 3, 1}}),
       "ABC is a triangle in which angle A = 45°, angle C = 90°, and AC = 10 cm. Find the length "
       "of BC.",
       "10 cm"},
      {"opposite side after one shown as 0.2 or less", L931TanAverage1,
       Draws({{1, 15, 1}, {90, 810, 113}, {1, 15, 1}, {90, 810, 114}, {1, 3, 2}}),
       "In triangle PQR, angle P is a right angle and angle Q = 11.4°. Given that PQ = 1 cm, find "
       "PR.",
       ".2016 cm"},
      {"adjacent side after one shown as 0.2 or less", L931TanAverage2,
       Draws({{1, 15, 1}, {90, 810, 787}, {1, 15, 1}, {90, 810, 786}, {1, 3, 3}}),
       "XYZ is a triangle. Given that angle Y = 90°, XY = 1 cm and angle Z = 78.6°, find the "
       "length of YZ.",
       ".2016 cm"},
      {"tower distance just below 100", L931TanAverage3,
       Draws({{200, 500, 300}, {150, 750, 167}, {1, 2, 1}}),
       "From a point on the ground, the angle of elevation of a tower 30 m high is 16.7°. Find "
       "the distance from the point to the foot of the tower.",
       "100 m"},
      {"tower distance from 100 up", L931TanAverage3,
       Draws({{200, 500, 500}, {150, 750, 150}, {1, 2, 2}}), "", "186.6 m"},
      {"tower distance below 10", L931TanAverage3,
       Draws({{200, 500, 200}, {150, 750, 750}, {1, 2, 2}}), "", "5.359 m"},
      {"pole height after one shown as 10", L931TanAverage4,
       Draws({{30, 300, 30}, {150, 750, 733}, {30, 300, 30}, {150, 750, 150}, {1, 2, 1}}),
       "From a point on the ground 3 m from a vertical pole, the angle of elevation of the top of "
       "the pole is 15°. Find the height of the pole.",
       ".8038 m"},
      {"building angle after one of 15 or less", L931TanAverage5,
       Draws({{10, 100, 10}, {20, 200, 38}, {10, 100, 11}, {20, 200, 41}, {1, 2, 1}}),
       "A building is 11 m high. Find the angle of elevation of the top of the building from a "
       "point 41 m from the foot of the building.",
       "15°"},
      {"tower angle of 45", L931TanAverage5, Draws({{10, 100, 50}, {20, 200, 50}, {1, 2, 2}}),
       "Find the angle of elevation of a tower 50 m high, from a point on level ground, 50 m from "
       "the base of the tower.",
       "45°"},
      {"mast angle after one of 15 or less", L931TanAverage6,
       Draws({{50, 150, 50}, {10, 100, 19}, {50, 150, 67}, {10, 100, 25}, {1, 2, 1}}),
       "A mast is 6.7 m high. Find the angle of elevation of the top of the mast from a point 25 m "
       "from its foot.",
       "15°"},

      // Topic 31, Average, sine.
      {"opposite side below 1", L931SinAverage1, Draws({{2, 15, 2}, {90, 810, 90}, {1, 3, 3}}),
       "XYZ is a triangle. Given that angle X = 90°, angle Y = 9° and YZ = 2 cm, find the length "
       "of XZ.",
       ".3129 cm"},
      {"opposite side from 10 up", L931SinAverage1, Draws({{2, 15, 15}, {90, 810, 810}, {1, 3, 1}}),
       "", "14.82 cm"},
      {"smallest hypotenuse", L931SinAverage2, Draws({{1, 12, 1}, {90, 810, 810}, {1, 3, 2}}),
       "In triangle PQR, angle P = 81° and angle R is a right angle. Given that QR = 1 cm, find "
       "PQ.",
       "1.012 cm"},
      {"kite height a hair below 40", L931SinAverage3,
       Draws({{80, 200, 80}, {30, 81, 30}, {1, 2, 2}}),
       "The string of a kite flying at an elevation of 30° is 80 m long. If the string is taut, "
       "find the height of the kite.",
       "40 m"},
      {"ladder length cut to whole metres", L931SinAverage4,
       Draws({{20, 80, 29}, {50, 70, 50}, {1, 2, 1}}),
       "A ladder 2 m long leans against a wall, making an angle of 50° with the ground. Find how "
       "high the ladder reaches up the wall.",
       "1.532 m"},
      {"wall angle just below 45 after a ladder no longer than the distance", L931SinAverage5,
       Draws({{10, 100, 50}, {20, 80, 50}, {10, 100, 53}, {20, 80, 75}, {1, 2, 1}}),
       "A ladder 7.5 m long rests against a vertical wall. The distance between the foot of the "
       "ladder and the wall is 5.3 m. Find the angle between the ladder and the wall.",
       "45°"},
      {"wall angle just above 12", L931SinAverage5, Draws({{10, 100, 10}, {20, 80, 48}, {1, 2, 2}}),
       "Find the angle between a 4.8 m ladder and the wall, given that the foot of the ladder is 1 "
       "m from the base of the wall.",
       "12°"},
      {"wall angle of an 8 m ladder", L931SinAverage5,
       Draws({{10, 100, 30}, {20, 80, 80}, {1, 2, 2}}),
       "Find the angle between an 8 m ladder and the wall, given that the foot of the ladder is 3 "
       "m from the base of the wall.",
       "22°"},
      {"ground angle just above 45 after one below", L931SinAverage6,
       Draws({{10, 100, 53}, {20, 80, 75}, {10, 100, 46}, {20, 80, 65}, {1, 2, 1}}),
       "A ladder 6.5 m long rests against a vertical wall with its top at a height of 4.6 m from "
       "the ground. Find the angle between the ladder and the ground.",
       "45°"},
      {"ground angle of an 8 m ladder", L931SinAverage6,
       Draws({{10, 100, 60}, {20, 80, 80}, {1, 2, 2}}),
       "Find the angle between an 8 m ladder and the ground, given that the top of the ladder is "
       "at a height of 6 m from the base of the wall.",
       "48.6°"},
      {"ground angle just below 80", L931SinAverage6,
       Draws({{10, 100, 64}, {20, 80, 65}, {1, 2, 2}}), "", "79.9°"},

      // Topic 31, Average, cosine.
      {"adjacent side below 1", L931CosAverage1, Draws({{2, 15, 2}, {90, 810, 810}, {1, 3, 1}}),
       "ABC is a triangle in which angle B = 90°, angle C = 81°, and AC = 2 cm. Find the length of "
       "BC.",
       ".3129 cm"},
      {"largest hypotenuse", L931CosAverage2, Draws({{1, 12, 12}, {90, 810, 810}, {1, 3, 3}}),
       "XYZ is a triangle. Given that angle X = 90°, angle Z = 81° and XZ = 12 cm, find the length "
       "of YZ.",
       "76.71 cm"},
      {"ladder foot below 1", L931CosAverage3, Draws({{20, 80, 20}, {50, 70, 70}, {1, 2, 2}}),
       "A ladder is placed against a wall, making an angle of 70° with the floor. Given that the "
       "ladder is 2 m long, find the distance of the foot of the ladder from the base of the wall.",
       ".684 m"},
      {"ladder angle just inside 80 after two outside", L931CosAverage4,
       Draws({{10, 100, 45},
              {20, 80, 70},
              {10, 100, 13},
              {20, 80, 75},
              {10, 100, 12},
              {20, 80, 69},
              {1, 2, 1}}),
       "A ladder 6.9 m long rests against a vertical wall. The distance between the foot of the "
       "ladder and the wall is 1.2 m. Find the angle between the ladder and the ground.",
       "80°"},
      {"ladder angle of 50.2", L931CosAverage4, Draws({{10, 100, 32}, {20, 80, 50}, {1, 2, 2}}),
       "Find the angle between a 5 m ladder and the floor, given that the foot of the ladder is "
       "3.2 "
       "m from the base of the wall on which the ladder is leaning.",
       "50.2°"},
      {"floor angle of an 8 m ladder", L931CosAverage4,
       Draws({{10, 100, 40}, {20, 80, 80}, {1, 2, 2}}),
       "Find the angle between an 8 m ladder and the floor, given that the foot of the ladder is 4 "
       "m from the base of the wall on which the ladder is leaning.",
       "60°"},
      {"wire angle after one below 45", L931CosAverage5,
       Draws({{20, 50, 50}, {20, 90, 70}, {20, 50, 50}, {20, 90, 71}, {1, 2, 1}}),
       "A mast is supported by 4 wires attached to the ground, each at a point 5 m from its base. "
       "Given that each wire is 7.1 m long, find the angle between each wire and the ground.",
       "45.2°"},
      {"rectangle breadth below 1", L931CosAverage6,
       Draws({{20, 120, 20}, {20, 40, 20}, {1, 2, 1}}),
       "The diagonal of a rectangle is 2 cm long and makes an angle of 20° with the length of the "
       "rectangle. Find the breadth of the rectangle.",
       ".684 cm"},

      // Topic 31, Challenging, tangent.
      {"isosceles height below 1", L931TanChallenge1,
       Draws({{3, 30, 3}, {40, 130, 130}, {1, 2, 2}}),
       "ABC is an isosceles triangle in which angle A = 130° and AB = AC. Given that BC = 3 cm, "
       "find the height of the triangle.",
       ".6995 cm"},
      {"cone diameter", L931TanChallenge2, Draws({{3, 15, 3}, {40, 130, 90}, {1, 2, 2}}),
       "A cone of height 3 cm has a vertical angle of 90°. Calculate the diameter of its base.",
       "6 cm"},
      {"diagonal and breadth after a square and a steep diagonal", L931TanChallenge3,
       Draws({{50, 150, 50},
              {20, 100, 50},
              {50, 150, 80},
              {20, 100, 20},
              {50, 150, 100},
              {20, 100, 50},
              {1, 2, 2}}),
       "A rectangle has a length of 10 cm and a breadth of 5 cm. What is the angle between its "
       "breadth and a diagonal?",
       "63.4°"},
      {"river width after one shown as 9", L931TanChallenge4,
       Draws({{10, 100, 30}, {150, 750, 167}, {10, 100, 10}, {150, 750, 450}, {1, 2, 2}}),
       "P and Q are two points directly opposite each other on opposite banks of a river. R is a "
       "point on the river bank on the same side as Q. Given that QR = 10 m and angle PRQ = 45°, "
       "find the width of the river.",
       "10 m"},
      {"vertical angle after one of 30 or less", L931TanChallenge5,
       Draws({{4, 30, 4}, {5, 50, 50}, {4, 30, 30}, {5, 50, 15}, {1, 2, 2}}),
       "An isosceles triangle has a base 30 cm long and an altitude of 15 cm. Find its vertical "
       "angle.",
       "90°"},
      {"sun's elevation, second phrasing", L931TanChallenge6,
       Draws({{30, 150, 100}, {5, 30, 10}, {1, 2, 2}}),
       "Calculate the angle of elevation of the sun when a post 10 m long casts a shadow 10 m "
       "long.",
       "45°"},
      {"cliff height after one shown as 9", L931TanChallenge7,
       Draws({{10, 100, 30}, {150, 570, 167}, {10, 100, 30}, {150, 570, 450}, {1, 2, 1}}),
       "From a point at the edge of a cliff, the angle of depression of a boat 30 m from the base "
       "of the cliff is 45°. Find the height of the cliff.",
       "30 m"},
      {"tree after angles in the wrong order", L931TanChallenge8,
       Draws({{30, 200, 100},
              {350, 750, 400},
              {150, 550, 450},
              {350, 750, 450},
              {150, 550, 400},
              {1, 2, 2}}),
       "From a point 100 m from the base of a cliff, the angle of elevation of the cliff is 40° "
       "and the angle of elevation of the top of a tree standing on top of the cliff is 45°. Find "
       "the height of the tree.",
       "16.09 m"},
      {"boats", L931TanChallenge9,
       Draws({{10, 80, 50}, {350, 750, 450}, {150, 550, 300}, {1, 2, 1}}),
       "From the top of a cliff 50 m high, the angles of depression of two boats are 45° and 30° "
       "respectively. Find the distance between the boats.",
       "36.6 m"},
      {"masts after heights too close", L931TanChallenge10,
       Draws({{3, 10, 5}, {3, 10, 4}, {3, 10, 10}, {3, 10, 5}, {20, 60, 45}, {1, 2, 1}}),
       "Two masts are 10 m and 5 m high. A string joining their tops makes an angle of 45° with "
       "the horizontal. Find their distance apart.",
       "5 m"},

      // Topic 31, Challenging, sine.
      {"rope of the height's length after one with no angle", L931SinChallenge1,
       Draws({{30, 150, 150}, {5, 30, 5}, {30, 150, 50}, {5, 30, 5}, {1, 2, 2}}),
       "A rope attached to a point 5 m above water is used to secure a boat. If the length of the "
       "rope is 5 m, find the angle between the rope and the water.",
       "90°"},
      {"dividers", L931SinChallenge2, Draws({{80, 150, 100}, {40, 150, 60}, {1, 2, 1}}),
       "The angle between the legs of a pair of dividers is 60°. Given that the legs are each 10 "
       "cm long, find the distance between the points of the dividers.",
       "10 cm"},
      {"ladder rise below 1 after equal angles", L931SinChallenge3,
       Draws({{25, 70, 50},
              {46, 80, 60},
              {50, 80, 60},
              {25, 70, 50},
              {46, 80, 50},
              {50, 80, 60},
              {1, 2, 1}}),
       "A ladder 5 m long leans against a wall and makes an angle of 50° with the floor. It is "
       "pushed forward so that it now makes an angle of 60° with the floor. Find how much higher "
       "the top of the ladder has reached.",
       ".4999 m"},
      {"isosceles base", L931SinChallenge4, Draws({{40, 200, 100}, {40, 150, 60}, {1, 2, 2}}),
       "In triangle PQR, PQ = PR = 10 cm and angle P = 60°. Calculate the length of QR.", "10 cm"},
      {"diagonal and breadth after two refused", L931SinChallenge5,
       Draws({{50, 150, 100},
              {60, 200, 100},
              {50, 150, 100},
              {60, 200, 200},
              {50, 150, 150},
              {60, 200, 200},
              {1, 2, 1}}),
       "The length of a rectangle is 15 cm and its diagonal is 20 cm. Find the angle between a "
       "diagonal and the breadth of the rectangle.",
       "48.6°"},
      {"rhombus shorter diagonal", L931SinChallenge6,
       Draws({{40, 200, 45}, {40, 88, 60}, {1, 2, 2}}),
       "The side of a rhombus ABCD is 4.5 cm and angle BAD = 60°. Calculate the length of BD.",
       "4.5 cm"},
      {"rectangle breadth below 1", L931SinChallenge7,
       Draws({{10, 40, 10}, {50, 150, 50}, {1, 2, 2}}),
       "ABCD is a rectangle. Angle BAC = 10° and AC = 5 cm. Find BC.", ".8682 cm"},
      {"road height of 100", L931SinChallenge8, Draws({{80, 200, 200}, {5, 30, 30}, {1, 2, 1}}),
       "A straight road slopes at an angle of 30° with the horizontal. How high is a man above his "
       "starting point when he has travelled 200 m up the road?",
       "100 m"},

      // Topic 31, Challenging, cosine.
      {"altitude of 4.000000000000001", L931CosChallenge1,
       Draws({{40, 200, 80}, {40, 150, 120}, {1, 2, 1}}),
       "The vertical angle of an isosceles triangle is 120°. Given that the equal sides of the "
       "triangle are each 8 cm long, find the altitude of the triangle.",
       "4 cm"},
      {"diagonal and length after two refused", L931CosChallenge2,
       Draws({{50, 150, 100},
              {60, 200, 100},
              {50, 150, 50},
              {60, 200, 100},
              {50, 150, 80},
              {60, 200, 100},
              {1, 2, 1}}),
       "The length of a rectangle is 8 cm and its diagonal is 10 cm. Find the angle between a "
       "diagonal and the length of the rectangle.",
       "36.9°"},
      {"rhombus diagonal of 10.000000000000002", L931CosChallenge3,
       Draws({{40, 200, 100}, {92, 165, 120}, {1, 2, 2}}),
       "The side of a rhombus ABCD is 10 cm and angle BAD = 120°. Calculate the length of AC.",
       "10 cm"},
      {"rectangle length from 10 up", L931CosChallenge4,
       Draws({{10, 40, 10}, {50, 150, 150}, {1, 2, 2}}),
       "ABCD is a rectangle. Angle BAC = 10° and AC = 15 cm. Find AB.", "14.77 cm"},
      {"pendulum after two rises shown as 0.5 or less", L931Coschallenge5,
       Draws({{150, 300, 150},
              {20, 40, 20},
              {150, 300, 195},
              {20, 40, 26},
              {150, 300, 157},
              {20, 40, 29},
              {1, 2, 1}}),
       "A pendulum 15.7 cm long swings through a vertical angle of 29°. Find the height through "
       "which the pendulum bob rises.",
       ".5001 cm"},
      {"ladder foot after equal angles and a move shown as 0.1", L931CosChallenge6,
       Draws({{25, 70, 30},
              {46, 80, 72},
              {50, 80, 72},
              {25, 70, 62},
              {46, 80, 67},
              {50, 80, 68},
              {25, 70, 30},
              {46, 80, 72},
              {50, 80, 74},
              {1, 2, 2}}),
       "A ladder 3 m long is placed against a wall and makes an angle of 72° with the floor at A. "
       "It is pushed forward so that it makes an angle of 74° with the floor at B. Find the length "
       "of AB.",
       ".1001 m"},

      // Topic 31, Challenging, two ratios.
      {"rectangle sides, each trimmed by itself", L931TrigoCha1,
       Draws({{10, 40, 30}, {50, 150, 100}, {1, 2, 2}}),
       "ABCD is a rectangle. Angle BAC = 30° and AC = 10 cm. Find AB and BC.", "8.66 cm; 5 cm"},
      {"rectangle breadth below 1", L931TrigoCha1, Draws({{10, 40, 10}, {50, 150, 50}, {1, 2, 1}}),
       "The length of a rectangle makes an angle of 10° with its diagonal which is 5 cm long. Find "
       "the dimensions of the rectangle.",
       "4.924 cm; .8682 cm"},
      {"rhombus diagonals, shorter first", L931TrigoCha2,
       Draws({{40, 200, 100}, {40, 88, 60}, {1, 2, 1}}),
       "The side of a rhombus is 10 cm. The smaller angle between two sides is 60°. Find the "
       "lengths of its diagonals.",
       "10 cm; 17.32 cm"},
      {"rhombus diagonals, AC first", L931TrigoCha2,
       Draws({{40, 200, 100}, {40, 88, 60}, {1, 2, 2}}),
       "The side of a rhombus ABCD is 10 cm and angle BAD = 60°. Calculate the lengths of AC and "
       "BD.",
       "17.32 cm; 10 cm"},
  };
  // The reference stays valid because the table is static. The expected answers follow one pattern
  // of rounding that new rows must keep. Topic 30 lengths have at most two decimals. In topic 31,
  // ratios and lengths have up to four decimals below 1, three from 1, two from 10 and one from
  // 100, as in .3129, 5.359, 76.71 and 186.6, while angles have at most one. Trailing zeros go,
  // and so does the zero before the point. Rounding comes after the band is chosen: 30 / tan 16.7°
  // is about 99.995, which rounds at two decimals to 100 m.
  return examples;
}

// Makes the example's sum at slot 1 and compares its texts.
void ExpectExample(const Example& e) {
  // All rows of a table run inside one test, so a failed comparison would point at the same source
  // line whichever row caused it. The trace adds the row's label to every failure reported until
  // this function returns, which is why it has to come before the calls that do the checking.
  // Labels are not quite unique over the whole table: "rectangle breadth below 1" is used by three
  // rows with different members. The member or the texts in the failure then tell such rows apart,
  // and a new row is easier to trace with a label of its own.
  SCOPED_TRACE(e.name);
  // Rows must not depend on their place in the table, so each starts from an emptied worksheet
  // instead of adding to the sums of the rows before it. This matters because neighbouring rows
  // often give one member the same numbers on purpose. The two rhombus rows of L931TrigoCha2 both
  // draw 100 and 60 and differ only in the last draw, and the sine rows of L931SinEasy1 repeat 1
  // and 2 in the same way. The clearing has to come before the sum is made, since afterwards it
  // would remove the very texts to be compared.
  ClearWorksheet();
  // The draws pin the limits at which a member refuses numbers, and these are not all tested
  // alike. The ladder of L931CosAverage4 is judged by its exact angle: 13 over 75 gives about
  // 80.02° and is refused, while 12 over 69 gives about 79.98° and is kept, though both would be
  // shown as 80°. The river of L931TanChallenge4 is judged by the width as shown: 30 tan 16.7° is
  // about 9.0004, shown as 9, and is refused. Changing where a member rounds therefore shifts
  // which draws it takes, and the script no longer fits.
  ExpectWorkedExample(e);
}

// The class adds nothing to its base and exists so that these tests form a suite under their own
// name, which can be run or filtered apart from other tests built on the same fixture. GoogleTest
// makes a new fixture object for each TEST_F, not for each row of a table. Whatever set-up the
// base does is thus done once before a whole loop of examples, and anything that has to be fresh
// for a single row must be handled inside ExpectExample, as the worksheet is.
class TrianglesExamples : public TrianglesTest {};

// Many answers here depend on a step that is easy to change unnoticed. The sine on a given leg
// uses the leg as printed: 1.73 / 2 is .865, where the exact leg, the root of 3, would give .866.
// The pendulum takes half of the swing on each side: with 15.7 cm and 29° the bob rises 15.7 × (1
// - cos 14.5°), about .5001 cm, just enough to be kept, while 19.5 cm and 26° give about .4998 and
// are refused. Tidying such a formula makes its row fail even though the mathematics still looks
// right.
TEST_F(TrianglesExamples, EachExampleGivesItsTexts) {
  // A failure does not end the loop: even a fatal assertion inside a helper only leaves that
  // helper, so the remaining rows still report. Rows that differ only in their last draw are worth
  // keeping, since that draw can change the answer as well as the wording. With legs 3 and 4,
  // phrasing 1 of L931TanEasy1 asks for tan B and expects .75, while phrasing 2 expects the
  // inverse, 1.333. In L931TrigoCha2 phrasing 1 gives the shorter diagonal first, 10 cm then 17.32
  // cm, and phrasing 2 the other way round.
  for (const Example& e : Examples()) ExpectExample(e);
}

// The decimal mark has to change in the numbers given in a question as well as in its answer, or
// one sum would mix two styles. A whole result is the edge case: when its decimals are dropped the
// mark must go with them, so the root of 9 + 16 is expected as 5 cm with no comma left behind. A
// value below 1 keeps the mark but has no zero before it, as in ,865.
TEST_F(TrianglesExamples, ACommaSeparatorReachesEveryNumberButNotAWholeAnswer) {
  // The first argument is the mark put before decimals, as 1,73 in the expected texts shows; the
  // full stops left in those texts only end sentences. The call has to come before any sum is
  // made, because the numbers are turned into text while the member runs and would otherwise carry
  // the former mark. It is made once for all rows, so the clearing between rows must leave it in
  // force: the last row still expects 36,9°.
  UseSeparators(",", ".");
  // These rows need a table of their own because their texts hold only under the comma, whereas
  // Examples() expects points. None of the scripts contains a refused draw, so a failure here
  // speaks of how numbers are written and not of which ones are accepted. Each number of a
  // two-part answer is trimmed by itself: 10 cos 30° is 8.660 and loses one zero to become 8,66,
  // while 10 sin 30° is 5 and loses its decimals and mark altogether. In the angle row, the
  // inverse cosine of 80 / 100 is 36.87°, shown as 36,9°.
  const Example rows[] = {
      {"leg shown with a comma", L931SinEasy1, Draws({{1, 12, 1}, {2, 15, 2}, {1, 6, 2}}),
       "ABC is a triangle in which angle C = 90°. AB = 2 cm, BC = 1,73 cm and AC = 1 cm. Find the "
       "value of sin A.",
       ",865"},
      {"whole length", L930Easy1, Draws({{1, 12, 3}, {1, 12, 4}, {1, 3, 1}}), "", "5 cm"},
      {"two decimals", L930Easy1, Draws({{1, 12, 1}, {1, 12, 1}, {1, 3, 1}}), "", "1,41 cm"},
      {"given tenths take it too", L930Challenge4, Draws({{15, 50, 25}, {10, 40, 15}, {1, 2, 2}}),
       "A ladder is placed against a wall. Given that the ladder is 2,5 m long and its foot is 1,5 "
       "m from the wall, find how far up the wall the ladder reaches.",
       "2 m"},
      {"each part trimmed", L931TrigoCha1, Draws({{10, 40, 30}, {50, 150, 100}, {1, 2, 1}}), "",
       "8,66 cm; 5 cm"},
      {"angle", L931CosChallenge2, Draws({{50, 150, 80}, {60, 200, 100}, {1, 2, 2}}), "", "36,9°"},
  };
  // Going through the same helper as the main table gives each row the same label in failures and
  // the same empty start, so the separator is the one thing that differs between the two tests.
  // Rows with an empty question still check the answer. The leg and ladder rows alone spell out
  // their question, and they are the ones that prove the comma in given numbers: the leg of 1,73
  // cm comes from a calculation, while the ladder's 2,5 m and 1,5 m come straight from draws of 25
  // and 15 tenths.
  for (const Example& e : rows) ExpectExample(e);
}

}  // namespace
