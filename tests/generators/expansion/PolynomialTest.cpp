// The tests' own reader of algebra: a wrong reader would let any answer pass, so it is pinned on
// texts whose polynomials are known by hand.

#include <gtest/gtest.h>

#include "Polynomial.h"

namespace {

using namespace expansion_test;

TEST(Polynomial, ReadsTheTopicsNotations) {
  struct Case {
    const char* name;
    QString text;
    Polynomial expected;
  };
  const QString d = QStringLiteral("\u2013");
  // The expected maps are expanded by hand. For 2(x + 3)^2: x^2 + 6x + 9 doubled gives 2, 12 and
  // 18. Where terms cancel, the key must be absent, not present with 0, since whole maps are
  // compared.
  const std::vector<Case> cases = {
      {"number in front of a squared bracket", "2(x + 3)^2", {{"xx", 2}, {"x", 12}, {"", 18}}},
      {"power binds to the letter", "2x^2 + 3", {{"xx", 2}, {"", 3}}},
      {"two letters, en dash", "(x " + d + " y)(5x + 12y)", {{"xx", 5}, {"xy", 7}, {"yy", -12}}},
      {"cubic with blanks for its square",
       "(x + 3)(2x^2   + 5x " + d + " 1)",
       {{"xxx", 2}, {"xx", 11}, {"x", 14}, {"", -3}}},
      {"compact answer", "2x^3+11x^2+14x-3", {{"xxx", 2}, {"xx", 11}, {"x", 14}, {"", -3}}},
      {"letters in any order", "12ap + 8bp - 15qa", {{"ap", 12}, {"bp", 8}, {"aq", -15}}},
      {"terms that cancel", "(x + 5)(x - 5)", {{"xx", 1}, {"", -25}}},
      {"leading minus", "-x + 1", {{"x", -1}, {"", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString error;
    const auto p = Parse(c.text, &error);
    // Must stop the test here, because *p below needs a value.
    ASSERT_TRUE(p.has_value()) << error.toStdString();
    EXPECT_EQ(*p, c.expected) << Show(*p);
  }
  // Each text meets a different refusal: no factor after the sign, no closing bracket, no digits
  // after ^, a leftover '*', and a factor 0.
  for (const QString bad : {"x +", "(x + 1", "2x^", "x * 2", "0x + 1"}) {
    EXPECT_FALSE(Parse(bad).has_value()) << bad.toStdString();
  }
}

TEST(Polynomial, SplitsAFactorisedAnswer) {
  const Factorised f = SplitFactors("12(3x - 2)(x + 1)^2");
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.front, 12);
  ASSERT_EQ(f.brackets.size(), 2u);
  EXPECT_EQ(f.brackets[0], "3x-2");
  EXPECT_EQ(f.brackets[1], "x+1");
  EXPECT_EQ(SplitFactors("(a+b)(x-y)").front, 0);
  // The 3 is read as the front number, but the x after it is not a bracket, so the split fails.
  EXPECT_FALSE(SplitFactors("3x - 2").ok);
  EXPECT_EQ(ContentOf(*Parse("6x - 9")), 3);
  EXPECT_EQ(*WithRaisedTwo("x   + 5x", "x"), "x^2   + 5x");
  EXPECT_FALSE(WithRaisedTwo("(x + 1)", "(x + 2").has_value());
}

}  // namespace
