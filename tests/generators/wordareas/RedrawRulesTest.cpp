// The redraw rules that rest on double arithmetic, tried on every draw they can meet: a draw is
// accepted when the member goes on to its phrasing, refused when it draws its numbers again.

#include <set>
#include <stdexcept>

#include "WordAreasFixture.h"

namespace wordareas_test {
namespace {

using namespace generators;

// Runs the member on the given number draws followed by its phrasing draw: true when it accepts
// them (the script is used up), false when it draws its numbers again (the script's phrasing
// draw then meets the wrong bounds).
bool Accepts(void (*member)(), std::initializer_list<std::array<int, 3>> numbers,
             std::array<int, 3> phrasing) {
  Script script = Draws(numbers);
  script.Range(phrasing[0], phrasing[1], phrasing[2]);
  platform::ScriptedRandom source(script.Draws());
  platform::ScopedRandomSource scoped(&source);
  Module1::N = 1;
  try {
    member();
  } catch (const std::logic_error&) {
    return false;
  }
  return source.Remaining() == 0;
}

TEST_F(WordAreasTest, RingsRefuseExactlyTheTwelvePairsBesideAWholeNumber) {
  const std::set<std::pair<int, int>> refused = {{1, 8},  {1, 12}, {1, 14}, {2, 7},
                                                 {3, 14}, {4, 14}, {5, 14}, {6, 9},
                                                 {6, 11}, {7, 10}, {7, 14}, {9, 12}};
  int accepted = 0;
  for (int a = 1; a <= 12; ++a) {
    for (int b = 2; b <= 14; ++b) {
      const bool expected = a < b && !refused.count({a, b});
      EXPECT_EQ(Accepts(L923AreaMisc10, {{1, 12, a}, {2, 14, b}}, {1, 4, 1}), expected)
          << a << ", " << b;
      accepted += expected;
    }
  }
  EXPECT_EQ(accepted, 78);
}

TEST_F(WordAreasTest, ParallelogramsWithTwoHeightsAcceptThe97ProperTriples) {
  // Exact: b < a, h at least 1 below b, k = a h / b with one decimal at most, and the foot of k
  // more than 1 cm inside its side: (b - 1)^2 > a^2 - k^2.
  int accepted = 0;
  for (int a = 2; a <= 26; ++a) {
    for (int b = 2; b <= 20; ++b) {
      for (int h = 2; h <= 20; ++h) {
        const Exact k(a * h, b);
        const bool proper = b < a && b - h >= 1 && (k * 10).IsWhole() &&
                            Exact((b - 1) * (b - 1)) > Exact(a * a) - k * k;
        ASSERT_EQ(Accepts(L923AreaParm2, {{2, 26, a}, {2, 20, b}, {2, 20, h}}, {1, 5, 1}), proper)
            << a << ", " << b << ", " << h;
        accepted += proper;
      }
    }
  }
  EXPECT_EQ(accepted, 97);
}

TEST_F(WordAreasTest, TrianglesWithTwoSidesAddingUpToTheThirdAreRefused) {
  const struct {
    std::array<int, 3> sides;  // tenths
    bool accepted;
  } rows[] = {{{33, 11, 22}, false},
              {{34, 16, 18}, false},
              {{34, 16, 19}, true},
              {{30, 10, 21}, true},
              {{30, 30, 10}, false}};
  for (const auto& row : rows)
    EXPECT_EQ(Accepts(L922PerimeterTriangle2,
                      {{30, 250, row.sides[0]}, {10, 260, row.sides[1]}, {10, 260, row.sides[2]}},
                      {1, 4, 1}),
              row.accepted)
        << row.sides[0] << ", " << row.sides[1] << ", " << row.sides[2];
}

TEST_F(WordAreasTest, CirclesWithPiAs22Over7KeepOnlyWholeLengths) {
  // Circumference from a diameter: the multiples of 7; diameter from a circumference: of 22;
  // circumference with area: of 22 again; semicircles: of 7.
  for (int d = 7; d <= 280; ++d)
    EXPECT_EQ(Accepts(L922PerimeterCircle5, {{7, 280, d}}, {1, 4, 1}), d % 7 == 0) << d;
  for (int c = 11; c <= 660; ++c)
    EXPECT_EQ(Accepts(L922PerimeterCircle6, {{11, 660, c}}, {1, 4, 1}), c % 22 == 0) << c;
  for (int c = 11; c <= 132; ++c)
    EXPECT_EQ(Accepts(L923AreaMisc5, {{11, 132, c}}, {1, 6, 1}), c % 22 == 0) << c;
  for (int d = 7; d <= 42; ++d)
    EXPECT_EQ(Accepts(L923AreaMisc8, {{7, 42, d}}, {1, 4, 1}), d % 7 == 0) << d;
}

}  // namespace
}  // namespace wordareas_test
