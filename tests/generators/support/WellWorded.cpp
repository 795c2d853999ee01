/*
 * Registers tests at run time, one for each type of a topic, and in each reads many generated sums
 * for slips. A test fills one worksheet after another from a fixed seed, passes each question and
 * its two answers to the slip checker, and gathers what it finds by template. Failures are added
 * only at the end, so a slip does not stop the search for others.
 */
#include "generators/support/WellWorded.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

#include "generators/support/WordProblemTest.h"
#include "support/Slips.h"

namespace {

// The question as the preview draws it: Q for the word problems, Q1 for the number topics.
const QString& Question(int topic, int n) { return topic >= 19 ? Module1::Q[n] : Module1::Q1[n]; }

class WellWordedTest : public MoneyWordProblemTest {
 public:
  WellWordedTest(const WordedTopic& topic, int level, int sums)
      : topic_(topic), level_(level), sums_(sums) {}

  void TestBody() override {
    generators::Options() = topic_.options;
    // Set after the options are replaced as a whole, or the assignment above would overwrite it.
    generators::Options().PopupMenu1 = topic_.topic;
    // The seed depends on topic and type, as 9000 + 190 + 2 = 9192 for topic 19, type 2, so a
    // type's sums do not depend on which other tests ran.
    platform::SeedRandom(9000u + unsigned(topic_.topic) * 10u + unsigned(level_));
    // A slip's kind and words with numbers as "#": one slip of a template is reported once.
    static const QRegularExpression number(QStringLiteral("\\d+([.,]\\d+)*"));
    QMap<QString, QString> found;
    slips::Checks sentence;
    sentence.sentence = true;
    for (int made = 0; made < sums_;) {
      ClearWorksheet();
      // Clearing the worksheet sets the level to 0, so it is set again for each worksheet.
      Module1::Level = level_;
      for (; Module1::N < Module1::kMaxSums && made < sums_; ++made) {
        PrepareNextSlot(topic_.topic);
        topic_.driver();
        ASSERT_EQ(generators::LastSumResult(), generators::SumResult::Made) << "sum " << made;
        const int n = Module1::N;
        // Only the question must end like a sentence; the answers get the default checks.
        const std::pair<QString, slips::Checks> texts[] = {
            {Question(topic_.topic, n), sentence}, {Module1::Ans1[n], {}}, {Module1::Ans2[n], {}}};
        for (const auto& [text, checks] : texts)
          for (const QString& slip : slips::Slips(text, checks)) {
            // "costs 5" and "costs 2.50" share the key "costs #", while the stored message keeps
            // the real numbers.
            const QString key = QString(slip).replace(number, QStringLiteral("#"));
            if (!found.contains(key)) found.insert(key, slip + " in \"" + text + '"');
          }
      }
    }
    for (const QString& slip : found) ADD_FAILURE() << slip.toStdString();
  }

 private:
  WordedTopic topic_;
  int level_;
  int sums_;
};

}  // namespace

bool RegisterWellWordedTests(const char* suite, const std::vector<WordedTopic>& topics, int sums) {
  for (const WordedTopic& topic : topics)
    for (int level = 1; level <= topic.types; ++level) {
      // The factory below runs after this function has returned, so it captures copies of the
      // topic, level and count.
      const std::string name = topic.name + "_Type" + std::to_string(level);
      ::testing::RegisterTest(
          suite, name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
          [=]() -> MoneyWordProblemTest* { return new WellWordedTest(topic, level, sums); });
    }
  return true;
}
