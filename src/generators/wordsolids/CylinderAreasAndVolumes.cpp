// Topic 26, "Surface Area and Volume": two asked values of a closed cylinder. With π = 22/7 the
// cylinder is drawn again until the value the question states (or, for member 1, the surface
// area) is whole.

#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Random.h"

namespace generators {

namespace {

// Used for the 3.14 values and for the 22/7 value that the redraw did not test, which may have an
// endless fraction.
QString TwoDecimals(double value) { return Trimmed(value, "#,###.##"); }
// For a value that has passed the whole-number redraw; the pattern has no decimals, so a fraction
// would not show.
QString WholeGrouped(double value) { return Grouped(value, "#,###"); }

// Phrasings 1 and 3 state the diameter, 2 and 4 the radius.
void Write(const Phrasing (&phrasings)[4], const Cylinder& c, const QString& S, const QString& V,
           platform::Random& random) {
  // The generator comes in by reference, so the phrasing is drawn from the same sequence as the
  // cylinder, after it. The bound 4 has to stay equal to the array size.
  const int p = random.InRange(1, 4);
  // S and V arrive as finished texts because the callers round them differently. Either may be
  // stated or asked, depending on where the phrasing puts its placeholder.
  WriteSum(phrasings[p - 1],
           {{"r", Whole(c.r)}, {"d", Whole(2 * c.r)}, {"h", Whole(c.h)}, {"S", S}, {"V", V}});
}

// π = 22/7, the surface area whole.
void WholeSurface(const Phrasing (&phrasings)[4]) {
  platform::Random random;
  // Only the surface area is tested. A whole surface does not make the volume whole: r = 3 and h =
  // 4 give S = 132 but V = 22/7 × 36 = 113.142..., which is why the next line formats the two
  // differently.
  const Cylinder c = DrawCylinderUntilWhole(random, 12, 21, &Cylinder::SurfaceSevenths);
  Write(phrasings, c, WholeGrouped(c.SurfaceSevenths()), TwoDecimals(c.VolumeSevenths()), random);
}

// π = 3.14, no redraw.
void Pi314(const Phrasing (&phrasings)[4], int hMax) {
  platform::Random random;
  // No redraw is needed because 3.14 times a whole number ends within two decimals. The radius
  // limit is fixed at 10 and the height limit is the caller's.
  const Cylinder c = DrawCylinder(random, 10, hMax);
  // Both texts are exact: r = 2 and h = 5 give S = 2 × 3.14 × 2 × 7 = 87.92 and V = 3.14 × 4 × 5 =
  // 62.8.
  Write(phrasings, c, TwoDecimals(c.Surface314()), TwoDecimals(c.Volume314()), random);
}

}  // namespace

// The answer joins both values in the order the question asks for them. With r = 3 and h = 4 it
// reads 132 cm^2 and 113.14 cm^3, the volume being rounded.
void L926AVCylin1() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the total surface area and volume of a solid cylinder with a diameter of {d} cm and "
       "a height of {h} cm. [Take π = 22/7].",
       "{S} cm^2; {V} cm^3"},
      {"The height of a solid cylinder is {h} cm and its radius is {r} cm. Find (i) its surface "
       "area, (ii) its volume. [Take π = 22/7].",
       "{S} cm^2; {V} cm^3"},
      {"The diameter of a solid cylinder is {d} cm. Given that its height is {h} cm, find (i) its "
       "surface area, and (ii) its volume. [Take π = 22/7].",
       "{S} cm^2; {V} cm^3"},
      {"Find the total surface area and volume of a closed cylinder with a height of {h} cm and a "
       "radius of {r} cm. [Take π = 22/7].",
       "{S} cm^2; {V} cm^3"},
  };
  WholeSurface(kPhrasings);
}

// The stated surface is whole, so the height comes out exactly: for r = 3 and S = 132, 132 / (44/7
// × 3) - 3 = 4. The volume is then worked out from the drawn sides, not from a rounded figure.
void L926AVCylin2() {
  static constexpr Phrasing kPhrasings[4] = {
      {"The total surface area of a solid cylinder with a diameter of {d} cm is {S} cm^2. Find "
       "its height and volume. [Take π = 22/7].",
       "{h} cm; {V} cm^3"},
      {"The surface area of a solid cylinder is {S} cm^2 and its radius is {r} cm. Find (i) its "
       "height, (ii) its volume. [Take π = 22/7].",
       "{h} cm; {V} cm^3"},
      {"The diameter of a solid cylinder is {d} cm. Given that its surface area is {S} cm^2, find "
       "(i) its height, and (ii) its volume. [Take π = 22/7].",
       "{h} cm; {V} cm^3"},
      {"A closed cylinder with a surface area of {S} cm^2 has a radius of {r} cm. Calculate its "
       "height and volume. [Take π = 22/7].",
       "{h} cm; {V} cm^3"},
  };
  WholeSurface(kPhrasings);
}

