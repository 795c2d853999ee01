// Topic 24, "Surface Area and Volume": two asked values of a cube, a cuboid or the liquid in a
// container.

#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Random.h"

namespace generators {

namespace {

// A side of 1 ... 12, the phrasing, then the unit: millimetres for a side of 11 or 12 when the
// unit draw gives 1.
void Cube(const Phrasing (&phrasings)[2][2]) {
  platform::Random random;
  // The top side of 12 keeps the volume at or below 1728 and the area at or below 864. A side of 5
  // gives an area of 150 and a volume of 125.
  const int s = random.InRange(1, 12);
  const QString area = Grouped(6 * s * s, "#,###,###");
  const QString volume = Grouped(s * s * s, "#,###,###");
  const int p = random.InRange(1, 2);
  // The unit is drawn even for a side of 10 or less, where it has no effect, so each call makes
  // the same three draws whatever the side.
  const int u = random.InRange(1, 2);
  const bool mm = u == 1 && s > 10;
  // Column 0 of each phrasing row must hold the millimetre text and column 1 the centimetre text.
  // Side, area and volume are all passed, and the placeholders in the chosen phrasing decide which
  // are given and which are asked.
  WriteSum(phrasings[p - 1][mm ? 0 : 1], {{"s", Whole(s)}, {"area", area}, {"V", volume}});
}

// A cuboid: length 2 ... 12 above the breadth, height 1 ... 20 unlike the length.
void Cuboid(const Phrasing (&phrasings)[4]) {
  platform::Random random;
  const auto [l, b] = DrawLengthAboveBreadth(random, 1, 12);
  int h = 0;
  // Redraws until the height differs from the length. Just one value of the twenty is excluded, so
  // the loop ends quickly; a height equal to the breadth is still allowed.
  do h = random.InRange(1, 20);
  while (h == l);
  // Three pairs of equal faces. Edges of 5, 3 and 4 give 30 + 40 + 24 = 94, and the volume below
  // is then 60.
  const QString area = Grouped(2 * l * b + 2 * l * h + 2 * b * h, "#,###,###");
  const QString volume = Grouped(l * b * h, "#,###,###");
  const int p = random.InRange(1, 4);
  // The draw of 1 to 4 is shifted to a zero-based index, so it must stay in step with the array
  // length of 4 in the parameter.
  WriteSum(phrasings[p - 1],
           {{"l", Whole(l)}, {"b", Whole(b)}, {"h", Whole(h)}, {"area", area}, {"V", volume}});
}

}  // namespace

// The side is given and both measures are asked. The answer lists area before volume because the
// questions number them in that order.
void L924AVCube1() {
  static constexpr Phrasing kPhrasings[2][2] = {
      {{"Find (i) the total surface area, and (ii) the volume of a solid cube with a length of "
        "{s} mm.",
        "{area} mm^2; {V} mm^3"},
       {"Find (i) the total surface area, and (ii) the volume of a solid cube with a length of "
        "{s} cm.",
        "{area} cm^2; {V} cm^3"}},
      {{"The length of a solid cube is {s} mm. Calculate (i) its surface area, (ii) its volume.",
        "{area} mm^2; {V} mm^3"},
       {"The length of a solid cube is {s} cm. Calculate (i) its surface area, (ii) its volume.",
        "{area} cm^2; {V} cm^3"}},
  };
  Cube(kPhrasings);
}

// Works backwards from one measure to the side and then to the other measure. A side of 11 has
// volume 1331 and area 726, so the solver takes the cube root of 1331, or the square root of 726 /
// 6 = 121, and gets 11 either way.
void L924AVCube2() {
  // The millimetre question of phrasing 2 says "surface area", the centimetre one "total".
  static constexpr Phrasing kPhrasings[2][2] = {
      {{"Find (i) the length, and (ii) the total surface area of a solid cube with a volume of "
        "{V} mm^3.",
        "{s} mm; {area} mm^2"},
       {"Find (i) the length, and (ii) the total surface area of a solid cube with a volume of "
        "{V} cm^3.",
        "{s} cm; {area} cm^2"}},
      {{"The surface area of a solid cube is {area} mm^2. Calculate (i) its length, (ii) its "
        "volume.",
        "{s} mm; {V} mm^3"},
       {"The total surface area of a solid cube is {area} cm^2. Calculate (i) its length, (ii) "
        "its volume.",
        "{s} cm; {V} cm^3"}},
  };
  Cube(kPhrasings);
}

// The first three phrasings hide one edge, found by dividing the volume by the product of the
// other two: with edges 5, 3 and 4, the height is 60 / (5 × 3) = 4. The fourth gives the three
// edges and asks for volume and area directly.
void L924AVCuboid1() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the height and total surface area of a cuboid of length {l} cm, breadth {b} cm and "
       "volume {V} cm^3.",
       "{h} cm; {area} cm^2"},
      {"A solid cuboid is {l} cm long and {h} cm high. Its volume is {V} cm^3. Find (i) its "
       "width, (ii) its surface area.",
       "{b} cm; {area} cm^2"},
      {"The volume of a solid cuboid is {V} cm^3. It is {b} cm wide and {h} cm high. Find (i) its "
       "length, and (ii) its surface area.",
       "{l} cm; {area} cm^2"},
      {"The dimensions of a solid cuboid are {l} cm by {b} cm by {h} cm. Find (i) its volume, and "
       "(ii) its surface area.",
       "{V} cm^3; {area} cm^2"},
  };
  Cuboid(kPhrasings);
}

