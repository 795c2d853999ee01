// 200 presses of every type and level of the three topics fill a worksheet with 200 different
// sums, each complete, and the drivers leave what the Add command set alone.

#include <QSet>

#include "DecimalTopicsFixture.h"
#include "generators/decimals/Decimals.h"

namespace {

using namespace generators;
using namespace decimals_test;

class TwoHundredPresses : public DecimalTopicTest {};

TEST_F(TwoHundredPresses, GiveTwoHundredDifferentSums) {
  struct Topic {
    int number;
    void (*driver)();
    bool levelMenu;  // the Average / Easy menu matters for types 3 and 4
  };
  const Topic topics[] = {{12, GetSums912, false}, {13, GetSums913, false}, {14, GetSums914, true}};
  for (const Topic& topic : topics) {
    for (int level = 1; level <= 4; ++level) {
      for (int menu : {0, 1}) {
        if (menu == 1 && !(topic.levelMenu && level >= 3)) continue;
        SCOPED_TRACE(QString("topic %1 level %2 menu %3")
                         .arg(topic.number)
                         .arg(level)
                         .arg(menu)
                         .toStdString());
        ClearWorksheet();
        platform::SeedRandom(4242 + topic.number * 100 + level * 10 + menu);
        Module1::Level = level;
        Options().PopupMenu5 = menu;
        QSet<QString> keys;
        while (Module1::N < Module1::kMaxSums) {
          PrepareNextSlot(topic.number);
          topic.driver();
          const int n = Module1::N;
          ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << n;
          ASSERT_FALSE(Module1::Ans1[n].isEmpty());
          ASSERT_FALSE((topic.number == 12 ? Module1::Q1[n] : Module1::Q[n]).isEmpty());
          keys.insert(Module1::Q[n] + "|" + Module1::Q1[n]);
        }
        EXPECT_EQ(keys.size(), Module1::kMaxSums);
        for (int i = 1; i <= Module1::kMaxSums; ++i) {
          ASSERT_EQ(Module1::Topic[i], topic.number);
          ASSERT_EQ(Module1::QHeight1[i], 22);
          ASSERT_EQ(Module1::QHeight2[i], 48);
        }
      }
    }
  }
}

}  // namespace
