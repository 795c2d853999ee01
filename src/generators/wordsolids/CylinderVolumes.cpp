// Topic 26, "Volume": the volume of a cylinder or its height from it, and the metal in a pipe.
// With π = 22/7 the cylinder is drawn again until the volume is whole.

#include "generators/common/NumberTexts.h"
#include "generators/common/Wording.h"
#include "generators/wordsolids/Solids.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Random.h"

namespace generators {

namespace {

// Phrasings 1 and 3 state the diameter, 2 and 4 the radius.
void CylinderVolume(const Phrasing (&phrasings)[4], const Cylinder& c, QString volume,
                    platform::Random& random) {
  // The caller has already used this generator for the cylinder, so the phrasing is the last draw.
  // The index is one less than the phrasing number.
  const int k = random.InRange(1, 4);
  // The volume text is made by the caller, since whole and 3.14 volumes need different patterns.
  // The drawn height is passed even when it is the answer.
  WriteSum(phrasings[k - 1],
           {{"r", Whole(c.r)}, {"d", Whole(2 * c.r)}, {"h", Whole(c.h)}, {"V", volume}});
}

// At least one of the limits has to reach 7, because 22/7 × r × r × h is whole only when 7 divides
// r or h. With both below 7 the redraw would have nothing to find.
void VolumeSevenths(const Phrasing (&phrasings)[4], int rMax, int hMax) {
  platform::Random random;
  const Cylinder c = DrawCylinderUntilWhole(random, rMax, hMax, &Cylinder::VolumeSevenths);
  // Written without decimals, which is exact only because the redraw above tested this same
  // volume. For r = 3 and h = 7 the text is 198.
  CylinderVolume(phrasings, c, Grouped(c.VolumeSevenths(), "#,###"), random);
}

void Volume314(const Phrasing (&phrasings)[4]) {
  platform::Random random;
  const Cylinder c = DrawCylinder(random, 10, 20);
  // Two decimals are enough for an exact text, since 3.14 is multiplied by the whole number r × r
  // × h: r = 2 and h = 5 give 62.8.
  CylinderVolume(phrasings, c, Trimmed(c.Volume314(), "#,###.##"), random);
}

}  // namespace

void L926VolCylin1() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the volume of a cylinder of diameter {d} cm and height {h} cm. [Take π = 22/7].",
       "{V} cm^3"},
      {"The height of a cylinder is {h} cm and its radius is {r} cm. Find its volume. [Take π = "
       "22/7].",
       "{V} cm^3"},
      {"The diameter of a cylindrical container is {d} cm. Given that its height is {h} cm, find "
       "its volume. [Take π = 22/7].",
       "{V} cm^3"},
      {"Find the volume of a cylinder with a height of {h} cm and a radius of {r} cm. [Take π = "
       "22/7].",
       "{V} cm^3"},
  };
  VolumeSevenths(kPhrasings, 12, 20);
}

// The question states the volume and the answer is the drawn height, so no division is done in the
// code. A whole volume of 198 with r = 3 leads the reader to 198 / (22/7 × 9) = 7.
void L926VolCylin2() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the height of a cylinder of diameter {d} cm, given that its volume is {V} cm^3. "
       "[Take π = 22/7].",
       "{h} cm"},
      {"The volume of a cylinder is {V} cm^3 and its radius is {r} cm. Find its height. [Take π = "
       "22/7].",
       "{h} cm"},
      {"The diameter of a cylindrical container is {d} cm. Given that its volume is {V} cm^3, "
       "find its height. [Take π = 22/7].",
       "{h} cm"},
      {"Find the height of a cylinder with a capacity of {V} cm^3 and a radius of {r} cm. [Take π "
       "= 22/7].",
       "{h} cm"},
  };
  // The limits differ from those of the first member: a smaller radius, up to 10, and a greater
  // height, up to 25.
  VolumeSevenths(kPhrasings, 10, 25);
}

