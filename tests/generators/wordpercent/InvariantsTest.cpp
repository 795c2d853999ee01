// Over thousands of problems of each member, with several currency symbols: the answer is what an
// evaluator of its own works out exactly from the numbers the question states, every phrasing
// comes up, and no text writes a number the way money or a per cent is never written.

#include <QSet>

#include "Evaluator.h"
#include "WordPercentFixture.h"

namespace {

using namespace generators;
using namespace wordpercent_test;

class MemberInvariants : public WordPercentTest, public ::testing::WithParamInterface<Member> {};

TEST_P(MemberInvariants, EveryAnswerIsWhatTheQuestionWorksOutTo) {
  const Member& m = GetParam();
  const QString symbols[] = {"$", QString::fromUtf8("RM€"), "", QString::fromUtf8("€€€€€€")};
  platform::SeedRandom(qHash(QString(m.name)) % 100000 + 7);
  QSet<QString> seen;
  for (int i = 0; i < 3000; ++i) {
    const QString symbol = symbols[i % 4];
    Module1::CurrSymbol = symbol;
    Module1::N = 1 + i % Module1::kMaxSums;
    m.make();
    const QString q = Module1::Q[Module1::N], a = Module1::Ans1[Module1::N];
    const std::string context = (q + "\n  answer: " + a).toStdString();
    const Worked w = Solve(m.name, q, symbol);
    ASSERT_TRUE(w.error.isEmpty()) << w.error.toStdString() << "\n  " << context;
    QString why;
    ASSERT_TRUE(SameAnswer(w.answer, a, symbol, &why)) << why.toStdString() << "\n  " << context;
    ASSERT_EQ(NumberFaults(q, symbol), "") << context;
    ASSERT_EQ(NumberFaults(a, symbol), "") << context;
    ASSERT_FALSE(q.contains('{') || a.contains('{')) << context;
    if (symbol != "$") {
      ASSERT_FALSE(q.contains('$') || a.contains('$')) << context;
    }
    if (!symbol.isEmpty()) {
      ASSERT_TRUE(q.contains(symbol)) << context;
    }
    seen.insert(w.phrasing);
  }
  EXPECT_EQ(seen.size(), PhrasingsOf(m.name).size()) << "a phrasing never came up";
}

INSTANTIATE_TEST_SUITE_P(Members, MemberInvariants, ::testing::ValuesIn(Members()),
                         [](const ::testing::TestParamInfo<Member>& info) {
                           return std::string(info.param.name);
                         });

// The evaluator reads what the generators write; a fault it misses would hide a wrong answer.
TEST(Evaluator, ReadsMoneyPerCentsPeriodsAndMillions) {
  const auto q =
      Quantities(QString::fromUtf8("RM€1,250.50 at 10.5% for 2 years, RM€.80, 18 months, "
                                   "RM€1.25 million and 3"),
                 QString::fromUtf8("RM€"));
  ASSERT_EQ(q.size(), 7u);
  EXPECT_TRUE(q[0].kind == Kind::Money && q[0].value == Rat(250100, 200));
  EXPECT_TRUE(q[1].kind == Kind::Percent && q[1].value == Rat(21, 2));
  EXPECT_TRUE(q[2].kind == Kind::Period && q[2].value == Rat(24));
  EXPECT_TRUE(q[3].kind == Kind::Money && q[3].value == Rat(4, 5));
  EXPECT_TRUE(q[4].kind == Kind::Period && q[4].value == Rat(18));
  EXPECT_TRUE(q[5].kind == Kind::Money && q[5].value == Rat(1250000));
  EXPECT_TRUE(q[6].kind == Kind::Plain && q[6].value == Rat(3));
}

TEST(Evaluator, FindsNumberFaults) {
  struct Row {
    const char* text;
    bool fault;
  };
  const Row rows[] = {
      {"$7.50 and $.06 at 13.8%", false},
      {"$1.25 million", false},
      {"$2.8970999", true},
      {"$0.30000000000000004", true},
      {"$7.5", true},
      {"1e+06", true},
      {"$nan", true},
      {"-0", true},
      {"a box of 2.5 eggs", true},
      {"at 13.75%", true},
  };
  for (const Row& r : rows) EXPECT_EQ(!NumberFaults(r.text, "$").isEmpty(), r.fault) << r.text;
}

}  // namespace
