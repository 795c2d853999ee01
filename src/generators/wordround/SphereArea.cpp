// Topic 29, "Surface Area": spheres and solid hemispheres, the area from the radius or the radius
// from the area.

#include <array>

#include "generators/common/NumberTexts.h"
#include "generators/wordround/Phrasing.h"
#include "generators/wordround/SphereMeasures.h"
#include "generators/wordround/WordRound.h"

namespace generators {

using namespace wordround;

namespace {

// A whole area a question states with π = 22/7.
QString WholeArea(double area) { return FormatTrim(area, QStringLiteral("#,###")); }

}  // namespace

// Gives the radius or the diameter, depending on the wording, and asks for the area 4πr² with π as
// 22/7. A radius of 7 gives 88 * 49 / 7 = 616; a radius of 5 gives 2200 / 7, about 314.29, so the
// answer need not be whole.
void L929AreaSphere1() {
  platform::Random random;
  const int r = random.InRange(1, 14);
  // The factor 88 is 4 * 22. Written as 88.0 it makes the whole expression floating-point; with an
  // integer factor the division by 7 would drop the fraction.
  const double area = ((88.0 * r) * r) / 7;
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the surface area of a sphere of radius {r} cm. [Take π = 22/7].",
      "The radius of a sphere is {r} cm. Find its surface area. [Take π = 22/7].",
      "A sphere has a diameter of {d} cm. Find its surface area. [Take π = 22/7].",
      "What is the surface area of a sphere with a diameter of {d} cm? [Take π = 22/7].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"r", Whole(r)}, {"d", Whole(2 * r)}, {"A", Measure(area)}});
}

// The same question with π = 3.14, so the area comes from SphereArea instead of the 22/7 fraction.
// The radius is a double here, hence Length for it and for the diameter where L929AreaSphere1 has
// Whole.
void L929AreaSphere2() {
  platform::Random random;
  const double r = DrawTenths(random);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the surface area of a sphere of radius {r} cm. [Take π = 3.14].",
      "The radius of a sphere is {r} cm. Find its surface area. [Take π = 3.14].",
      "A sphere has a diameter of {d} cm. Find its surface area. [Take π = 3.14].",
      "What is the surface area of a sphere with a diameter of {d} cm? [Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"r", Length(r)}, {"d", Length(2 * r)}, {"A", Measure(SphereArea(r))}});
}

// Works back from a whole area to the radius or diameter. The four radii are multiples of 3.5,
// whose squares cancel the 7 of 22/7: the areas are 154, 616, 2464 and 5544. A radius such as 5
// would leave a fraction that WholeArea is not meant to print.
void L929AreaSphere3() {
  platform::Random random;
  static constexpr std::array<double, 4> kRadii = {3.5, 7, 14, 21};  // whole areas
  // The draw runs from 1 to 4 and is shifted to the indices 0 to 3. Its upper end must follow the
  // length of the table if radii are added or removed.
  const double r = kRadii[random.InRange(1, 4) - 1];
  const double area = ((88 * r) * r) / 7;
  // Half the wordings ask for the radius and half for the diameter, so the answer pattern travels
  // with the question.
  static constexpr std::array<Phrasing, 2> kPhrasings = {{
      {"Find the radius of a sphere with a surface area of {A} cm^2. [Take π = 22/7].", "{r} cm"},
      {"A sphere has a surface area of {A} cm^2. Find its diameter. [Take π = 22/7].", "{d} cm"},
  }};
  WriteProblem(random, kPhrasings,
               {{"A", WholeArea(area)}, {"r", Length(r)}, {"d", Length(2 * r)}});
}

// Draws a radius, turns it into an area, and then finds the answer from the area the pupil will
// read. The rounding of that area can shift the radius slightly, so using the drawn value could
// give an answer that does not follow from the question.
void L929AreaSphere4() {
  platform::Random random;
  const double drawn = DrawTenths(random);
  // The answer is worked back from the area as stated, not from the drawn radius.
  const double r = RadiusOfArea(AsStated(SphereArea(drawn)), 4);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The surface area of a sphere is {A} cm^2. Find the radius of the sphere. [Take π = 3.14].",
       "{r} cm"},
      {"Find the radius of a sphere with a surface area of {A} cm^2. [Take π = 3.14].", "{r} cm"},
      {"A sphere has a surface area of {A} cm^2. Find its diameter. [Take π = 3.14].", "{d} cm"},
      {"What is the diameter of a sphere with a surface area of {A} cm^2? [Take π = 3.14].",
       "{d} cm"},
  }};
  // The printed area starts from the same SphereArea(drawn) that AsStated receives above; the two
  // calls must keep the same argument, or question and answer would part. The diameter is twice
  // the recovered radius.
  WriteProblem(random, kPhrasings,
               {{"A", StatedWhole(SphereArea(drawn))}, {"r", Length(r)}, {"d", Length(2 * r)}});
}