// Here a missing edge comes from the surface area. With length 5, breadth 3 and area 94, the
// height is (94 − 2 × 5 × 3) / (2 × (5 + 3)) = 64 / 16 = 4. The fourth phrasing again hides no
// edge.
void L924AVCuboid2() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the height and volume of a cuboid of length {l} cm, breadth {b} cm and surface area "
       "{area} cm^2.",
       "{h} cm; {V} cm^3"},
      {"A solid cuboid {l} cm long and {h} cm high has a surface area of {area} cm^2. Find (i) "
       "its width, (ii) its volume.",
       "{b} cm; {V} cm^3"},
      {"The surface area of a solid cuboid is {area} cm^2. Its width is {b} cm and its height is "
       "{h} cm. Find (i) its length, and (ii) its volume.",
       "{l} cm; {V} cm^3"},
      {"A solid cuboid is {l} cm long, {b} cm wide and {h} cm high. Find (i) its surface area, "
       "and (ii) its volume.",
       "{area} cm^2; {V} cm^3"},
  };
  Cuboid(kPhrasings);
}

void L924AVCuboid3() {
  // A volume up to 1000 cm^3 is stated in cm^3, a larger one in litres.
  static constexpr Phrasing kPhrasings[2][2] = {
      {{"The volume of liquid in a cuboid of length {l} cm, breadth {b} cm and height {h} cm is "
        "{V} cm^3. Find (i) the depth of the liquid, (ii) the surface area of the cuboid in "
        "contact with the liquid.",
        "{d} cm; {area} cm^2"},
       {"{c} litres of water are poured into a rectangular container of length {l} cm, breadth "
        "{b} cm and height {h} cm. Find (i) the depth of the water, (ii) the total surface area "
        "of the container that is in contact with water.",
        "{d} cm; {area} cm^2"}},
      {{"A rectangular tank {l} cm long, {b} cm wide and {h} cm high contains {V} cm^3 of water. "
        "Calculate (i) the depth of the water, (ii) the total surface area of the tank which is "
        "in contact with water.",
        "{d} cm; {area} cm^2"},
       {"A rectangular tank {l} cm long, {b} cm wide and {h} cm high contains {c} litres of "
        "water. Calculate (i) the depth of the water, (ii) the total surface area of the tank "
        "which is in contact with water.",
        "{d} cm; {area} cm^2"}},
  };
  platform::Random random;
  const Tank t = DrawTank(random);
  // The one integer volume selects the unit form and fills both V and c, so the wording and the
  // number cannot disagree.
  const int v = t.Volume();
  // The base and the four walls up to the liquid.
  const int wetted = t.length * t.breadth + 2 * t.length * t.depth + 2 * t.breadth * t.depth;
  // The wetted area above counts the base once, since the liquid's open top touches no wall, and
  // uses the depth, not the container's height. A length of 10, breadth of 8 and depth of 5 give
  // 80 + 100 + 80 = 260.
  const int p = random.InRange(1, 2);
  // The row is the phrasing and the column the unit form. Both answer templates in a row give
  // depth and area in the same units, because only the stated volume changes between cm^3 and
  // litres.
  WriteSum(kPhrasings[p - 1][v <= 1000 ? 0 : 1], {{"l", Whole(t.length)},
                                                  {"b", Whole(t.breadth)},
                                                  {"h", Whole(t.height)},
                                                  {"d", Whole(t.depth)},
                                                  {"V", Grouped(v, "#,###,###")},
                                                  {"c", Litres(v)},
                                                  {"area", Grouped(wetted, "#,###,###")}});
}

}  // namespace generators
