// Every problem maker over many seeds: the answer is the one the question's own numbers give (an
// evaluator that reads the question, in exact arithmetic), every number is written cleanly, and
// every phrasing (and unit) turns up. Once with the point and once with the comma as the decimal
// separator.

#include <QSet>

#include "SolidsFixture.h"

namespace {

using namespace wordsolids_test;

struct Pass {
  const char* name;
  const char* decimal;
  const char* group;
  int seeds;
};

void PrintTo(const Pass& p, std::ostream* os) { *os << p.name; }

class SolidInvariants : public SolidsTest, public ::testing::WithParamInterface<Pass> {};

TEST_P(SolidInvariants, EveryAnswerFollowsFromItsQuestion) {
  const Pass pass = GetParam();
  UseSeparators(pass.decimal, pass.group);
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    QSet<QString> skeletons;
    int failures = 0;
    for (int seed = 1; seed <= pass.seeds && failures < 3; ++seed) {
      platform::SeedRandom(quint64(seed) * 7919 + quint64(m.topic * 10 + m.level));
      Module1::N = 1;
      m.make();
      const QString q = Module1::Q[1], a = Module1::Ans1[1];
      const int decimals = m.solid == Solid::Pipe ? 3 : 2;
      std::string why = CheckAnswer(m.solid, q, a, Seps());
      if (why.empty()) why = CheckNumberTexts(q, decimals, Seps());
      if (why.empty()) why = CheckNumberTexts(a, decimals, Seps());
      if (!why.empty()) {
        ++failures;
        ADD_FAILURE() << why << "\n  Q: " << q.toStdString() << "\n  A: " << a.toStdString();
      }
      skeletons.insert(Skeleton(q));
    }
    EXPECT_EQ(skeletons.size(), m.skeletons) << "every phrasing and unit is made";
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, SolidInvariants,
                         ::testing::Values(Pass{"Point", ".", ",", 2000},
                                           Pass{"Comma", ",", ".", 800}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