void L926AVCylin3() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the total surface area and volume of a solid cylinder with a diameter of {d} cm and "
       "a height of {h} cm. [Take π = 3.14].",
       "{S} cm^2; {V} cm^3"},
      {"The radius of a solid cylinder is {r} cm and its height is {h} cm. Calculate (i) its "
       "surface area, (ii) its volume. [Take π = 3.14].",
       "{S} cm^2; {V} cm^3"},
      {"The diameter of a solid cylinder is {d} cm. Given that its height is {h} cm, find (i) its "
       "surface area and (ii) its volume. [Take π = 3.14].",
       "{S} cm^2; {V} cm^3"},
      {"Find the surface area and volume of a closed cylinder of height {h} cm and radius {r} cm. "
       "[Take π = 3.14].",
       "{S} cm^2; {V} cm^3"},
  };
  Pi314(kPhrasings, 12);
}

void L926AVCylin4() {
  static constexpr Phrasing kPhrasings[4] = {
      {"The surface area of a solid cylinder of diameter {d} cm is {S} cm^2. Find its height and "
       "volume. [Take π = 3.14].",
       "{h} cm; {V} cm^3"},
      {"A solid cylinder of radius {r} cm has a surface area of {S} cm^2. Find (i) its height, "
       "(ii) its volume. [Take π = 3.14].",
       "{h} cm; {V} cm^3"},
      {"The diameter of a solid cylinder is {d} cm. Given that its surface area is {S} cm^2, find "
       "(i) its height, and (ii) its volume. [Take π = 3.14].",
       "{h} cm; {V} cm^3"},
      {"A closed cylinder with a surface area of {S} cm^2 has a radius of {r} cm. Calculate its "
       "height and volume. [Take π = 3.14].",
       "{h} cm; {V} cm^3"},
  };
  Pi314(kPhrasings, 12);
}

// The volume is the stated value here, so it has to be the whole one, and WholeSurface cannot be
// used. Its text would state a rounded volume, from which the height would not come out exactly.
void L926AVCylin5() {
  static constexpr Phrasing kPhrasings[4] = {
      {"The volume of a solid cylinder of diameter {d} cm is {V} cm^3. Find (i) its height, (ii) "
       "its surface area. [Take π = 22/7].",
       "{h} cm; {S} cm^2"},
      {"The volume of a solid cylinder is {V} cm^3 and its radius is {r} cm. Find (i) its height, "
       "(ii) its surface area. [Take π = 22/7].",
       "{h} cm; {S} cm^2"},
      {"The diameter of a solid cylinder is {d} cm. Given that its volume is {V} cm^3, find its "
       "height and surface area. [Take π = 22/7].",
       "{h} cm; {S} cm^2"},
      {"Find the height and surface area of a solid cylinder with a volume of {V} cm^3 and a "
       "radius of {r} cm. [Take π = 22/7].",
       "{h} cm; {S} cm^2"},
  };
  platform::Random random;
  // The volume 22/7 × r × r × h is whole only when 7 divides r or h. For r = 3 and h = 7 it is
  // 198, and 198 / (22/7 × 9) gives the height 7 again.
  const Cylinder c = DrawCylinderUntilWhole(random, 10, 25, &Cylinder::VolumeSevenths);
  // The formats are the reverse of those in WholeSurface: the volume is whole, while the surface
  // may not be, as with r = 3 and h = 7, where 1320 / 7 is written as 188.57.
  Write(kPhrasings, c, TwoDecimals(c.SurfaceSevenths()), WholeGrouped(c.VolumeSevenths()), random);
}

void L926AVCylin6() {
  static constexpr Phrasing kPhrasings[4] = {
      {"The volume of a solid cylinder of diameter {d} cm is {V} cm^3. Find its height and "
       "surface area. [Take π = 3.14].",
       "{h} cm; {S} cm^2"},
      {"The volume of a solid cylinder is {V} cm^3 and its radius is {r} cm. Find (i) its height, "
       "and (ii) its surface area. [Take π = 3.14].",
       "{h} cm; {S} cm^2"},
      {"A solid cylinder has a diameter of {d} cm and a volume of {V} cm^3. Find (i) its height, "
       "(ii) its surface area. [Take π = 3.14].",
       "{h} cm; {S} cm^2"},
      {"What are the height and surface area of a solid cylinder of volume {V} cm^3 and radius "
       "{r} cm? [Take π = 3.14].",
       "{h} cm; {S} cm^2"},
  };
  // The height may reach 20 here, against 12 in the other two members that use π = 3.14. The
  // stated volume is exact, so r = 2 and V = 62.8 give 62.8 / 12.56 = 5.
  Pi314(kPhrasings, 20);
}

}  // namespace generators
