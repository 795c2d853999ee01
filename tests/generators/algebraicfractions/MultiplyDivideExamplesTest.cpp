// The worked examples of the multiplication and division sums, each made from scripted draws.

#include "AlgFracFixture.h"
#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "model/Module1.h"

namespace {

using namespace algfrac_test;
using namespace generators;

// Values for the scripted operator draw from 1 to 2: kTimes gives "x" in the expected keys, kOver
// the division sign.
constexpr int kTimes = 1, kOver = 2;

struct Texts {
  // ans1 and ans2 stand above and below the bar; tq1 is what comes before it, a whole part or a
  // sign, and is empty in rows that leave it out.
  QString as1, as2, cs1, cs2, ans1, ans2, tq1 = {};
};

// Ans1 goes through Unpadded first, the other six are compared as stored, so the blank after the
// dash in tq1 counts. EXPECT rather than ASSERT lets one run report several differing texts.
void ExpectTexts(const Texts& want) {
  EXPECT_EQ(Module1::As1[1], want.as1);
  EXPECT_EQ(Module1::As2[1], want.as2);
  EXPECT_EQ(Module1::Cs1[1], want.cs1);
  EXPECT_EQ(Module1::Cs2[1], want.cs2);
  EXPECT_EQ(Unpadded(Module1::Ans1[1]), want.ans1);
  EXPECT_EQ(Module1::Ans2[1], want.ans2);
  EXPECT_EQ(Module1::tq1[1], want.tq1);
}

struct MonomialCase {
  const char* name;
  // second1 and second2 are numerator then denominator for products, but denominator then
  // numerator for quotients. letterDraw is a character code within the 97 to 122 draw.
  int letterDraw, first1, first2, second1, second2, pattern;  // draws in the order made
  Texts texts;
};

// In pattern 4, 3pq/4r times 2r/9q is 6pqr/36qr, which reduces to p/6. Its letter draw is 'o' and
// still gives p, q and r; a drawn 'y' gives x, y and z. Later rows fix how draws are changed: 7
// and 3 are exchanged to 3/7, 6 and 6 become 6/7, and 2/3 drawn twice becomes 2/4 and 2/3. Four
// twelves meet both rules and give 12/14 and 12/13.
TEST_F(AlgFracTest, MonomialProducts) {
  const MonomialCase cases[] = {
      {"pattern 1", 'p', 3, 4, 2, 9, 1, {"3p", "4q", "2", "9p", "1", "6q"}},
      {"pattern 2", 'p', 3, 4, 2, 9, 2, {"3p", "4", "2", "9p", "1", "6"}},
      {"pattern 3", 'p', 3, 4, 2, 9, 3, {"3pq", "4r", "2", "9pq", "1", "6r"}},
      {"pattern 4", 'o', 3, 4, 2, 9, 4, {"3pq", "4r", "2r", "9q", "p", "6"}},
      {"pattern 5", 'p', 3, 4, 2, 9, 5, {"3p", "4r", "2qr", "9", "pq", "6"}},
      {"pattern 6", 'p', 3, 4, 2, 9, 6, {"3p", "4", "2r", "9pq", "r", "6q"}},
      {"pattern 7", 'p', 3, 4, 2, 9, 7, {"3p", "4q", "2q", "9r", "p", "6r"}},
      {"pattern 8", 'p', 3, 4, 2, 9, 8, {"3pq", "4r", "2", "9p", "q", "6r"}},
      {"draws exchanged and raised", 'p', 7, 3, 6, 6, 1, {"3p", "7q", "6", "7p", "18", "49q"}},
      {"twelves: b reaches 14", 'p', 12, 12, 12, 12, 1, {"12p", "14q", "12", "13p", "72", "91q"}},
      {"2/3 twice: the first becomes 2/4", 'p', 2, 3, 2, 3, 4, {"2pq", "4r", "2r", "3q", "p", "3"}},
      {"coprime products, coefficient 1", 'p', 1, 5, 4, 7, 4, {"pq", "5r", "4r", "7q", "4p", "35"}},
      {"c = 1 in pattern 5 and a drawn y",
       'y',
       2,
       3,
       1,
       5,
       5,
       {"2x", "3z", "yz", "5", "2xy", "15"}},
  };
  for (const MonomialCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The links stand in the order of the generator's draws: the letter, two numbers for either
    // fraction, then the pattern. A change of that order in the generator has to be made here too.
    Run(L910Level2Sums1, Script()
                             .Range(97, 122, c.letterDraw)
                             .Range(1, 12, c.first1)
                             .Range(2, 12, c.first2)
                             .Range(1, 12, c.second1)
                             .Range(2, 12, c.second2)
                             .Range(1, 8, c.pattern));
    EXPECT_EQ(Module1::Q[1], "x");
    ExpectTexts(c.texts);
    EXPECT_EQ(Module1::Q1[1],
              c.texts.as1 + "/" + c.texts.as2 + "x" + c.texts.cs1 + "/" + c.texts.cs2);
  }
}

// Dividing turns the second fraction over: in pattern 2, 3p/4 divided by 2p/9 is 27p/8p = 27/8, so
// 3 goes to tq1 and 3/8 to the answer texts. A whole quotient such as 12/3 is expected as 4 over 1
// with tq1 empty. 1/2 and 2/4 may stand together although equal in value.
TEST_F(AlgFracTest, MonomialQuotients) {
  // The second fraction's draws are its denominator first, then its numerator.
  const MonomialCase cases[] = {
      {"pattern 1", 'p', 3, 4, 9, 2, 1, {"3p", "4q", "2p", "9", "27", "8q"}},
      {"pattern 2: mixed number", 'p', 3, 4, 9, 2, 2, {"3p", "4", "2p", "9", "3", "8", "3"}},
      {"pattern 3", 'p', 3, 4, 9, 2, 3, {"3pq", "4r", "2pq", "9", "27", "8r"}},
      {"pattern 4", 'p', 3, 4, 9, 2, 4, {"3pq", "4r", "2q", "9r", "27p", "8"}},
      {"pattern 5", 'p', 3, 4, 9, 2, 5, {"3p", "4r", "2", "9qr", "27pq", "8"}},
      {"pattern 6", 'p', 3, 4, 9, 2, 6, {"3p", "4", "2pq", "9r", "27r", "8q"}},
      {"pattern 7", 'p', 3, 4, 9, 2, 7, {"3p", "4q", "2r", "9q", "27p", "8r"}},
      {"pattern 8", 'p', 3, 4, 9, 2, 8, {"3pq", "4r", "2p", "9", "27q", "8r"}},
      {"equal values: answer over 1", 'p', 1, 2, 4, 2, 4, {"pq", "2r", "2q", "4r", "p", "1"}},
      {"equal values, pattern 2", 'p', 1, 2, 4, 2, 2, {"p", "2", "2p", "4", "1", "1"}},
      {"m reduced to 1 beside a letter", 'p', 2, 3, 6, 1, 1, {"2p", "3q", "p", "6", "4", "q"}},
      {"pattern 2: 6/4 is 1 1/2", 'p', 3, 4, 2, 1, 2, {"3p", "4", "p", "2", "1", "2", "1"}},
      {"pattern 2, whole answer", 'p', 2, 3, 6, 1, 2, {"2p", "3", "p", "6", "4", "1"}},
      {"2/3 twice: the first becomes 2/4", 'p', 2, 3, 3, 2, 1, {"2p", "4q", "2p", "3", "3", "4q"}},
      {"twelves: b reaches 14", 'p', 12, 12, 12, 12, 3, {"12pq", "14r", "12pq", "13", "13", "14r"}},
  };
  for (const MonomialCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fourth draw starts at 2 because it is a denominator; the fifth, a numerator, may be 1.
    Run(L910Level2Sums2, Script()
                             .Range(97, 122, c.letterDraw)
                             .Range(1, 12, c.first1)
                             .Range(2, 12, c.first2)
                             .Range(2, 12, c.second1)
                             .Range(1, 12, c.second2)
                             .Range(1, 8, c.pattern));
    EXPECT_EQ(Module1::Q[1], kDivide);
    ExpectTexts(c.texts);
    // The second fraction is shown as it is, not turned over.
    EXPECT_EQ(Module1::Q1[1],
              c.texts.as1 + "/" + c.texts.as2 + kDivide + c.texts.cs1 + "/" + c.texts.cs2);
  }
}

// L910Level2Sums3 with the letters r, s, t; the constants b and e as drawn sizes with their signs.
struct LetterFactorCase {
  const char* name;
  // In these rows p = 1 puts s on both sides so that it cancels, 2 leaves s below, 3 has st below
  // and s above so that t remains, and 4 and 5 add no letter. A sign draw of 1 means plus, 0
  // minus.
  int p, op, a, d, b, c, m, e, signB, signE, order;
  Texts texts;
  QString key;
};

// In the first row 4r + 6 is m = 2 times 2r + 3, so 2r + 3 and s cancel and 3(r + 2) over 8t is
// left. Two rows fix raised constants: b = 12 beside a = 12 becomes 13, and e = 9 becomes 10 where
// m = 3 divides both c = 6 and e.
TEST_F(AlgFracTest, LetterFactorSums) {
  const LetterFactorCase cases[] = {
      {"u and v",
       3,
       kTimes,
       2,
       4,
       3,
       3,
       2,
       6,
       1,
       1,
       0,
       {"2r + 3", "4st", "3rs + 6s", "4r + 6", "3(r + 2)", "8t"},
       "2r + 3/4stx3rs + 6s/4r + 6"},
      {"u only, both constants negative",
       1,
       kTimes,
       4,
       3,
       6,
       6,
       5,
       4,
       0,
       0,
       1,
       {"4r - 6", "3s", "6rs - 4s", "20r - 30", "2(3r - 2)", "15"},
       "6rs - 4s/20r - 30x4r - 6/3s"},
      {"v only, factor reduced away",
       2,
       kOver,
       1,
       2,
       5,
       4,
       3,
       6,
       1,
       1,
       0,
       {"r + 5", "2s", "4r + 6", "3r + 15", "2r + 3", "3s"},
       "r + 5/2s\u00F73r + 15/4r + 6"},
      {"no letter factor",
       4,
       kOver,
       1,
       3,
       1,
       3,
       2,
       3,
       1,
       0,
       1,
       {"r + 1", "3", "3r - 3", "2r + 2", "r - 1", "2"},
       "3r - 3/2r + 2\u00F73/r + 1"},
      {"u carries a constant 1",
       1,
       kTimes,
       1,
       3,
       6,
       1,
       2,
       1,
       1,
       1,
       0,
       {"r + 6", "3s", "rs + s", "2r + 12", "r + 1", "6"},
       "r + 6/3sxrs + s/2r + 12"},
      {"twelves: b raised to 13",
       3,
       kTimes,
       12,
       12,
       12,
       12,
       5,
       8,
       0,
       0,
       0,
       {"12r - 13", "12st", "12rs - 8s", "60r - 65", "3r - 2", "15t"},
       "12r - 13/12stx12rs - 8s/60r - 65"},
      {"m divides c and e: e raised",
       5,
       kTimes,
       5,
       2,
       1,
       6,
       3,
       9,
       1,
       1,
       0,
       {"5r + 1", "2", "6r + 10", "15r + 3", "3r + 5", "3"},
       "5r + 1/2x6r + 10/15r + 3"},
  };
  for (const LetterFactorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Run(L910Level2Sums3, Script()
                             .Range(97, 122, 'r')
                             .Range(1, 5, c.p)
                             .Range(1, 2, c.op)
                             .Range(1, 12, c.a)
                             .Range(2, 12, c.d)
                             .Range(1, 12, c.b)
                             .Range(1, 12, c.c)
                             .Range(2, 5, c.m)
                             .Range(1, 12, c.e)
                             .Range(0, 1, c.signB)
                             .Range(0, 1, c.signE)
                             .Range(0, 1, c.order));
    ExpectTexts(c.texts);
    // The As and Cs texts hold the fractions as multiplied. For kOver the key turns over whichever
    // stands second, so 4r + 6 over 3r + 15 is shown as 3r + 15/4r + 6. An order draw of 1 puts
    // the second fraction first in the key.
    EXPECT_EQ(Module1::Q1[1], c.key);
  }
}

struct ReversedCase {
  const char* name;
  // The first fraction is ay - c over b, the second dy ± f over e(c - ay), with signF 1 for plus.
  int letterDraw, op, a, b, c, d, e, f, signF, order;
  Texts texts;
  QString key;
};

// The reversed binomial leaves a factor -1. In the first row 10 - 6y is -2(3y - 5), so the product
// comes to -(4y + 7)/8. Where f has a plus, that minus goes to tq1 as a dash; where it has a
// minus, the numerator absorbs it and 6y - 5 turns into 5 - 6y. The first row also draws f = 6,
// which becomes 7, as e = 2 divides both 4 and 6.
TEST_F(AlgFracTest, ReversedBinomialSums) {
  const ReversedCase cases[] = {
      {"minus before the fraction",
       'y',
       kTimes,
       3,
       4,
       5,
       4,
       2,
       6,
       1,
       0,
       {"3y - 5", "4", "4y + 7", "10 - 6y", "4y + 7", "8", kDash + " "},
       "3y - 5/4x4y + 7/10 - 6y"},
      {"minus inside, constant first",
       'y',
       kOver,
       3,
       3,
       5,
       6,
       2,
       5,
       0,
       0,
       {"3y - 5", "3", "6y - 5", "10 - 6y", "5 - 6y", "6"},
       "3y - 5/3\u00F710 - 6y/6y - 5"},
      {"number before a bracket",
       'y',
       kTimes,
       1,
       7,
       3,
       6,
       5,
       12,
       1,
       1,
       {"y - 3", "7", "6y + 12", "15 - 5y", "6(y + 2)", "35", kDash + " "},
       "6y + 12/15 - 5yxy - 3/7"},
      {"number before a reversed bracket",
       'y',
       kTimes,
       2,
       5,
       3,
       8,
       3,
       12,
       0,
       0,
       {"2y - 3", "5", "8y - 12", "9 - 6y", "4(3 - 2y)", "15"},
       "2y - 3/5x8y - 12/9 - 6y"},
      {"twelves: c raised to 13",
       'y',
       kOver,
       12,
       12,
       12,
       12,
       5,
       12,
       1,
       1,
       {"12y - 13", "12", "12y + 12", "65 - 60y", "y + 1", "5", kDash + " "},
       "12y + 12/65 - 60y\u00F712/12y - 13"},
      {"d = 1: no bracket",
       'y',
       kTimes,
       1,
       2,
       1,
       1,
       2,
       1,
       0,
       0,
       {"y - 1", "2", "y - 1", "2 - 2y", "1 - y", "4"},
       "y - 1/2xy - 1/2 - 2y"},
  };
  for (const ReversedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Run(L910Level2Sums4, Script()
                             .Range(97, 122, c.letterDraw)
                             .Range(1, 2, c.op)
                             .Range(1, 12, c.a)
                             .Range(2, 12, c.b)
                             .Range(1, 12, c.c)
                             .Range(1, 12, c.d)
                             .Range(2, 5, c.e)
                             .Range(1, 12, c.f)
                             .Range(0, 1, c.signF)
                             .Range(0, 1, c.order));
    ExpectTexts(c.texts);
    EXPECT_EQ(Module1::Q1[1], c.key);
  }
}

// L910Level2Sums5 with the letter y: draws as made, the k case given as 0 for none.
struct BinomialCase {
  const char* name;
  // A row stands for a1y ± b1 over a2y ± b2, times cy ± d over m(a1y ± b1). With k set, k times
  // the second binomial replaces cy ± d; c, d and signD are still drawn but do not show in the
  // texts.
  int op, a1, a2, b1, c, m, d, b2, signB1, signB2, signD, k, order;
  Texts texts;
};

// Cancelling a1y ± b1 leaves cy ± d over m(a2y ± b2): 4y + 2 over 3(3y - 6) gives 2(2y + 1) over
// 9(y - 2). In the k rows the value is k/m, so 5/2 is expected as 2 and 1/2, and 6/2 as 3. In the
// last row b1 goes from 4 to 5, b2 from 5 to 6 and d from 6 to 7.
TEST_F(AlgFracTest, BinomialFractionSums) {
  const BinomialCase cases[] = {
      {"both sides factored",
       kTimes,
       2,
       3,
       4,
       4,
       3,
       2,
       6,
       1,
       0,
       1,
       0,
       0,
       {"2y + 4", "3y - 6", "4y + 2", "6y + 12", "2(2y + 1)", "9(y - 2)"}},
      {"k case: mixed number",
       kTimes,
       1,
       4,
       3,
       1,
       2,
       1,
       6,
       1,
       1,
       1,
       5,
       0,
       {"y + 3", "4y + 6", "20y + 30", "2y + 6", "1", "2", "2"}},
      {"k = m: one",
       kOver,
       1,
       4,
       3,
       1,
       2,
       1,
       6,
       1,
       1,
       1,
       2,
       0,
       {"y + 3", "4y + 6", "8y + 12", "2y + 6", "1", "1"}},
      {"k a multiple of m: whole",
       kOver,
       1,
       4,
       3,
       1,
       2,
       1,
       6,
       1,
       1,
       1,
       6,
       0,
       {"y + 3", "4y + 6", "24y + 36", "2y + 6", "3", "1"}},
      {"k = 5, m = 3",
       kTimes,
       1,
       2,
       3,
       1,
       3,
       1,
       5,
       1,
       0,
       1,
       5,
       0,
       {"y + 3", "2y - 5", "10y - 25", "3y + 9", "2", "3", "1"}},
      {"equal binomials by chance",
       kTimes,
       1,
       2,
       5,
       4,
       3,
       6,
       3,
       1,
       1,
       1,
       0,
       0,
       {"y + 5", "2y + 3", "4y + 6", "3y + 15", "2", "3"}},
      {"raises: b1, then d by m",
       kTimes,
       4,
       4,
       4,
       4,
       2,
       6,
       5,
       1,
       1,
       0,
       0,
       0,
       {"4y + 5", "4y + 6", "4y - 7", "8y + 10", "4y - 7", "4(2y + 3)"}},
  };
  for (const BinomialCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept in a variable because the number of draws depends on the case: in the draw from 1 to 5,
    // 1 asks for the k case and 2 declines it.
    Script draws = Script()
                       .Range(97, 122, 'y')
                       .Range(1, 2, c.op)
                       .Range(1, 12, c.a1)
                       .Range(2, 12, c.a2)
                       .Range(1, 12, c.b1)
                       .Range(1, 12, c.c)
                       .Range(2, 5, c.m)
                       .Range(1, 12, c.d)
                       .Range(1, 12, c.b2)
                       .Range(0, 1, c.signB1)
                       .Range(0, 1, c.signB2)
                       .Range(0, 1, c.signD)
                       .Range(1, 5, c.k == 0 ? 2 : 1);
    // k is drawn just in its own case and before order, so this link must sit between the two. 0
    // lies outside 1 to 6 and can therefore mean no k.
    if (c.k != 0) draws.Range(1, 6, c.k);
    draws.Range(0, 1, c.order);
    Run(L910Level2Sums5, draws);
    ExpectTexts(c.texts);
  }
}

}  // namespace
