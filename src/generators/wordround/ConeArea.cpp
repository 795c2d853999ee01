// Topic 28, "Surface Area": the total or the curved surface of a solid cone, or its slant height.

#include <array>

#include "generators/common/NumberTexts.h"
#include "generators/wordround/ConeDraws.h"
#include "generators/wordround/Phrasing.h"
#include "generators/wordround/WordRound.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordround;

namespace {

// Radius r (1 ... 10) and slant height l (2 ... 20), drawn together again until r < l and the area
// asked, its numerator (22 times a product of r and l) over 7, is whole.
template <class Numerator>
void DrawWholeAreaCone(platform::Random& random, int& r, int& l, int& area, Numerator numerator) {
  // A numerator that 7 divides gives an exact double, and one that it doesn't divide lands at
  // least 1/7 away from a whole number, so the plain == with the rounded value can't be fooled by
  // rounding. With TotalNumerator, r = 3 and l = 4 give 462 / 7 = 66 and pass, while r = 3 and l =
  // 5 give 528 / 7 = 75.43 and are drawn again.
  double a = 0;
  do {
    r = random.InRange(1, 10);
    l = random.InRange(2, 20);
    a = double(numerator(r, l)) / 7;
  } while (!(r < l && a == platform::Round(a)));
  // Integer division loses nothing here, because the loop ends only when 7 divides the numerator.
  area = numerator(r, l) / 7;
}

// The slant height is the longest side of the right triangle it forms with radius and height, so r
// = l would leave a cone with no height and r > l no cone at all. The loop can end for every r:
// even r = 10 leaves 11 to 20 for l.
void DrawConeUnderSlant(platform::Random& random, int& r, int& l) {
  do {
    r = random.InRange(1, 10);
    l = random.InRange(2, 20);
  } while (!(r < l));
}

// Both numerators leave out the division by 7 so that the caller can test it. They stay small for
// an int: at r = 10 and l = 20 the total one is 6600 and the curved one 4400.
int TotalNumerator(int r, int l) { return 22 * r * (r + l); }
int CurvedNumerator(int r, int l) { return 22 * r * l; }

}  // namespace

// The answer needs no grouping of thousands, so Whole is enough: the largest whole area these
// ranges give is 880, from r = 10 and l = 18. Texts for both {r} and {d} are passed because a
// template names one or the other.
void L928AreaCone1() {
  platform::Random random;
  int r = 0, l = 0, area = 0;
  DrawWholeAreaCone(random, r, l, area, TotalNumerator);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area of a solid cone with a base radius of {r} cm, given that its "
      "slant height is {l} cm. [Take π = 22/7].",
      "The base of a solid cone has a radius of {r} cm and its slant height is {l} cm. Find its "
      "surface area. [Take π = 22/7].",
      "A solid cone has a base diameter of {d} cm. Given that its slant height is {l} cm, find its "
      "surface area. [Take π = 22/7].",
      "What is the total surface area of a solid cone with a base diameter of {d} cm and a slant "
      "height of {l} cm? [Take π = 22/7].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"r", Whole(r)}, {"d", Whole(2 * r)}, {"l", Whole(l)}, {"A", Whole(area)}});
}

// The total area problem turned round: the area is stated and the drawn l is the answer. A whole
// area makes the way back exact: d = 6 and A = 66 give 66 * 7 / 22 / 3 = 7, less the radius 3
// leaves l = 4. Both templates give the diameter, so no text for {r} is passed; a template that
// used it would show the braces.
void L928AreaCone2() {
  platform::Random random;
  int r = 0, l = 0, area = 0;
  DrawWholeAreaCone(random, r, l, area, TotalNumerator);
  static constexpr std::array<const char*, 2> kQuestions = {
      "A solid cone has a base diameter of {d} cm. Given that its surface area is {A} cm^2, find "
      "its slant height. [Take π = 22/7].",
      "The total surface area of a solid cone with a base diameter of {d} cm is {A} cm^2. Find "
      "its slant height. [Take π = 22/7].",
  };
  WriteProblem(random, kQuestions, "{l} cm",
               {{"d", Whole(2 * r)}, {"A", Whole(area)}, {"l", Whole(l)}});
}

