// The rules the index sums share: the four letter rules and the coefficient rules of bracketed
// powers, each from scripted draws.

#include "IndexScripts.h"
#include "generators/indices/IndexRules.h"
#include "generators/support/GeneratorTest.h"

namespace {

using namespace generators;
using namespace generators::indices;
using indices_test::Draws;

class IndexRules : public GeneratorTest {};

// The same code is scripted four times, so the four rules can be compared on one starting letter.
// Near the end of the alphabet they part: code 121 gives yx as a pair, yz as a rising pair and xyz
// as a triple.
TEST_F(IndexRules, LetterRulesTable) {
  struct Row {
    int code;
    QString letter, pair, rising, triple;
  };
  // Codes 101, 108 and 111 stand for e, l and o, and their rows expect the next letter: f, m and
  // p. Skipped letters are passed over inside a pair or triple too, so 107 gives km and kmn. At
  // 121 and 122 there is no room to go on upwards, so the plain pair steps back and the triple
  // stays at xyz.
  const Row rows[] = {
      {97, "a", "ab", "ab", "abc"},  {99, "c", "cd", "cd", "cdf"},  {100, "d", "df", "df", "dfg"},
      {101, "f", "fg", "fg", "fgh"}, {106, "j", "jk", "jk", "jkm"}, {107, "k", "km", "km", "kmn"},
      {108, "m", "mn", "mn", "mnp"}, {110, "n", "np", "np", "npq"}, {111, "p", "pq", "pq", "pqr"},
      {119, "w", "wx", "wx", "wxy"}, {120, "x", "xy", "xy", "xyz"}, {121, "y", "yx", "yz", "xyz"},
      {122, "z", "zy", "yz", "xyz"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // Each rule makes exactly one draw of 97 ... 122.
    platform::ScriptedRandom source(
        Draws({{97, 122, r.code}, {97, 122, r.code}, {97, 122, r.code}, {97, 122, r.code}}));
    // The guard is declared after the source, so it is destroyed first and the source outlives its
    // installation.
    platform::ScopedRandomSource guard(&source);
    platform::Random random;
    EXPECT_EQ(DrawIndexLetter(random), r.letter);
    const auto pair = DrawLetterPair(random);
    EXPECT_EQ(pair[0] + pair[1], r.pair);
    const auto rising = DrawRisingLetterPair(random);
    EXPECT_EQ(rising[0] + rising[1], r.rising);
    const auto triple = DrawLetterTriple(random);
    EXPECT_EQ(triple[0] + triple[1] + triple[2], r.triple);
    EXPECT_EQ(source.Remaining(), 0u);
  }
}

// Runs through all 26 codes the draw can give, including those the table leaves out, and checks
// properties instead of exact letters.
TEST_F(IndexRules, NoCodeGivesEOrLOrO) {
  for (int code = 97; code <= 122; ++code) {
    platform::ScriptedRandom source(Draws({{97, 122, code}, {97, 122, code}, {97, 122, code}}));
    platform::ScopedRandomSource guard(&source);
    platform::Random random;
    const auto pair = DrawLetterPair(random);
    const auto rising = DrawRisingLetterPair(random);
    const auto triple = DrawLetterTriple(random);
    const QString all =
        pair[0] + pair[1] + rising[0] + rising[1] + triple[0] + triple[1] + triple[2];
    EXPECT_FALSE(all.contains('e') || all.contains('l') || all.contains('o')) << code;
    // A plain pair need only differ, since code 121 gives yx; the rising pair and the triple must
    // be in strict alphabetical order.
    EXPECT_NE(pair[0], pair[1]);
    EXPECT_LT(rising[0], rising[1]);
    EXPECT_TRUE(triple[0] < triple[1] && triple[1] < triple[2]) << code;
  }
}

struct CoefficientRow {
  const char* name;
  // Chooses which of the two coefficient functions the row calls.
  bool product;
  // The index i2 matters to quotient rows alone; product rows hold 0 here and it is not passed on.
  int p1, p2, i2;
  std::vector<std::array<int, 3>> draws;
  int c1, c2, d1, d2;
  long long g, v;
};

// Expected values follow from the coefficients. In a product G is c1^p1 x c2^p2 and V is G x d1 x
// d2: with c1 10, p1 2 and d2 3, G is 100 and V is 300. In a quotient G is c2^p2 and V is d1 x
// c1^p1 divided by d2 x G: 3 x 15^4 / 25 = 6075.
TEST_F(IndexRules, CoefficientRulesOfBracketedPowers) {
  // The lo and hi of a later draw depend on what came before. In the product rows G 8 leads to two
  // draws of 2 ... 5, G 16 to two of 2 ... 3, G 36 and G 100 to a choice of side and one
  // coefficient, and G 125 to no further draw.
  const std::vector<CoefficientRow> rows = {
      {"product G 100 still gets one outer coefficient",
       true,
       2,
       3,
       0,
       {{1, 10, 10}, {0, 1, 1}, {2, 3, 3}},
       10,
       1,
       1,
       3,
       100,
       300},
      {"product c1 1 puts the inner coefficient in the second; G 243 gets none",
       true,
       3,
       5,
       0,
       {{1, 5, 1}, {2, 3, 3}},
       1,
       3,
       1,
       1,
       243,
       243},
      {"product G 125 gets none", true, 3, 2, 0, {{1, 5, 5}}, 5, 1, 1, 1, 125, 125},
      {"product G below 10 gets two of 2 ... 5",
       true,
       3,
       2,
       0,
       {{1, 5, 2}, {2, 5, 5}, {2, 5, 4}},
       2,
       1,
       5,
       4,
       8,
       160},
      {"product G 16 gets two of 2 ... 3",
       true,
       4,
       4,
       0,
       {{1, 3, 2}, {2, 3, 3}, {2, 3, 2}},
       2,
       1,
       3,
       2,
       16,
       96},
      {"product G 20 ... 100, first outer",
       true,
       2,
       2,
       0,
       {{1, 10, 6}, {0, 1, 0}, {2, 3, 2}},
       6,
       1,
       2,
       1,
       36,
       72},
      {"quotient largest V",
       false,
       4,
       2,
       2,
       {{2, 5, 5}, {1, 3, 3}, {1, 3, 3}},
       15,
       5,
       3,
       1,
       25,
       6075},
      {"quotient V 1", false, 4, 4, 4, {{1, 3, 2}, {1, 2, 1}, {1, 3, 1}}, 2, 2, 1, 1, 16, 1},
      {"quotient p1 below p2 grows c1 as a power of c2",
       false,
       2,
       4,
       2,
       {{1, 3, 3}, {1, 3, 3}, {1, 3, 2}},
       81,
       3,
       2,
       1,
       81,
       162},
      {"quotient i2 -2 takes the factor from 1 ... 2",
       false,
       2,
       2,
       -2,
       {{2, 5, 2}, {1, 2, 2}, {2, 3, 2}, {2, 5, 5}},
       4,
       2,
       10,
       2,
       4,
       20},
      {"quotient without a divisor coefficient",
       false,
       3,
       3,
       5,
       {{1, 3, 1}, {1, 4, 4}, {2, 3, 3}, {2, 5, 2}},
       4,
       1,
       6,
       3,
       1,
       128},
  };
  for (const CoefficientRow& r : rows) {
    SCOPED_TRACE(r.name);
    platform::ScriptedRandom source(Draws(r.draws));
    platform::ScopedRandomSource guard(&source);
    platform::Random random;
    const BracketCoefficients k = r.product ? BracketProductCoefficients(r.p1, r.p2, random)
                                            : BracketQuotientCoefficients(r.p1, r.p2, r.i2, random);
    // A draw left over means the function took a shorter branch than the row describes, even if
    // the coefficients happen to match.
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_EQ(k.c1, r.c1);
    EXPECT_EQ(k.c2, r.c2);
    EXPECT_EQ(k.d1, r.d1);
    EXPECT_EQ(k.d2, r.d2);
    EXPECT_EQ(k.G, r.g);
    EXPECT_EQ(k.V, r.v);
  }
}

}  // namespace
