// A worksheet of decimal, significant-figure and standard-form sums saves and reopens unchanged:
// every text the generators wrote (grouped numbers, en dashes, division signs, powers) survives.

#include "DecimalTopicsFixture.h"
#include "generators/decimals/Decimals.h"
#include "generators/support/SaveAndReopen.h"

namespace {

using namespace generators;
using namespace decimals_test;

class DecimalWorksheet : public DecimalTopicTest {};

TEST_F(DecimalWorksheet, SavesAndReopensByteIdentical) {
  platform::SeedRandom(777);
  const struct {
    int topic;
    void (*driver)();
  } topics[] = {{12, GetSums912}, {13, GetSums913}, {14, GetSums914}};
  for (const auto& t : topics) {
    for (int level = 1; level <= 4; ++level) {
      for (int menu : {0, 1}) {
        Module1::Level = level;
        Options().PopupMenu5 = menu;
        for (int i = 0; i < 3; ++i) {
          PrepareNextSlot(t.topic);
          t.driver();
          ASSERT_EQ(LastSumResult(), SumResult::Made);
        }
      }
    }
  }
  ExpectSavedAndReopenedUnchanged();
}

}  // namespace
