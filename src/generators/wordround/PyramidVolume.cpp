// Topic 27, "Volume": a third of the base area times the height, and the height or the side of
// the base worked back from a whole volume.

#include <array>

#include "generators/common/Wording.h"
#include "generators/wordround/Phrasing.h"
#include "generators/wordround/WordRound.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordround;

namespace {

// A whole number of thirds, as the volume of a pyramid of whole measures always is.
double Thirds(int product) { return double(product) / 3.0; }

// An exact comparison is enough because the values tested are whole numbers divided by 3: a
// multiple of 3 divides without error, as 120 / 3 = 40, and others miss a whole number by about a
// third, as 80 / 3 does.
bool IsWhole(double v) { return v == platform::Round(v); }

}  // namespace

// The side may be odd here, since no face height needs half of it. The draw is not filtered, so
// the volume can end in a third: s = 5 and h = 4 give 100 / 3, about 33.33.
void L927VolPyramid1() {
  platform::Random random;
  const int s = random.InRange(1, 21);
  const int h = random.InRange(2, 20);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the volume of a solid pyramid with a square base of side {s} cm, given that its height "
      "is {h} cm.",
      "A pyramid which has a square base of side {s} cm is {h} cm high. Find its volume.",
      "The base of a solid pyramid is a square of side {s} cm. Given that its height is {h} cm, "
      "find its volume.",
      "Find the volume of a pyramid with a square base of side {s} cm and a height of {h} cm.",
  };
  WriteProblem(random, kQuestions, "{V} cm^3",
               {{"s", Whole(s)}, {"h", Whole(h)}, {"V", Measure(Thirds(s * s * h))}});
}

// A rectangular base with length greater than breadth, so the two words fit the numbers. For l =
// 5, b = 3 and h = 4 the volume is 60 / 3 = 20; as in L927VolPyramid1, thirds are let through.
void L927VolPyramid2() {
  platform::Random random;
  int l = 0, b = 0;
  // Equal sides are rejected along with reversed ones, which keeps the base from being a square.
  do {
    l = random.InRange(2, 21);
    b = random.InRange(1, 20);
  } while (!(b < l));
  // Drawn after the loop because the height has no part in its condition.
  const int h = random.InRange(2, 20);
  static constexpr std::array<const char*, 4> kQuestions = {
      "Find the volume of a solid pyramid with a rectangular base of length {l} cm and breadth {b} "
      "cm, given that its height is {h} cm.",
      "A pyramid has a base which is a rectangle {l} cm long and {b} cm wide. It is {h} cm high. "
      "Find its volume.",
      "The base of a solid pyramid is a rectangle of length {l} cm and breadth {b} cm. Given that "
      "its height is {h} cm, find its volume.",
      // The article goes as the height is said: "an 8 cm high pyramid", "a 7 cm high pyramid".
      "Find the volume of {an} {h} cm high pyramid with a rectangular base of length {l} cm and "
      "width {b} cm.",
  };
  // The article is worked from the same text that prints the height, so the two agree; 8, 11 and
  // 18 are the heights in this range that begin with a vowel sound. The last wording alone uses
  // it.
  WriteProblem(random, kQuestions, "{V} cm^3",
               {{"l", Whole(l)},
                {"b", Whole(b)},
                {"h", Whole(h)},
                {"an", ArticleFor(Whole(h))},
                {"V", Measure(Thirds(l * b * h))}});
}

// The height is the unknown, recovered as 3V / s². With s = 4 and h = 6 the volume is 96 / 3 = 32,
// and 3 * 32 / 16 = 6 leads back to the draw.
void L927VolPyramid3() {
  platform::Random random;
  int s = 0, h = 0;
  double v = 0;
  // Repeats until 3 divides s or h, so that the volume can be stated in full. A volume cut to some
  // decimals would no longer lead exactly to the height.
  do {
    s = random.InRange(1, 21);
    h = random.InRange(2, 20);
    v = Thirds(s * s * h);
  } while (!IsWhole(v));
  static constexpr std::array<const char*, 4> kQuestions = {
      "A solid pyramid has a square base of side {s} cm. Its volume is {V} cm^3. What is its "
      "height?",
      "A pyramid which has a square base of side {s} cm has a volume of {V} cm^3. Find its "
      "height.",
      "The base of a solid pyramid is a square of side {s} cm. Given that its volume is {V} cm^3, "
      "find its height.",
      "The volume of a pyramid with a square base of side {s} cm is {V} cm^3. Calculate its "
      "height.",
  };
  WriteProblem(random, kQuestions, "{h} cm", {{"s", Whole(s)}, {"V", Measure(v)}, {"h", Whole(h)}});
}

// The side is the unknown, recovered as the square root of 3V / h. With s = 4 and h = 6 the volume
// is 32, 3 * 32 / 6 = 16 and the side is 4.
void L927VolPyramid4() {
  platform::Random random;
  int s = 0, h = 0;
  double v = 0;
  do {
    // The upper limit of 12, lower than the 21 of L927VolPyramid3, keeps the square whose root the
    // pupil takes at 144 or less.
    s = random.InRange(1, 12);
    h = random.InRange(2, 20);
    v = Thirds(s * s * h);
  } while (!IsWhole(v));
  static constexpr std::array<const char*, 4> kQuestions = {
      "A solid pyramid has a square base and its volume is {V} cm^3. Its height is {h} cm. What is "
      "the length of each side of the base?",
      "A pyramid of volume {V} cm^3 has a square base. Its height is {h} cm. Find the length of "
      "the side of its base.",
      "The base of a solid pyramid is a square. Given that its volume is {V} cm^3 and its height "
      "is "
      "{h} cm, find the length of its base.",
      "The height of a pyramid with a square base and volume of {V} cm^3 is {h} cm. Calculate the "
      "length of a side of its base.",
  };
  WriteProblem(random, kQuestions, "{s} cm", {{"V", Measure(v)}, {"h", Whole(h)}, {"s", Whole(s)}});
}

// As L927VolPyramid3 with a rectangular base: the height is 3V / (l * b). With l = 10, b = 6 and h
// = 4 the volume is 240 / 3 = 80, and 240 / 60 = 4.
void L927VolPyramid5() {
  platform::Random random;
  int l = 0, b = 0, h = 0;
  double v = 0;
  // Both conditions are tested on the same draw, so the height belongs inside this loop, unlike in
  // L927VolPyramid2: it helps decide whether the volume is whole.
  do {
    l = random.InRange(2, 21);
    b = random.InRange(1, 20);
    h = random.InRange(2, 20);
    v = Thirds(l * b * h);
  } while (!(b < l && IsWhole(v)));
  static constexpr std::array<const char*, 4> kQuestions = {
      "The volume of a solid pyramid is {V} cm^3. It has a rectangular base of length {l} cm and "
      "breadth {b} cm. Find its height.",
      "A pyramid has a rectangular base of length {l} cm and width {b} cm. Its volume is {V} cm^3. "
      "Find its height.",
      "A pyramid has a volume of {V} cm^3. Its base is a rectangle of length {l} cm and breadth "
      "{b} "
      "cm. What is its height?",
      "The base of a pyramid of volume {V} cm^3 is a rectangle of length {l} cm and width {b} cm. "
      "Calculate the height of the pyramid.",
  };
  // The height is listed for the answer pattern; the wordings leave it out because it is what they
  // ask for.
  WriteProblem(random, kQuestions, "{h} cm",
               {{"V", Measure(v)}, {"l", Whole(l)}, {"b", Whole(b)}, {"h", Whole(h)}});
}

}  // namespace generators
