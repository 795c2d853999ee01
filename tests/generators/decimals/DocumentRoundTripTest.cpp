// A worksheet of decimal, significant-figure and standard-form sums saves and reopens unchanged:
// every text the generators wrote (grouped numbers, en dashes, division signs, powers) survives.

#include <QStringList>
#include <vector>

#include "DecimalTopicsFixture.h"
#include "generators/decimals/Decimals.h"
#include "model/Document.h"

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
  const int count = Module1::N;
  std::vector<QStringList> before;
  for (int i = 1; i <= count; ++i)
    before.push_back({Module1::Q[i], Module1::Q1[i], Module1::Ans1[i], Module1::QPow1[i],
                      Module1::QPow2[i], Module1::APow1[i], Module1::sd1[i]});

  const QByteArray saved = Module1::EncodeDocument();
  Module1::ClearAllSums();
  const Module1::DocumentReadResult read = Module1::DecodeDocument(saved);
  ASSERT_EQ(read.status, Module1::DocumentStatus::Ok) << read.message.toStdString();
  Module1::ApplyDocumentSums(read.contents);

  ASSERT_EQ(Module1::N, count);
  for (int i = 1; i <= count; ++i) {
    const QStringList after = {Module1::Q[i],     Module1::Q1[i],    Module1::Ans1[i],
                               Module1::QPow1[i], Module1::QPow2[i], Module1::APow1[i],
                               Module1::sd1[i]};
    EXPECT_EQ(after, before[i - 1]) << "sum " << i;
  }
  EXPECT_EQ(Module1::EncodeDocument(), saved);
}

}  // namespace
