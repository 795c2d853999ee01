// Topic 29, "Surface Area and Volume": spheres and solid hemispheres, from the radius, or from a
// stated area or volume through the radius to two decimals.

#include <array>

#include "generators/wordround/Phrasing.h"
#include "generators/wordround/SphereMeasures.h"
#include "generators/wordround/WordRound.h"

namespace generators {

using namespace wordround;

// Area and volume are both worked from the drawn radius, neither from the other, so rounding in
// one does not reach the other. The wordings give the radius or the diameter, and both are
// supplied.
void L929AVSphere1() {
  platform::Random random;
  const double r = DrawTenths(random);
  static constexpr std::array<const char*, 3> kQuestions = {
      "The radius of a sphere is {r} cm. Find (i) its surface area, (ii) its volume. [Take π = "
      "3.14].",
      "A sphere has a diameter of {d} cm. Find (i) its surface area, (ii) its volume. [Take π = "
      "3.14].",
      "The diameter of a sphere is {d} cm. Calculate (i) its surface area, and (ii) its volume. "
      "[Take π = 3.14].",
  };
  // The area comes first in the three wordings, so a single answer pattern is enough.
  WriteProblem(random, kQuestions, "{A} cm^2; {V} cm^3",
               {{"r", Length(r)},
                {"d", Length(r * 2)},
                {"A", Measure(SphereArea(r))},
                {"V", Measure(SphereVolume(r))}});
}

// The hemisphere version of L929AVSphere1. The area counts the flat face as well as the curved
// part, 3πr² in total, while the volume is half that of the sphere, (2/3)πr³.
void L929AVSphere2() {
  platform::Random random;
  const double r = DrawTenths(random);
  static constexpr std::array<const char*, 3> kQuestions = {
      "The radius of a solid hemisphere is {r} cm. Find (i) its surface area, (ii) its volume. "
      "[Take π = 3.14].",
      "A solid hemisphere has a radius of {r} cm. Find (i) its surface area, (ii) its volume. "
      "[Take π = 3.14].",
      "The diameter of a solid hemisphere is {d} cm. Calculate (i) its surface area, and (ii) its "
      "volume. [Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2; {V} cm^3",
               {{"r", Length(r)},
                {"d", Length(r * 2)},
                {"A", Measure(HemisphereArea(r))},
                {"V", Measure(HemisphereVolume(r))}});
}

// Starts from a stated area, finds the radius and goes on to the volume. The volume uses the
// recovered radius, so a pupil who follows the steps in order meets the same numbers as the
// answer.
void L929AVSphere3() {
  platform::Random random;
  // The drawn radius is not kept, which leaves the area as the one source for both the question
  // and the answer. It is held in a variable because another call to DrawTenths would draw a new
  // radius.
  const double given = SphereArea(DrawTenths(random));
  // Worked back from the area as stated; the volume from the radius to two decimals.
  const double r = RadiusOfArea(AsStated(given), 4);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The surface area of a sphere is {G} cm^2. Find (i) the radius, and (ii) the volume of the "
       "sphere. [Take π = 3.14].",
       "{r} cm; {V} cm^3"},
      {"A solid sphere has a surface area of {G} cm^2. Find (i) its radius, (ii) its volume. [Take "
       "π = 3.14].",
       "{r} cm; {V} cm^3"},
      {"A sphere has a surface area of {G} cm^2. Find (i) its diameter, (ii) its volume. [Take π = "
       "3.14].",
       "{d} cm; {V} cm^3"},
      {"Find the volume of a sphere with a total surface area of {G} cm^2. [Take π = 3.14].",
       "{V} cm^3"},
  }};
  // The last wording asks for the volume alone, so its pattern leaves out {r} and {d}; the list
  // still supplies them for the other three.
  WriteProblem(random, kPhrasings,
               {{"G", StatedWhole(given)},
                {"r", Length(r)},
                {"d", Length(r * 2)},
                {"V", Measure(SphereVolume(r))}});
}

