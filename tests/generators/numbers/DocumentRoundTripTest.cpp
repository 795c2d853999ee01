// A worksheet of whole-number, ratio, percentage and polygon sums saves and reopens unchanged:
// en dashes, division signs, square brackets, degree signs and instruction words survive.

#include <QStringList>
#include <vector>

#include "NumbersFixture.h"
#include "generators/numbers/Numbers.h"
#include "model/Document.h"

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
  const int count = Module1::N;
  std::vector<QStringList> before;
  for (int i = 1; i <= count; ++i)
    before.push_back({Module1::Q1[i], Module1::Ans1[i], Module1::sd1[i]});

  const QByteArray saved = Module1::EncodeDocument();
  Module1::ClearAllSums();
  const Module1::DocumentReadResult read = Module1::DecodeDocument(saved);
  ASSERT_EQ(read.status, Module1::DocumentStatus::Ok) << read.message.toStdString();
  Module1::ApplyDocumentSums(read.contents);

  ASSERT_EQ(Module1::N, count);
  for (int i = 1; i <= count; ++i)
    EXPECT_EQ(QStringList({Module1::Q1[i], Module1::Ans1[i], Module1::sd1[i]}), before[i - 1])
        << "sum " << i;
  EXPECT_EQ(Module1::EncodeDocument(), saved);
}

}  // namespace