void L926VolCylin3() {
  static constexpr Phrasing kPhrasings[4] = {
      {"What is the volume of a cylinder of diameter {d} cm and height {h} cm? [Take π = 3.14].",
       "{V} cm^3"},
      {"A cylinder {h} cm high has a radius of {r} cm. Find its volume. [Take π = 3.14].",
       "{V} cm^3"},
      {"The diameter of a cylinder is {d} cm. Given that its height is {h} cm, find its volume. "
       "[Take π = 3.14].",
       "{V} cm^3"},
      {"Find the volume of a cylinder of height {h} cm and radius {r} cm. [Take π = 3.14].",
       "{V} cm^3"},
  };
  Volume314(kPhrasings);
}

// The inverse of the member above, from the same draw. The printed volume is not rounded, so
// dividing it by 3.14 × r × r gives back the whole height.
void L926VolCylin4() {
  static constexpr Phrasing kPhrasings[4] = {
      {"Find the height of a cylinder of diameter {d} cm, given that its volume is {V} cm^3. "
       "[Take π = 3.14].",
       "{h} cm"},
      {"The volume of a cylinder is {V} cm^3 and its radius is {r} cm. Find its height. [Take π = "
       "3.14].",
       "{h} cm"},
      {"A cylinder has a diameter of {d} cm and a volume of {V} cm^3. Find its height. [Take π = "
       "3.14].",
       "{h} cm"},
      {"What is the height of a cylinder with a capacity of {V} cm^3 and a radius of {r} cm? "
       "[Take π = 3.14].",
       "{h} cm"},
  };
  Volume314(kPhrasings);
}

// The metal is the outer cylinder less the bore. For R = 5, t = 1 and L = 30 the bore radius is
// 4.9, and 3.14 × (25 - 24.01) × 30 = 93.258.
void L926VolCylin5() {
  // The external radius is never stated: the external diameter is, with the internal diameter or
  // the thickness of the wall.
  static constexpr Phrasing kPhrasings[3] = {
      {"The external diameter of a pipe is {E} cm and its internal diameter is {I} cm. Find the "
       "volume of the material in {aL} {L} cm length of the pipe. [Take π = 3.14].",
       "{V} cm^3"},
      {"A metal pipe which is {L} cm long has an external diameter of {E} cm and an internal "
       "diameter of {I} cm. Find the volume of metal in the pipe. [Take π = 3.14].",
       "{V} cm^3"},
      {"A metal pipe {L} cm long has an external diameter of {E} cm. It is made of metal {t} mm "
       "thick. Find the volume of metal in the pipe. [Take π = 3.14].",
       "{V} cm^3"},
  };
  platform::Random random;
  const int R = random.InRange(1, 6);
  // The length is a multiple of 10, from 10 to 200. That keeps the volume within three decimals:
  // the difference of squares has two, 3.14 adds two, and the factor 10 takes one away.
  const int L = 10 * random.InRange(1, 20);
  const int t = random.InRange(1, 3);  // the wall, in mm
  // Dividing by 10.0 turns millimetres into centimetres without integer division. The thinnest
  // bore, R = 1 with t = 3, still has a radius of 0.7, so it stays positive.
  const double ri = R - t / 10.0;
  // The internal diameter loses the wall twice: R = 5 and t = 1 give 10 - 0.2 = 9.8.
  const double di = double(2 * R) - double(2 * t) / 10.0;
  const double V = (3.14 * (double(R * R) - ri * ri)) * L;
  // The wall is stated as the drawn t: worked back from the internal radius, (R - ri) * 10 gives
  // 0.999999999999996 for R = 5 and t = 1, which no rounding to 15 digits makes whole.
  const int k = random.InRange(1, 3);
  // The article is chosen from the length as printed, since the first phrasing puts it directly
  // before the number: "a 10 cm length" but "an 80 cm length".
  WriteSum(kPhrasings[k - 1], {{"E", Whole(2 * R)},
                               {"I", Decimal(di)},
                               {"t", Whole(t)},
                               {"L", Whole(L)},
                               {"aL", ArticleFor(Whole(L))},
                               {"V", Trimmed(V, "#,###.###")}});
}

}  // namespace generators
