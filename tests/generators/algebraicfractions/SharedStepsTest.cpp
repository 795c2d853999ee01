// The steps the generators share: the letters of a sum and division by a common factor.

#include <tuple>

#include "AlgFracFixture.h"
#include "generators/algebraicfractions/FractionSteps.h"
#include "platform/Random.h"

namespace {

using namespace generators::algfrac;

// Each letter gets two equal scripted draws, one for the triple and one for the single letter.
// Draw d gives d, then steps over e to f and g. Draw e itself moves to f and gives fgh, the same
// triple as draw f. Draws y and z fall back to xyz, since no three letters are left after them.
TEST(AlgFracSteps, LettersSkipELAndO) {
  // Every draw, with the letter and the triple it gives.
  const char* const expected[26] = {"abc", "bcd", "cdf", "dfg", "fgh", "fgh", "ghi", "hij", "ijk",
                                    "jkm", "kmn", "mnp", "mnp", "npq", "pqr", "pqr", "qrs", "rst",
                                    "stu", "tuv", "uvw", "vwx", "wxy", "xyz", "xyz", "xyz"};
  for (int draw = 'a'; draw <= 'z'; ++draw) {
    SCOPED_TRACE(std::string(1, char(draw)));
    // The source is declared before the guard that holds its address, so the guard is destroyed
    // first.
    platform::ScriptedRandom source(
        {platform::Draw::Range(97, 122, draw), platform::Draw::Range(97, 122, draw)});
    platform::ScopedRandomSource guard(&source);
    platform::Random random;
    const LetterTriple t = PickLetterTriple(random);
    EXPECT_EQ(QString(t.L1) + t.L2 + t.L3, QString(expected[draw - 'a']));
    // A single letter keeps y and z as drawn.
    const QChar single = PickLetter(random);
    // The letters e, l and o move one on, to f, m and p.
    EXPECT_EQ(single, draw == 'e' || draw == 'l' || draw == 'o' ? QChar(draw + 1) : QChar(draw));
  }
}

// Divisors are tried from the start value downwards. For 8, 12 and 0 with start 8, 8 fails on 12,
// then 4 divides all three and gives 2, 3 and 0. With start 5, the values 18, 27 and 9 lose a
// factor of 3 but not their full 9, and 3 is not tried again on 6, 9 and 3.
TEST(AlgFracSteps, ReduceByCommonFactorDividesFromTheStartDown) {
  struct Case {
    const char* name;
    int start, a, b, c;
    int wantA, wantB, wantC, product;
  };
  const Case cases[] = {
      {"common divisor 4", 8, 8, 12, 0, 2, 3, 0, 4},
      {"three values, a negative one", 4, 4, -6, 10, 2, -3, 5, 2},
      {"coprime", 5, 5, 7, 1, 5, 7, 1, 1},
      {"a start below the divisor stops short", 5, 18, 27, 9, 6, 9, 3, 3},
      {"a start of 1 divides nothing", 1, 4, 6, 8, 4, 6, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The function writes its results through these pointers, so it works on copies and the case
    // stays as it was.
    int a = c.a, b = c.b, v = c.c;
    const int product = ReduceByCommonFactor(c.start, {&a, &b, &v});
    EXPECT_EQ(std::tie(a, b, v, product), std::tie(c.wantA, c.wantB, c.wantC, c.product));
  }
}

// The kind decides what happens to a negative x. With -6 and 4, the absolute start finds 2 and
// gives -3 and 2, while the signed start leaves both alone and returns 1. A factor of 1 means
// nothing was divided.
TEST(AlgFracSteps, ReduceByTrialDivisionStartsWhereItsKindSays) {
  struct Case {
    const char* name;
    TrialStart kind;
    int x, y;
    int wantX, wantY, factor;
  };
  const Case cases[] = {
      {"keeping the factor", TrialStart::KeepFactor, 12, 18, 2, 3, 6},
      {"keeping the factor, coprime", TrialStart::KeepFactor, 4, 9, 4, 9, 1},
      {"keeping the factor, x of 1", TrialStart::KeepFactor, 1, 5, 1, 5, 1},
      {"absolute start, a negative value", TrialStart::Absolute, -6, 4, -3, 2, 2},
      {"signed start, a negative value", TrialStart::Signed, -6, 4, -6, 4, 1},
      {"a zero leaves both", TrialStart::Absolute, 0, 6, 0, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int x = c.x, y = c.y;
    const int factor = ReduceByTrialDivision(c.kind, x, y);
    EXPECT_EQ(std::tie(x, y, factor), std::tie(c.wantX, c.wantY, c.factor));
  }
}

}  // namespace
