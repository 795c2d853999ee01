// The coded fraction text and its arithmetic: lowest terms, the split of an answer, the texts of
// question terms and answers, the divisor searches, the draw rules on drawn numbers, the reader.

#include <gtest/gtest.h>

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionText.h"

namespace {

using namespace generators;

TEST(FractionText, ReduceFractionGivesLowestTermsAndLeavesAZeroNumeratorAlone) {
  struct Row {
    int n, d, wantN, wantD;
  };
  // The rows cover reduced, improper and negative input. The sign stays on the numerator, 6/6
  // becomes 1/1, and 0/14 keeps its denominator instead of becoming 0/1.
  for (const Row& r : {Row{6, 8, 3, 4},
                       {8, 12, 2, 3},
                       {7, 12, 7, 12},
                       {31, 4, 31, 4},
                       {12, 8, 3, 2},
                       {-6, 8, -3, 4},
                       {6, 6, 1, 1},
                       {54, 81, 2, 3},
                       {0, 14, 0, 14},
                       {1, 9, 1, 9}}) {
    // ReduceFraction changes its arguments in place, so it works on copies and the row keeps the
    // drawn numbers for the message.
    int n = r.n, d = r.d;
    ReduceFraction(n, d);
    EXPECT_EQ(n, r.wantN) << r.n << "/" << r.d;
    EXPECT_EQ(d, r.wantD) << r.n << "/" << r.d;
  }
}

TEST(FractionText, SplitMixedNumberTruncatesTowardZero) {
  struct Row {
    int num, den, whole, rem, d;
  };
  // Whole and remainder carry the same sign: -7/2 gives -3 and -1, since -3 * 2 - 1 = -7. The
  // remainder is reduced as well: 135/81 leaves 54/81, which is 2/3. With no remainder, as in
  // 36/2, the denominator stays 2.
  for (const Row& r : {Row{17, 12, 1, 5, 12},
                       {135, 81, 1, 2, 3},
                       {36, 2, 18, 0, 2},
                       {-7, 2, -3, -1, 2},
                       {-85, 86, 0, -85, 86}}) {
    const SplitNumber s = SplitMixedNumber(r.num, r.den);
    EXPECT_EQ(s.whole, r.whole) << r.num << "/" << r.den;
    EXPECT_EQ(s.rem, r.rem) << r.num << "/" << r.den;
    EXPECT_EQ(s.den, r.d) << r.num << "/" << r.den;
  }
}

TEST(FractionText, AnswerTexts) {
  struct Row {
    int num, den;
    const char* text;
  };
  // -85/86 has a whole part of 0, which cannot carry a sign, so the minus must be written before
  // the empty whole field. 146/24 is 6 and 2/24, hence the same text as 73/12.
  for (const Row& r : {Row{24, 4, "6"},
                       {10, 12, "/5/6"},
                       {73, 12, "6/1/12"},
                       {0, 12, "0"},
                       {146, 24, "6/1/12"},
                       {-7, 2, "-3/1/2"},
                       {-85, 86, "-/85/86"},
                       {-18, 1, "-18"},
                       {-73, 12, "-6/1/12"},
                       {-1, 12, "-/1/12"}}) {
    EXPECT_EQ(CodedAnswer(r.num, r.den), QString::fromUtf8(r.text)) << r.num << "/" << r.den;
  }
}

TEST(FractionText, QuestionTermTexts) {
  struct Row {
    MixedNumber m;
    bool negative, bracketed;
    const char* text;
  };
  // Question terms use the dash "–", while answers use "-". A numerator of 0 leaves both fraction
  // fields empty, so {2, 0, 6} loses its 6.
  for (const Row& r : {Row{{0, 5, 6}, false, false, "/5/6"},
                       {{3, 1, 4}, false, false, "3/1/4"},
                       {{3, 1, 4}, true, false, "–3/1/4"},
                       {{0, 3, 4}, true, true, "(–/3/4)"},
                       {{8, 1, 6}, true, true, "(–8/1/6)"},
                       {{2, 0, 6}, false, false, "2//"}}) {
    EXPECT_EQ(FractionTermText(r.m, r.negative, r.bracketed), QString::fromUtf8(r.text));
  }
}

TEST(FractionText, DivisorSearches) {
  struct Row {
    int x, smallest, largest, largestOrSelf;
  };
  // Proper factors leave out 1 and the number itself, with 0 for none, as for the primes 2 and
  // 227; the last column gives the number itself there. For 165 = 3 * 5 * 11 the smallest is 3 and
  // the largest 165 / 3 = 55.
  for (const Row& r : {Row{1, 0, 0, 1},
                       {2, 0, 0, 2},
                       {4, 2, 2, 2},
                       {10, 2, 5, 5},
                       {12, 2, 6, 6},
                       {99, 3, 33, 33},
                       {227, 0, 0, 227},
                       {165, 3, 55, 55}}) {
    EXPECT_EQ(SmallestProperFactor(r.x), r.smallest) << r.x;
    EXPECT_EQ(LargestProperFactor(r.x), r.largest) << r.x;
    // LargestProperDivisor is not called for 1, so the last column of that row is not compared.
    if (r.x >= 2) {
      EXPECT_EQ(LargestProperDivisor(r.x), r.largestOrSelf) << r.x;
    }
  }
}

TEST(FractionText, ElevenAndTwelveNeverPairAndEasyFirstDenominatorsRise) {
  // The second denominator gives way and takes the value of the first; other pairs keep their
  // second number.
  EXPECT_EQ(MatchElevenTwelve(11, 12), 11);
  EXPECT_EQ(MatchElevenTwelve(12, 11), 12);
  for (auto [a, b] : {std::pair{11, 11}, {12, 12}, {12, 10}, {10, 11}, {0, 12}})
    EXPECT_EQ(MatchElevenTwelve(a, b), b) << a << ", " << b;

  struct Row {
    int a, b, wantA, wantB;
  };
  // Each expected pair has no common factor. 6 with 9 ends at 11, because 10 still shares 2 with
  // 6, and 6 with 15 passes 16 to reach 17. 6 with 8 is the row where both numbers change, to 2
  // and 3.
  for (const Row& r : {Row{2, 4, 2, 5},
                       {3, 6, 3, 7},
                       {6, 8, 2, 3},
                       {6, 9, 6, 11},
                       {8, 10, 8, 11},
                       {5, 7, 5, 7},
                       {6, 15, 6, 17},
                       {4, 8, 4, 9}}) {
    int a = r.a, b = r.b;
    RaiseFirstDenominator(a, b);
    EXPECT_EQ(QString("%1/%2").arg(a).arg(b), QString("%1/%2").arg(r.wantA).arg(r.wantB))
        << "drawn " << r.a << "/" << r.b;
  }
}

TEST(FractionText, ParseCodedNumberTakesTermsAndAnswersApart) {
  struct Row {
    const char* text;
    bool ok, open, close, negative, fraction;
    int whole, num, den;
  };
  // Both minus signs are read, and brackets are reported one by one, so "(–2/1/3" is valid with
  // only its opening one. "2//" reads as 2 with the fraction 0/1, but "//" holds no number and
  // fails.
  for (const Row& r : {
           Row{"3/1/4", true, false, false, false, true, 3, 1, 4},
           {"(–/5/6)", true, true, true, true, true, 0, 5, 6},
           {"(–2/1/3", true, true, false, true, true, 2, 1, 3},
           {"2//", true, false, false, false, true, 2, 0, 1},
           {"-6/1/12", true, false, false, true, true, 6, 1, 12},
           {"-18", true, false, false, true, false, 18, 0, 1},
           {"0", true, false, false, false, false, 0, 0, 1},
           {"//", false, false, false, false, true, 0, 0, 1},
           {"3/1", false, false, false, false, false, 0, 0, 1},
           {"/1/0", false, false, false, false, true, 0, 0, 1},
           {"x", false, false, false, false, false, 0, 0, 1},
       }) {
    SCOPED_TRACE(r.text);
    const CodedNumber c = ParseCodedNumber(QString::fromUtf8(r.text));
    EXPECT_EQ(c.ok, r.ok);
    // For a rejected text only ok is checked; the other columns of its row are not compared.
    if (!r.ok) continue;
    EXPECT_EQ(c.open, r.open);
    EXPECT_EQ(c.close, r.close);
    EXPECT_EQ(c.negative, r.negative);
    EXPECT_EQ(c.hasFraction, r.fraction);
    // The sign is kept apart from the value: "-18" gives negative = true and a whole of 18.
    EXPECT_EQ(c.value.whole, r.whole);
    EXPECT_EQ(c.value.num, r.num);
    EXPECT_EQ(c.value.den, r.den);
  }
}

}  // namespace
