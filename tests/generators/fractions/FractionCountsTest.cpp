// Every sequence of draws of the smaller generators, walked in full: the number of different
// questions each can write. The counts pin every range, bound and adjustment of the draws.

#include <QSet>

#include "EveryDraw.h"
#include "generators/fractions/Fractions.h"
#include "generators/support/GeneratorTest.h"

namespace {

using namespace generators;
using fraction_tests::EveryDraw;

int DifferentQuestions(void (*generator)(), int n, std::size_t cap) {
  Module1::N = n;
  EveryDraw every(cap);
  platform::ScopedRandomSource scoped(&every);
  QSet<QString> questions;
  do {
    try {
      generator();
      questions.insert(Module1::Q[n]);
    } catch (const EveryDraw::Pruned&) {
    }
  } while (every.Next());
  return questions.size();
}

class FractionCounts : public GeneratorTest {};

TEST_F(FractionCounts, DifferentQuestionsEachGeneratorCanWrite) {
  const struct {
    const char* name;
    void (*generator)();
    int n;
    std::size_t cap;  // the draws of a sequence without a redraw
    int count;
  } rows[] = {
      {"EquivalentFractions, sums 1 to 3", EquivalentFractions, 3, 3, 245},
      {"EquivalentFractions, from sum 4", EquivalentFractions, 4, 3, 539},
      {"ToMixedNos", ToMixedNos, 1, 2, 1256},
      {"ImpropFractions", ImpropFractions, 1, 3, 310},
      {"EzAddSubtract1", EzAddSubtract1, 1, 5, 961 + 469},
      {"EzMultiDivide1", EzMultiDivide1, 1, 6, 8619},
      {"EzAddSubtract2", EzAddSubtract2, 1, 8, 43038},
      {"EzMiscDivide", EzMiscDivide, 1, 9, 97569},
      {"EzMultiDivide2", EzMultiDivide2, 1, 9, 90543},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(DifferentQuestions(r.generator, r.n, r.cap), r.count) << r.name;
  }
}

}  // namespace
