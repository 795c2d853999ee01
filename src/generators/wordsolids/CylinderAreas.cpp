// Topic 26, "Surface Area": the total surface area of a closed cylinder, or its height from it.
// With π = 22/7 the cylinder is drawn again until the area is whole.

#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Random.h"

namespace generators {

namespace {

// Phrasings 1 and 3 state the diameter, 2 and 4 the radius.
void CylinderArea(const Phrasing (&phrasings)[4], bool sevenths) {
  platform::Random random;
  // The limits are 12 for the radius and 20 for the height on both paths. The area 44/7 × r × (r +
  // h) is whole only when 7 divides r or r + h: r = 3 and h = 4 pass with 132, while r = 3 and h =
  // 5 would be drawn again.
  const Cylinder c = sevenths ? DrawCylinderUntilWhole(random, 12, 20, &Cylinder::SurfaceSevenths)
                              : DrawCylinder(random, 12, 20);
  // The function printed here has to be the one the redraw tested, because the pattern without
  // decimals would drop a fraction. With 3.14 and whole sides the area has at most two decimals,
  // so r = 3 and h = 5 give 2 × 3.14 × 3 × 8 = 150.72 exactly.
  const QString area =
      sevenths ? Grouped(c.SurfaceSevenths(), "#,###") : Trimmed(c.Surface314(), "#,###.##");
  const int k = random.InRange(1, 4);
  // The same four values go in whichever phrasing was drawn, so one call serves both the questions
  // that ask for the area and those that ask for the height. The diameter is derived from the
  // radius, so the two agree.
  WriteSum(phrasings[k - 1],
           {{"r", Whole(c.r)}, {"d", Whole(2 * c.r)}, {"h", Whole(c.h)}, {"area", area}});
}

}  // namespace

void L926AreaCylin1() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the total surface area of a solid cylinder with a diameter of {d} cm and a height of "
       "{h} cm. [Take π = 22/7].",
       "{area} cm^2"},
      {"The height of a solid cylinder is {h} cm and its radius is {r} cm. Find its surface area. "
       "[Take π = 22/7].",
       "{area} cm^2"},
      {"The diameter of a solid cylinder is {d} cm. Given that its height is {h} cm, find its "
       "surface area. [Take π = 22/7].",
       "{area} cm^2"},
      {"Find the total surface area of a closed cylinder with a height of {h} cm and a radius of "
       "{r} cm. [Take π = 22/7].",
       "{area} cm^2"},
  };
  CylinderArea(kPhrasings, true);
}

// No equation is solved: the drawn height is the answer and the stated area is worked out from it.
// For r = 3 and h = 4 the question states 132, and 132 / (44/7 × 3) - 3 leads back to 4.
void L926AreaCylin2() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the height of a solid cylinder with a diameter of {d} cm and a total surface area of "
       "{area} cm^2. [Take π = 22/7].",
       "{h} cm"},
      {"The surface area of a solid cylinder is {area} cm^2 and its radius is {r} cm. Find its "
       "height. [Take π = 22/7].",
       "{h} cm"},
      {"The diameter of a solid cylinder is {d} cm. Given that its surface area is {area} cm^2, "
       "find its height. [Take π = 22/7].",
       "{h} cm"},
      {"A closed cylinder with a surface area of {area} cm^2 has a radius of {r} cm. Calculate "
       "its height. [Take π = 22/7].",
       "{h} cm"},
  };
  // The flag has to match the value of π written in the phrasings above; nothing checks the two
  // against each other.
  CylinderArea(kPhrasings, true);
}

void L926AreaCylin3() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the total surface area of a solid cylinder with a diameter of {d} cm and a height of "
       "{h} cm. [Take π = 3.14].",
       "{area} cm^2"},
      {"The radius of a solid cylinder is {r} cm and its height is {h} cm. Calculate its surface "
       "area. [Take π = 3.14].",
       "{area} cm^2"},
      {"The diameter of a solid cylinder is {d} cm. Given that its height is {h} cm, find its "
       "surface area. [Take π = 3.14].",
       "{area} cm^2"},
      {"Find the surface area of a closed cylinder of height {h} cm and radius {r} cm. [Take π = "
       "3.14].",
       "{area} cm^2"},
  };
  CylinderArea(kPhrasings, false);
}

// The stated area keeps its two decimals, so the height can be recovered: for r = 3 and h = 5,
// 150.72 / (2 × 3.14 × 3) = 8, and 8 - 3 = 5.
void L926AreaCylin4() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the height of a solid cylinder of diameter {d} cm and total surface area equal to "
       "{area} cm^2. [Take π = 3.14].",
       "{h} cm"},
      {"A solid cylinder of radius {r} cm has a surface area of {area} cm^2. Find its height. "
       "[Take π = 3.14].",
       "{h} cm"},
      {"The diameter of a solid cylinder is {d} cm. Given that its surface area is {area} cm^2, "
       "find its height. [Take π = 3.14].",
       "{h} cm"},
      {"A closed cylinder with a surface area of {area} cm^2 has a radius of {r} cm. Calculate "
       "its height. [Take π = 3.14].",
       "{h} cm"},
  };
  CylinderArea(kPhrasings, false);
}

}  // namespace generators