// A solid hemisphere has a curved part of 2πr² and a flat face of πr², together 3πr². With π as
// 22/7 the factor is 3 * 22 = 66, so a radius of 7 gives 66 * 49 / 7 = 462.
void L929AreaSphere5() {
  platform::Random random;
  const int r = random.InRange(1, 14);
  const double area = ((66.0 * r) * r) / 7;
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area of a solid hemisphere of radius {r} cm. [Take π = 22/7].",
      "The radius of a solid hemisphere is {r} cm. Find its surface area. [Take π = 22/7].",
      "A solid hemisphere has a diameter of {d} cm. Find its surface area. [Take π = 22/7].",
      "What is the surface area of a solid hemisphere with a diameter of {d} cm? [Take π = 22/7].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"r", Whole(r)}, {"d", Whole(2 * r)}, {"A", Measure(area)}});
}

// The total area with π = 3.14, flat face included, taken from HemisphereArea. The wordings that
// say just "surface area" mean the same total, since the solid is called a solid hemisphere.
void L929AreaSphere6() {
  platform::Random random;
  const double r = DrawTenths(random);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area of a solid hemisphere of radius {r} cm. [Take π = 3.14].",
      "The radius of a solid hemisphere is {r} cm. Find its surface area. [Take π = 3.14].",
      "A solid hemisphere has a diameter of {d} cm. Find its surface area. [Take π = 3.14].",
      "What is the surface area of a solid hemisphere with a diameter of {d} cm? [Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"r", Length(r)}, {"d", Length(2 * r)}, {"A", Measure(HemisphereArea(r))}});
}

// The reverse of L929AreaSphere5, from the total area to the radius or diameter. The radii 7, 14
// and 21 give areas of 462, 1848 and 4158.
void L929AreaSphere7() {
  platform::Random random;
  // A factor of 7 in the radius cancels the division by 7 below, which WholeArea depends on. The
  // half step 3.5 used for the full sphere is left out, so the radius can stay an int and print
  // with Whole.
  const int r = 7 * random.InRange(1, 3);  // whole areas
  const double area = ((66.0 * r) * r) / 7;
  static constexpr std::array<Phrasing, 2> kPhrasings = {{
      {"The total surface area of a solid hemisphere is {A} cm^2. Find its radius. [Take π = "
       "22/7].",
       "{r} cm"},
      {"A solid hemisphere has a total surface area of {A} cm^2. Find its diameter. [Take π = "
       "22/7].",
       "{d} cm"},
  }};
  WriteProblem(random, kPhrasings, {{"A", WholeArea(area)}, {"r", Whole(r)}, {"d", Whole(2 * r)}});
}

// Follows L929AreaSphere4 from drawn radius to stated area and back, with HemisphereArea in both
// places. The second argument of RadiusOfArea is 3, the number of πr² in a solid hemisphere,
// against 4 for a sphere; it has to match the area function used.
void L929AreaSphere8() {
  platform::Random random;
  const double drawn = DrawTenths(random);
  // The answer is worked back from the area as stated, not from the drawn radius.
  const double r = RadiusOfArea(AsStated(HemisphereArea(drawn)), 3);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The total surface area of a solid hemisphere is {A} cm^2. Find the radius of the "
       "hemisphere. [Take π = 3.14].",
       "{r} cm"},
      {"Find the radius of a solid hemisphere with a total surface area of {A} cm^2. [Take π = "
       "3.14].",
       "{r} cm"},
      {"A solid hemisphere has a total surface area of {A} cm^2. Find its diameter. [Take π = "
       "3.14].",
       "{d} cm"},
      {"What is the diameter of a solid hemisphere with a total surface area of {A} cm^2? [Take π "
       "= 3.14].",
       "{d} cm"},
  }};
  WriteProblem(random, kPhrasings,
               {{"A", StatedWhole(HemisphereArea(drawn))}, {"r", Length(r)}, {"d", Length(2 * r)}});
}

}  // namespace generators
