// Topic 24, "Surface Area": the total surface area of a solid cube or cuboid, or an edge from it.

#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// A cube's side of 11 or more is in millimetres when the unit draw gives 1; a smaller side is
// always in centimetres.
bool InMillimetres(int side, int unitDraw) { return unitDraw == 1 && side > 10; }

// The cube problems: a side of 1 ... 20, its area, the phrasing, then the unit.
void CubeArea(const Phrasing (&phrasings)[3][2]) {
  platform::Random random;
  const int s = random.InRange(1, 20);
  const QString area = Grouped(6 * s * s, "#,###,###");
  const int p = random.InRange(1, 3);
  const int u = random.InRange(1, 2);
  WriteSum(phrasings[p - 1][InMillimetres(s, u) ? 0 : 1], {{"s", Whole(s)}, {"area", area}});
}

// A cuboid with whole edges: length above breadth from lo ... hi, a height unlike the length.
struct WholeCuboid {
  int l, b, h;
  int Area() const { return 2 * l * b + 2 * l * h + 2 * b * h; }
};

// The cuboids with a height of one decimal (1.0 ... 20.0, unlike the length).
void DecimalCuboid(const Phrasing (&phrasings)[3]) {
  platform::Random random;
  const auto [l, b] = DrawLengthAboveBreadth(random, 1, 20);
  double h = 0;
  do h = random.InRange(10, 200) / 10.0;
  while (h == l);
  // In doubles, in this order: a whole result can miss its whole value by a rounding error, and
  // the decimals pattern then writes it whole all the same.
  const double area = double(2 * l * b) + (2 * l) * h + (2 * b) * h;
  const QString areaText =
      area == platform::Round(area) ? Grouped(area, "#,###,###") : Trimmed(area, "#,###,###.##");
  const int p = random.InRange(1, 3);
  WriteSum(phrasings[p - 1],
           {{"l", Whole(l)}, {"b", Whole(b)}, {"h", Decimal(h)}, {"area", areaText}});
}

constexpr Phrasing kCuboidAreaGivenEdges[3] = {
    {"Find the total surface area of a cuboid of length {l} cm, breadth {b} cm and height {h} cm.",
     "{area} cm^2"},
    {"A solid cuboid is {l} cm long, {b} cm wide and {h} cm high. Find its surface area.",
     "{area} cm^2"},
    {"The dimensions of a solid cuboid are {l} cm by {b} cm by {h} cm. Find its surface area.",
     "{area} cm^2"},
};

}  // namespace

void L924AreaCube1() {
  static constexpr Phrasing kPhrasings[3][2] = {
      {{"Find the total surface area of a solid cube with a length of {s} mm.", "{area} mm^2"},
       {"Find the total surface area of a solid cube of length {s} cm.", "{area} cm^2"}},
      {{"The length of a solid cube is {s} mm. What is its surface area?", "{area} mm^2"},
       {"The length of a solid cube is {s} cm. Find its surface area.", "{area} cm^2"}},
      {{"Each side of a solid cube is {s} mm long. Find its surface area.", "{area} mm^2"},
       {"A solid cube has a length of {s} cm. Find its surface area.", "{area} cm^2"}},
  };
  CubeArea(kPhrasings);
}

void L924AreaCube2() {
  static constexpr Phrasing kPhrasings[3][2] = {
      {{"The total surface area of a solid cube is {area} mm^2. Find its length.", "{s} mm"},
       {"The total surface area of a solid cube is {area} cm^2. Find its length.", "{s} cm"}},
      {{"Find the length of a solid cube with a surface area of {area} mm^2.", "{s} mm"},
       {"Calculate the length of a solid cube with a surface area of {area} cm^2.", "{s} cm"}},
      {{"The surface area of a solid cube is {area} mm^2. What is the length of its side?",
        "{s} mm"},
       {"A solid cube has a surface area of {area} cm^2. Find its length.", "{s} cm"}},
  };
  CubeArea(kPhrasings);
}

void L924AreaCuboid1() {
  platform::Random random;
  const auto [l, b] = DrawLengthAboveBreadth(random, 1, 20);
  int h = 0;
  do h = random.InRange(1, 20);
  while (h == l);
  const WholeCuboid c{l, b, h};
  const QString area = Grouped(c.Area(), "#,###,###");
  const int p = random.InRange(1, 3);
  WriteSum(kCuboidAreaGivenEdges[p - 1],
           {{"l", Whole(l)}, {"b", Whole(b)}, {"h", Whole(h)}, {"area", area}});
}

void L924AreaCuboid2() {
  static constexpr Phrasing kPhrasings[3] = {
      {"What is the surface area of a cuboid of length {l} mm, breadth {b} mm and height {h} mm?",
       "{area} mm^2"},
      {"A solid cuboid is {l} mm long, {b} mm wide and {h} mm high. Find its surface area.",
       "{area} mm^2"},
      {"Find the surface area of a solid cuboid of dimensions {l} mm by {b} mm by {h} mm.",
       "{area} mm^2"},
  };
  platform::Random random;
  const auto [l, b] = DrawLengthAboveBreadth(random, 10, 30);
  int h = 0;
  do h = 10 * random.InRange(1, 9);
  while (h == l);
  const WholeCuboid c{l, b, h};
  const QString area = Grouped(c.Area(), "#,###,###");
  const int p = random.InRange(1, 3);
  WriteSum(kPhrasings[p - 1], {{"l", Whole(l)}, {"b", Whole(b)}, {"h", Whole(h)}, {"area", area}});
}

void L924AreaCuboid3() { DecimalCuboid(kCuboidAreaGivenEdges); }

void L924AreaCuboid4() {
  static constexpr Phrasing kPhrasings[3] = {
      {"The total surface area of a cuboid is {area} cm^2. Given that its length is {l} cm and "
       "its height is {h} cm, find its breadth.",
       "{b} cm"},
      {"A solid cuboid is {l} cm long and {b} cm wide. If its surface area is {area} cm^2, find "
       "its height.",
       "{h} cm"},
      {"A solid cuboid {b} cm wide and {h} cm high has a surface area of {area} cm^2. Find its "
       "length.",
       "{l} cm"},
  };
  DecimalCuboid(kPhrasings);
}

}  // namespace generators
