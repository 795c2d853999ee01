// A worksheet of whole-number, ratio, percentage and polygon sums saves and reopens unchanged:
// en dashes, division signs, square brackets, degree signs and instruction words survive.

#include "NumbersFixture.h"
#include "generators/numbers/Numbers.h"
#include "generators/support/SaveAndReopen.h"

namespace {

using namespace generators;

class NumbersWorksheet : public numbers_test::NumbersTest {};

TEST_F(NumbersWorksheet, SavesAndReopensByteIdentical) {
  platform::SeedRandom(31415);
  const struct {
    int topic;
    void (*driver)();
    int types;
  } topics[] = {{15, GetSums915, 4}, {16, GetSums916, 4}, {17, GetSums917, 3}, {18, GetSums918, 3}};
  for (const auto& t : topics) {
    for (int level = 1; level <= t.types; ++level) {
      for (int menu : {0, 1}) {
        Module1::Level = level;
        Options().PopupMenu5 = menu;
        for (int i = 0; i < 4; ++i) {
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