void L928AreaCone3() {
  platform::Random random;
  int r = 0, l = 0, area = 0;
  // The test for a whole area must use the same formula as the question. For r = 3 and l = 7 the
  // curved area is 462 / 7 = 66, but the total one would be 660 / 7, which is not whole.
  DrawWholeAreaCone(random, r, l, area, CurvedNumerator);
  static constexpr std::array<const char*, 3> kQuestions = {
      "Find the area of the curved surface of a solid cone with a base radius of {r} cm, given "
      "that its slant height is {l} cm. [Take π = 22/7].",
      "The base of a solid cone has a radius of {r} cm and its slant height is {l} cm. Find the "
      "area of its curved surface. [Take π = 22/7].",
      "A solid cone has a base diameter of {d} cm. Given that its slant height is {l} cm, find the "
      "area of its curved surface. [Take π = 22/7].",
  };
  WriteProblem(random, kQuestions, "{C} cm^2",
               {{"r", Whole(r)}, {"d", Whole(2 * r)}, {"l", Whole(l)}, {"C", Whole(area)}});
}

void L928AreaCone4() {
  platform::Random random;
  int r = 0, l = 0;
  DrawConeUnderSlant(random, r, l);
  // No redraw for a whole area is needed with 3.14: a whole number times 3.14 has at most two
  // decimals. For r = 5 and l = 8 this is 15.7 * 13 = 204.1.
  const double area = (3.14 * r) * (r + l);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the total surface area of a solid cone with a base radius of {r} cm, given that its "
      "slant height is {l} cm. [Take π = 3.14].",
      "The base radius of a solid cone is {r} cm and its slant height is {l} cm. Find its surface "
      "area. [Take π = 3.14].",
      "A solid cone has a base diameter of {d} cm. Given that its slant height is {l} cm, find its "
      "surface area. [Take π = 3.14].",
      "What is the total surface area of a solid cone of base diameter {d} cm and slant height {l} "
      "cm? [Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{A} cm^2",
               {{"r", Whole(r)}, {"d", Whole(2 * r)}, {"l", Whole(l)}, {"A", Measure(area)}});
}

void L928AreaCone5() {
  platform::Random random;
  int r = 0, l = 0;
  DrawConeUnderSlant(random, r, l);
  // At most two decimals, which the text shows exactly.
  const double curved = (3.14 * r) * l;
  static constexpr std::array<const char*, 3> kQuestions = {
      "Find the area of the curved surface of a solid cone with a base radius of {r} cm, given "
      "that its slant height is {l} cm. [Take π = 3.14].",
      "The base radius of a solid cone is {r} cm and its slant height is {l} cm. Find the area of "
      "its curved surface. [Take π = 3.14].",
      "A solid cone has a base diameter of {d} cm. Given that its slant height is {l} cm, find the "
      "area of its curved surface. [Take π = 3.14].",
  };
  WriteProblem(random, kQuestions, "{C} cm^2",
               {{"r", Whole(r)}, {"d", Whole(2 * r)}, {"l", Whole(l)}, {"C", Length(curved)}});
}

