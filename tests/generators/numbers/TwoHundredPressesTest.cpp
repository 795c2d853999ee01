// 200 presses of every type and level of topics 15 to 18 fill a worksheet with 200 different
// sums, each complete, and the drivers leave what the Add command set alone. Topic 18 has few
// questions of each type (226 exterior angles), so its last sums take many attempts.

#include <QSet>

#include "NumbersFixture.h"
#include "generators/numbers/Numbers.h"

namespace {

using namespace generators;

class TwoHundredPresses : public numbers_test::NumbersTest {};

TEST_F(TwoHundredPresses, GiveTwoHundredDifferentSums) {
  struct Topic {
    int number;
    void (*driver)();
    int types;
    bool levelMenu;
    bool word;  // the sum has an instruction word
  };
  const Topic topics[] = {{15, GetSums915, 4, true, false},
                          {16, GetSums916, 4, false, true},
                          {17, GetSums917, 3, false, true},
                          {18, GetSums918, 3, false, false}};
  for (const Topic& topic : topics) {
    for (int level = 1; level <= topic.types; ++level) {
      for (int menu : {0, 1}) {
        if (menu == 1 && !topic.levelMenu) continue;
        SCOPED_TRACE(QString("topic %1 level %2 menu %3")
                         .arg(topic.number)
                         .arg(level)
                         .arg(menu)
                         .toStdString());
        ClearWorksheet();
        platform::SeedRandom(9090 + topic.number * 100 + level * 10 + menu);
        Module1::Level = level;
        Options().PopupMenu5 = menu;
        QSet<QString> questions;
        while (Module1::N < Module1::kMaxSums) {
          PrepareNextSlot(topic.number);
          topic.driver();
          const int n = Module1::N;
          ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << n;
          ASSERT_FALSE(Module1::Ans1[n].isEmpty());
          ASSERT_EQ(Module1::sd1[n].isEmpty(), !topic.word);
          questions.insert(Module1::Q1[n]);
        }
        EXPECT_EQ(questions.size(), Module1::kMaxSums);
        for (int i = 1; i <= Module1::kMaxSums; ++i) {
          ASSERT_EQ(Module1::Topic[i], topic.number);
          ASSERT_EQ(Module1::QHeight1[i], 22);
        }
      }
    }
  }
}

}  // namespace
