// Topic 24, "Volume": cubes, cubic containers in litres, cuboids and the liquid in a tank.

#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Random.h"

namespace generators {

namespace {

// A side of 1 ... 12 and its volume; the phrasing, then the unit: millimetres for a side of 11 or
// 12 when the unit draw gives 1.
void CubeVolume(const Phrasing (&phrasings)[3][2]) {
  platform::Random random;
  const int s = random.InRange(1, 12);
  // Computed once from the drawn side, so the same pair serves questions that ask for the volume
  // and those that ask for the side. A side of 7 gives 343, and the largest side, 12, gives 1728.
  const QString volume = Grouped(s * s * s, "#,###,###");
  const int p = random.InRange(1, 3);
  // Drawn for every side, though it matters just for 11 and 12: a side of 10 with a unit draw of 1
  // stays in centimetres.
  const int u = random.InRange(1, 2);
  const bool mm = u == 1 && s > 10;
  // The first index is the phrasing, the second the unit, with millimetres in column 0. A table
  // with its columns swapped would state small sides in millimetres.
  WriteSum(phrasings[p - 1][mm ? 0 : 1], {{"s", Whole(s)}, {"V", volume}});
}

// A cubic container of side 20, 30, 40 or 50 cm and its whole capacity in litres.
template <int Count>
void CubeCapacity(const Phrasing (&phrasings)[Count]) {
  platform::Random random;
  // A side that is a multiple of 10 has a cube that is a multiple of 1000, so the integer division
  // below loses nothing: 20, 30, 40 and 50 cm hold 8, 27, 64 and 125 litres. A side of 25 would
  // give 15.625 and be cut to 15.
  const int s = 10 * random.InRange(2, 5);
  const int litres = s * s * s / 1000;
  const QString c = Grouped(litres, "#,###,###");
  // Count is deduced from the array passed in, so adding a phrasing to a caller's table widens
  // this draw without a change here.
  const int p = random.InRange(1, Count);
  WriteSum(phrasings[p - 1], {{"s", Whole(s)}, {"c", c}});
}

// A cuboid of whole edges in cm: length 2 ... 12 above the breadth, height 1 ... 20 unlike the
// length.
template <int Count>
void Cuboid(const Phrasing (&phrasings)[Count]) {
  platform::Random random;
  const auto [l, b] = DrawLengthAboveBreadth(random, 1, 12);
  int h = 0;
  // Repeats while the height equals the length, which rules out one of twenty values. The breadth
  // is not compared, so two edges may still match.
  do h = random.InRange(1, 20);
  while (h == l);
  // Edges of 5, 3 and 4 give 60. The largest edges, 12, 11 and 20, give 2640, well within an int.
  const QString volume = Grouped(l * b * h, "#,###,###");
  const int p = random.InRange(1, Count);
  WriteSum(phrasings[p - 1], {{"l", Whole(l)}, {"b", Whole(b)}, {"h", Whole(h)}, {"V", volume}});
}

// The liquid in a tank: a volume up to 1000 cm^3 is stated in cm^3 (phrasing's first form), a
// larger one in litres (its second form).
void TankLiquid(const Phrasing (&phrasings)[2][2]) {
  platform::Random random;
  const Tank t = DrawTank(random);
  // Kept as an integer so that the test at 1000 is exact: 1000 takes the cm^3 form and 1001 the
  // litre form.
  const int v = t.Volume();
  const int p = random.InRange(1, 2);
  // V and c are two texts of the same volume, and both are passed because the columns use
  // different ones. The tables passed in must keep cm^3 in column 0 and litres in column 1.
  WriteSum(phrasings[p - 1][v <= 1000 ? 0 : 1], {{"l", Whole(t.length)},
                                                 {"b", Whole(t.breadth)},
                                                 {"h", Whole(t.height)},
                                                 {"d", Whole(t.depth)},
                                                 {"V", Grouped(v, "#,###,###")},
                                                 {"c", Litres(v)}});
}

}  // namespace

// Forward direction: the side is in the question and the volume in the answer, each in the unit of
// its column.
void L924VolCube1() {
  static constexpr Phrasing kPhrasings[3][2] = {
      {{"Find the volume of a solid cube with a length of {s} mm.", "{V} mm^3"},
       {"Find the volume of a solid cube of length {s} cm.", "{V} cm^3"}},
      {{"The length of a solid cube is {s} mm. What is its volume?", "{V} mm^3"},
       {"The length of a solid cube is {s} cm. Find its volume.", "{V} cm^3"}},
      {{"Each side of a solid cube is {s} mm long. Find its volume.", "{V} mm^3"},
       {"A solid cube has a length of {s} cm. Find its volume.", "{V} cm^3"}},
  };
  CubeVolume(kPhrasings);
}

// The reverse of L924VolCube1 with the same draws. The volume is the cube of a whole side, so the
// root is whole: 343 cm^3 gives 7 cm.
void L924VolCube2() {
  static constexpr Phrasing kPhrasings[3][2] = {
      {{"The volume of a solid cube is {V} mm^3. Find its length.", "{s} mm"},
       {"Find the length of a solid cube of volume {V} cm^3.", "{s} cm"}},
      {{"The volume of a solid cube is {V} mm^3. What is its length?", "{s} mm"},
       {"The volume of a solid cube is {V} cm^3. Find its length.", "{s} cm"}},
      {{"A solid cube has a volume of {V} mm^3. Find the length of its side.", "{s} mm"},
       {"A solid cube has a volume of {V} cm^3. Calculate its length.", "{s} cm"}},
  };
  CubeVolume(kPhrasings);
}

// Asks for the capacity from the side: 30 cm gives 27000 cm^3, which is 27 litres.
void L924VolCube3() {
  static constexpr Phrasing kPhrasings[3] = {
      {"Find, in litres, the volume of water needed to fill a container in the form of a cube of "
       "length {s} cm.",
       "{c} litres"},
      {"The length of a tank in the shape of a cube is {s} cm. How many litres of water can it "
       "hold? [1 litre = 1000 cm^3.]",
       "{c} litres"},
      {"Each side of a hollow cube is {s} cm long. Find, in litres, the volume of liquid required "
       "to fill it.",
       "{c} litres"},
  };
  CubeCapacity(kPhrasings);
}

// Asks for the side from the capacity: 64 litres is 64000 cm^3, whose cube root is 40 cm. The two
// phrasings set Count to 2, so the draw in CubeCapacity stays within this shorter table.
void L924VolCube4() {
  static constexpr Phrasing kPhrasings[2] = {
      {"The volume of water needed to fill a cube is {c} litres. Find, in cm, the length of the "
       "cube.",
       "{s} cm"},
      {"Find, in cm, the length of a cube which can hold {c} litres of water. [1 litre = 1000 "
       "cm^3.]",
       "{s} cm"},
  };
  CubeCapacity(kPhrasings);
}

// Gives the three edges and asks for their product, so both phrasings share one answer form.
void L924VolCuboid1() {
  static constexpr Phrasing kPhrasings[2] = {
      {"Find the volume of a cuboid of length {l} cm, breadth {b} cm and height {h} cm.",
       "{V} cm^3"},
      {"A solid cuboid is {l} cm long, {b} cm wide and {h} cm high. Find its volume.", "{V} cm^3"},
  };
  Cuboid(kPhrasings);
}

// Gives the depth and asks for the volume. The unit asked for differs between the columns, so the
// question text and answer unit of an entry have to change together. The container's height is
// stated but the volume does not depend on it.
void L924VolCuboid2() {
  static constexpr Phrasing kPhrasings[2][2] = {
      {{"Find the volume of liquid in a cuboid of length {l} cm, breadth {b} cm and height {h} "
        "cm, given that the depth of the liquid is {d} cm.",
        "{V} cm^3"},
       {"How many litres of liquid are there in a container which is a cuboid of length {l} cm, "
        "breadth {b} cm and height {h} cm, when the liquid is {d} cm deep?",
        "{c} litres"}},
      {{"A rectangular tank {l} cm long, {b} cm wide and {h} cm high contains water to a depth "
        "of {d} cm. Find the volume of the water.",
        "{V} cm^3"},
       {"A rectangular tank of length {l} cm, breadth {b} cm and height {h} cm contains water to "
        "a depth of {d} cm. Find, in litres, the volume of water in the tank.",
        "{c} litres"}},
  };
  TankLiquid(kPhrasings);
}

// Each phrasing hides a different edge, found by dividing the volume by the other two. With edges
// 5, 3 and 4 and volume 60, the answers in order are 4, 3 and 5.
void L924VolCuboid3() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The volume of a cuboid of length {l} cm and breadth {b} cm is {V} cm^3. Find its height.",
       "{h} cm"},
      {"A solid cuboid is {l} cm long and {h} cm high. It has a volume of {V} cm^3. Find its "
       "width.",
       "{b} cm"},
      {"A solid cuboid is {b} cm wide and {h} cm high. Its volume is {V} cm^3. Find its length.",
       "{l} cm"},
  };
  Cuboid(kPhrasings);
}

// The reverse of L924VolCuboid2: the depth is the liquid's volume divided by length times breadth.
// A stated number of litres must first be turned into cm^3, so 2 litres over a base of 20 by 10
// stand 2000 / 200 = 10 cm deep.
void L924VolCuboid4() {
  static constexpr Phrasing kPhrasings[2][2] = {
      {{"The volume of liquid in a cuboid of length {l} cm, breadth {b} cm and height {h} cm is "
        "{V} cm^3. Find the depth of the liquid.",
        "{d} cm"},
       {"{c} litres of a liquid are poured into a rectangular container of length {l} cm, "
        "breadth {b} cm and height {h} cm. What is the depth of the liquid?",
        "{d} cm"}},
      {{"A rectangular tank {l} cm long, {b} cm wide and {h} cm high contains {V} cm^3 of water. "
        "Find the depth of the water.",
        "{d} cm"},
       {"A rectangular tank {l} cm long, {b} cm wide and {h} cm high contains {c} litres of "
        "water. Find the depth of the water.",
        "{d} cm"}},
  };
  TankLiquid(kPhrasings);
}

}  // namespace generators