// The same path for a solid hemisphere. HemisphereArea, the 3 passed to RadiusOfArea and
// HemisphereVolume belong together: replacing one of them by its sphere counterpart would mix two
// solids in one answer.
void L929AVSphere4() {
  platform::Random random;
  const double given = HemisphereArea(DrawTenths(random));
  // Worked back from the area as stated; the volume from the radius to two decimals.
  const double r = RadiusOfArea(AsStated(given), 3);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The total surface area of a solid hemisphere is {G} cm^2. Find (i) the radius, and (ii) "
       "the volume of the hemisphere. [Take π = 3.14].",
       "{r} cm; {V} cm^3"},
      {"A solid hemisphere has a surface area of {G} cm^2. Find (i) its radius, (ii) its volume. "
       "[Take π = 3.14].",
       "{r} cm; {V} cm^3"},
      {"A solid hemisphere has a total surface area of {G} cm^2. Find (i) its diameter, (ii) its "
       "volume. [Take π = 3.14].",
       "{d} cm; {V} cm^3"},
      {"Find the volume of a solid hemisphere with a total surface area of {G} cm^2. [Take π = "
       "3.14].",
       "{V} cm^3"},
  }};
  // The diameter is twice the two-decimal radius, so doubling adds no further rounding: 2.35 gives
  // 4.70.
  WriteProblem(random, kPhrasings,
               {{"G", StatedWhole(given)},
                {"r", Length(r)},
                {"d", Length(r * 2)},
                {"V", Measure(HemisphereVolume(r))}});
}

// Goes the other way, from a stated volume through the radius to the area. The second argument of
// RadiusOfVolume is 4 because a sphere's volume is 4πr³ / 3; it counts thirds of πr³, unlike the 4
// in RadiusOfArea, which counts whole πr².
void L929AVSphere5() {
  platform::Random random;
  const double given = SphereVolume(DrawTenths(random));
  // Worked back from the volume as stated; the area from the radius to two decimals.
  const double r = RadiusOfVolume(AsStated(given), 4);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The volume of a sphere is {G} cm^3. Find (i) the radius, and (ii) the surface area of the "
       "sphere. [Take π = 3.14].",
       "{r} cm; {A} cm^2"},
      {"Find the radius and surface area of a sphere with a volume of {G} cm^3. [Take π = 3.14].",
       "{r} cm; {A} cm^2"},
      {"A sphere has a volume of {G} cm^3. Find (i) its diameter, (ii) its surface area. [Take π = "
       "3.14].",
       "{d} cm; {A} cm^2"},
      {"A sphere has a volume of {G} cm^3. Find its surface area. [Take π = 3.14].", "{A} cm^2"},
  }};
  // StatedWhole prints the same volume that AsStated fed into the radius, which ties the figure in
  // the question to the one the answer starts from.
  WriteProblem(random, kPhrasings,
               {{"G", StatedWhole(given)},
                {"r", Length(r)},
                {"d", Length(r * 2)},
                {"A", Measure(SphereArea(r))}});
}

// For the hemisphere the volume is 2πr³ / 3, hence the 2 passed to RadiusOfVolume. The area that
// follows is the total one, so it takes three πr² although the volume takes two thirds of πr³.
void L929AVSphere6() {
  platform::Random random;
  const double given = HemisphereVolume(DrawTenths(random));
  // Worked back from the volume as stated; the area from the radius to two decimals.
  const double r = RadiusOfVolume(AsStated(given), 2);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The volume of a solid hemisphere is {G} cm^3. Find (i) the radius, and (ii) the total "
       "surface area of the hemisphere. [Take π = 3.14].",
       "{r} cm; {A} cm^2"},
      {"Find the radius and surface area of a solid hemisphere with a volume of {G} cm^3. [Take π "
       "= 3.14].",
       "{r} cm; {A} cm^2"},
      {"A solid hemisphere has a volume of {G} cm^3. Find (i) its diameter, (ii) its surface area. "
       "[Take π = 3.14].",
       "{d} cm; {A} cm^2"},
      {"A solid hemisphere has a volume of {G} cm^3. Find its surface area. [Take π = 3.14].",
       "{A} cm^2"},
  }};
  // The area is worked from the recovered radius, even for the last wording, which asks for the
  // area without mentioning the radius as a step.
  WriteProblem(random, kPhrasings,
               {{"G", StatedWhole(given)},
                {"r", Length(r)},
                {"d", Length(r * 2)},
                {"A", Measure(HemisphereArea(r))}});
}

}  // namespace generators