void L928AreaCone6() {
  platform::Random random;
  const ConeOfHeight c = ConeOfHeight::Draw(random);
  // Uses the slant height already rounded in Draw, since that is the figure a pupil carries into
  // part (ii). For r = 2 and h = 3 the slant height is 3.61 and the area 44 * 5.61 / 7 = 35.26;
  // the unrounded root would give 35.23.
  const double area = double(22 * c.r) * (c.r + c.s) / 7;
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"Find the total surface area of a solid cone with a base diameter of {d} cm, given that its "
       "height is {h} cm. [Take π = 22/7].",
       "{A} cm^2"},
      {"The base radius of a solid cone of height {h} cm is {r} cm. Find (i) the slant height, "
       "(ii) the surface area of the cone. [Take π = 22/7].",
       "{s} cm; {A} cm^2"},
      {"A solid cone has a base diameter of {d} cm. Given that its height is {h} cm, find (i) its "
       "slant height, (ii) its surface area. [Take π = 22/7].",
       "{s} cm; {A} cm^2"},
      {"What is the total surface area of a solid cone with a base radius of {r} cm and a height "
       "of {h} cm? [Take π = 22/7].",
       "{A} cm^2"},
  }};
  // The answer travels with its question because two of the phrasings ask for the slant height as
  // well and two for the area alone. A text whose name a phrasing doesn't use simply replaces
  // nothing.
  WriteProblem(random, kPhrasings,
               {{"r", Whole(c.r)},
                {"d", Whole(2 * c.r)},
                {"h", Whole(c.h)},
                {"s", Length(c.s)},
                {"A", Measure(area)}});
}

void L928AreaCone7() {
  platform::Random random;
  const ConeOfHeight c = ConeOfHeight::Draw(random);
  // The same rounded slant height as with 22/7, now with 3.14: r = 2 and h = 3 give 6.28 * 5.61 =
  // 35.23. Large cones pass a thousand, as r = 10 and h = 20 do with 31.4 * 32.36 = 1016.104, so
  // the text comes from Measure, which groups the digits.
  const double area = (3.14 * c.r) * (c.r + c.s);
  static constexpr std::array<Phrasing, 4> kPhrasings = {{
      {"The base diameter of a solid cone is {d} cm. Given that the height of the cone is {h} cm, "
       "find (i) its slant height, and (ii) its surface area. [Take π = 3.14].",
       "{s} cm; {A} cm^2"},
      {"The base radius of a solid cone of height {h} cm is {r} cm. Find (i) the slant height, "
       "(ii) the surface area of the cone. [Take π = 3.14].",
       "{s} cm; {A} cm^2"},
      {"A solid cone has a base diameter of {d} cm. Given that its height is {h} cm, find (i) its "
       "slant height, (ii) its surface area. [Take π = 3.14].",
       "{s} cm; {A} cm^2"},
      {"Find the total surface area of a solid cone with a base radius of {r} cm and a height of "
       "{h} cm. [Take π = 3.14].",
       "{A} cm^2"},
  }};
  WriteProblem(random, kPhrasings,
               {{"r", Whole(c.r)},
                {"d", Whole(2 * c.r)},
                {"h", Whole(c.h)},
                {"s", Length(c.s)},
                {"A", Measure(area)}});
}

void L928AreaCone8() {
  platform::Random random;
  const ConeOfHeight c = ConeOfHeight::Draw(random);
  // With a slant height of two decimals the product can have four, as in 6.28 * 3.61 = 22.6708 for
  // r = 2 and h = 3, so the text has to be cut to two decimals and Length would not do.
  const double curved = (3.14 * c.r) * c.s;
  static constexpr std::array<Phrasing, 3> kPhrasings = {{
      {"The height of a solid cone with a base radius of {r} cm is {h} cm. Find (i) the slant "
       "height, and (ii) the area of the curved surface of the cone. [Take π = 3.14].",
       "{s} cm; {C} cm^2"},
      {"The base radius of a solid cone is {r} cm and its height is {h} cm. Find (i) the slant "
       "height, (ii) the area of the curved surface of the cone. [Take π = 3.14].",
       "{s} cm; {C} cm^2"},
      {"A solid cone has a base diameter of {d} cm. Given that its height is {h} cm, find the area "
       "of its curved surface. [Take π = 3.14].",
       "{C} cm^2"},
  }};
  // The pattern for {C} has no grouping and needs none: the largest curved area, for r = 10 and h
  // = 20, is 31.4 * 22.36, about 702.
  WriteProblem(random, kPhrasings,
               {{"r", Whole(c.r)},
                {"d", Whole(2 * c.r)},
                {"h", Whole(c.h)},
                {"s", Length(c.s)},
                {"C", FormatTrim(curved, QStringLiteral("###.##"))}});
}

}  // namespace generators
