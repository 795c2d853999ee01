// Over many draws, for every problem maker: the answer is the one an independent reading of the
// question gives (exact arithmetic, its own parser), with the point and with the decimal comma;
// the texts show no float noise; the answer key can draw the answer; and the makers with few
// problems reach exactly as many different questions as their draws allow.

#include <QRegularExpression>
#include <QSet>
#include <map>
#include <stdexcept>

#include "Fixture.h"

namespace {

using namespace generators;
using namespace wordround_test;

class SolidsInvariants : public SolidsTest {
 protected:
  // Makes one problem of the member at slot 1 from the given seed.
  static void MakeOne(const Member& m, quint64 seed) {
    ClearWorksheet();
    Module1::N = 1;
    platform::SeedRandom(seed);
    m.make();
  }

  // Checks the sum at slot 1; false after the first failure so a loop can stop early.
  static bool Check(const Member& m) {
    const QString q = Module1::Q[1], a = Module1::Ans1[1];
    SCOPED_TRACE(q.toStdString());
    QString expected;
    try {
      expected = ExpectedAnswer(q, m.rules);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      return false;
    }
    EXPECT_EQ(a.toStdString(), expected.toStdString());
    // No exponent, no not-a-number, no sign, no more than two decimals after the separator.
    const QRegularExpression noise(R"(e[+-]|nan|inf|-|\d)" +
                                   QRegularExpression::escape(platform::DecimalSeparator()) +
                                   R"(\d{3})");
    EXPECT_FALSE(noise.match(a).hasMatch()) << a.toStdString();
    EXPECT_FALSE(q.contains(QRegularExpression(R"(e[+-]|nan|inf|-)")));
    // The answer key draws at most two raised units, the last at the answer's end.
    const int marks = int(a.count('^'));
    EXPECT_LE(marks, 2);
    if (marks > 0) {
      EXPECT_TRUE(a.endsWith("^2") || a.endsWith("^3")) << a.toStdString();
    }
    EXPECT_FALSE(q.isEmpty());
    return !::testing::Test::HasFailure();
  }
};

TEST_F(SolidsInvariants, EveryAnswerIsWhatTheQuestionGives) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (quint64 seed = 1; seed <= 400; ++seed) {
      MakeOne(m, seed * 7919 + m.draw);
      if (!Check(m)) break;  // one report per member
    }
  }
}

TEST_F(SolidsInvariants, WithTheDecimalCommaEveryAnswerIsWhatTheQuestionGives) {
  UseSeparators(",", ".");
  int grouped = 0;
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (quint64 seed = 1; seed <= 150; ++seed) {
      MakeOne(m, seed * 104729 + m.draw);
      if (!Check(m)) break;  // one report per member
      if (Module1::Q[1].contains(QRegularExpression(R"(\d\.\d{3} cm\^)"))) ++grouped;
    }
  }
  EXPECT_GT(grouped, 50) << "stated areas and volumes of 1.000 and more were read back";
}

TEST_F(SolidsInvariants, MakersWithFewProblemsReachThemAll) {
  const std::map<QString, int> counts = {
      {"L928AreaCone1", 136},  {"L928AreaCone2", 68},   {"L928AreaCone3", 84},
      {"L928VolCone1", 136},   {"L928VolCone3", 136},   {"L928AVCone3", 136},
      {"L928AVCone5", 136},    {"L929AreaSphere1", 56}, {"L929AreaSphere3", 8},
      {"L929AreaSphere5", 56}, {"L929AreaSphere7", 6},
  };
  for (const Member& m : Members()) {
    const auto it = counts.find(m.name);
    if (it == counts.end()) continue;
    SCOPED_TRACE(m.name);
    QSet<QString> questions;
    for (quint64 seed = 1; seed <= 2500; ++seed) {
      MakeOne(m, seed * 31 + 5);
      questions.insert(Module1::Q[1]);
    }
    EXPECT_EQ(questions.size(), it->second);
  }
}

}  // namespace
