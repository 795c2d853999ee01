// Topic 29, "Volume": spheres and hemispheres, the volume from the radius or the radius from a
// whole volume.

#include <array>

#include "generators/wordround/Phrasing.h"
#include "generators/wordround/SphereMeasures.h"
#include "generators/wordround/WordRound.h"

namespace generators {

using namespace wordround;

// Makes sphere and hemisphere volume questions in two directions. The first and third makers draw
// a radius and compute the volume from it; the second and fourth draw a radius just to get a
// plausible volume, then work the answer back from that volume as the question states it. Each
// maker owns its random object and passes it on to WriteProblem after the radius is drawn, along
// with the phrasings and the named values for their placeholders.
void L929VolSphere1() {
  platform::Random random;
  const double r = DrawTenths(random);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the volume of a sphere of radius {r} cm. [Take π = 3.14].",
      "The radius of a sphere is {r} cm. Find its volume. [Take π = 3.14].",
      "A sphere has a diameter of {d} cm. Find its volume. [Take π = 3.14].",
      "What is the volume of a sphere with a diameter of {d} cm? [Take π = 3.14].",
  };
  // The answer template is shared because every phrasing asks for the volume. A radius of 3 gives
  // d = 6 and V = 12.56 × 3 × 3 × 3 / 3 = 113.04 before formatting.
  WriteProblem(random, kQuestions, "{V} cm^3",
               {{"r", Length(r)}, {"d", Length(2 * r)}, {"V", Measure(SphereVolume(r))}});
}

void L929VolSphere2() {
  platform::Random random;
  // For a drawn radius of 1 the volume is 4.1867. Stated as 4, it leads back to the cube root of 3
  // × 4 / 3.14 / 4, which is 0.98 to two decimals, not 1.
  const double drawn = SphereVolume(DrawTenths(random));
  // The answer belongs to the volume as stated, not to the drawn radius.
  const double r = RadiusOfVolume(AsStated(drawn), 4);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The volume of a sphere is {W} cm^3. Find the radius of the sphere. [Take π = 3.14].",
       "{r} cm"},
      {"Find the radius of a sphere with a volume of {W} cm^3. [Take π = 3.14].", "{r} cm"},
      {"A sphere has a volume of {W} cm^3. Find its diameter. [Take π = 3.14].", "{d} cm"},
      {"What is the diameter of a sphere with a volume of {W} cm^3? [Take π = 3.14].", "{d} cm"},
  }};
  // W comes from the same drawn volume that r was worked back from, so question and answer agree.
  // The diameter doubles the rounded radius: 0.98 gives 1.96.
  WriteProblem(random, kPhrasings,
               {{"W", StatedWhole(drawn)}, {"r", Length(r)}, {"d", Length(2 * r)}});
}

void L929VolSphere3() {
  platform::Random random;
  const double r = DrawTenths(random);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the volume of a hemisphere of radius {r} cm. [Take π = 3.14].",
      "The radius of a hemisphere is {r} cm. Find its volume. [Take π = 3.14].",
      "A solid hemisphere has a diameter of {d} cm. Find its volume. [Take π = 3.14].",
      "What is the volume of a hemisphere with a diameter of {d} cm? [Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{V} cm^3",
               {{"r", Length(r)}, {"d", Length(2 * r)}, {"V", Measure(HemisphereVolume(r))}});
}

void L929VolSphere4() {
  platform::Random random;
  // A drawn radius of 2 gives 16.7467. Stated as 17, it leads back to a radius of 2.01, with the
  // divisor 2 matching the 6.28 in HemisphereVolume.
  const double drawn = HemisphereVolume(DrawTenths(random));
  // The answer belongs to the volume as stated, not to the drawn radius.
  const double r = RadiusOfVolume(AsStated(drawn), 2);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The volume of a solid hemisphere is {W} cm^3. Find the radius of the hemisphere. [Take π = "
       "3.14].",
       "{r} cm"},
      {"Find the radius of a hemisphere with a volume of {W} cm^3. [Take π = 3.14].", "{r} cm"},
      {"A hemisphere has a volume of {W} cm^3. Find its diameter. [Take π = 3.14].", "{d} cm"},
      {"What is the diameter of a hemisphere with a volume of {W} cm^3? [Take π = 3.14].",
       "{d} cm"},
  }};
  WriteProblem(random, kPhrasings,
               {{"W", StatedWhole(drawn)}, {"r", Length(r)}, {"d", Length(2 * r)}});
}

}  // namespace generators
