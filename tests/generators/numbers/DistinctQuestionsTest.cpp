// The number of different questions a member can make, as the rules count them: the draws that
// double precision rejects (1.1 mm of 1 cm, a proportion whose x is 4.4) are missing from these
// counts, so the counts pin the order of the arithmetic as well as the ranges.

#include <QSet>

#include "NumbersFixture.h"
#include "generators/numbers/Numbers.h"

namespace {

using namespace generators;

class DistinctQuestions : public numbers_test::NumbersTest {};

TEST_F(DistinctQuestions, CountsMatchTheRules) {
  const struct {
    const char* name;
    void (*member)();
    int count;
  } rows[] = {
      {"L917ExpressPercent2", L917ExpressPercent2, 461},
      {"L916Proportion", L916Proportion, 392},
      {"L918FindIntAngle", L918FindIntAngle, 51},
      {"L918FindIntAngleSum", L918FindIntAngleSum, 226},
      {"L918FindExtAngle", L918FindExtAngle, 226},
      {"L918FindNoOfSides", L918FindNoOfSides, 74},
      {"L918FindNoOfSides2", L918FindNoOfSides2, 176},
  };
  Module1::N = 1;
  for (const auto& row : rows) {
    QSet<QString> questions;
    for (quint64 seed = 1; seed <= 12000; ++seed) {
      platform::SeedRandom(seed);
      row.member();
      questions.insert(Module1::Q1[1]);
    }
    EXPECT_EQ(questions.size(), row.count) << row.name;
  }
}

}  // namespace
