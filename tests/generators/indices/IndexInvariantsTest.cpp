// Over many seeds: every question, read by the tests' own parser with exact arithmetic, equals
// its answer; the texts keep the rules the drawing relies on; with positive indices only no "-"
// appears; 200 presses give 200 different sums; the preview and the key draw each index raised;
// a worksheet of the topic saves and reopens unchanged.

#include <QBuffer>
#include <QSet>

#include "IndexEvaluator.h"
#include "generators/indices/Indices.h"
#include "generators/support/GeneratorTest.h"
#include "generators/support/SaveAndReopen.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace indices_test;

// Where negative indices may appear.
enum class Negatives { WithOption, Never, Always };

struct Generator {
  const char* name;
  void (*run)();
  Negatives negatives;
  long long largest;  // the largest coefficient an answer can have
};

const Generator kGenerators[] = {
    {"L8Case1Sums", L8Case1Sums, Negatives::WithOption, 125},
    {"L8Case2Sums", L8Case2Sums, Negatives::WithOption, 729},
    {"L8Case3Sums", L8Case3Sums, Negatives::WithOption, 6075},
    {"L8Case4Sums", L8Case4Sums, Negatives::WithOption, 6075},
    {"L8Case5Sums", L8Case5Sums, Negatives::WithOption, 6075},
    {"L8Case6Sums", L8Case6Sums, Negatives::Never, 50},
    {"L8Case3NegSums", L8Case3NegSums, Negatives::Always, 3000},
    {"L8Case6NegSums", L8Case6NegSums, Negatives::Always, 50},
};

// Why a question and its answer break the rules, or "" when they keep them.
QString Fault(const QString& q, const QString& a, bool positiveOnly, long long largest = 6075) {
  const Reading question = ReadQuestion(q);
  if (!question.ok) return "question: " + question.fault;
  const Reading answer = ReadAnswer(a);
  if (!answer.ok) return "answer: " + answer.fault;
  if (!(question.value == answer.value))
    return "the question is " + Describe(question.value) + ", the answer " + Describe(answer.value);
  if (positiveOnly && (q.contains('-') || a.contains('-'))) return "a negative index";
  if (question.factors < 1 || question.factors > 3) return "factor count";
  if (answer.value.coefficient.num > largest) return "the answer's coefficient is too large";
  return {};
}

class IndexInvariants : public GeneratorTest {
 protected:
  void TearDown() override {
    Module1::NveIndices = 0;
    GeneratorTest::TearDown();
  }
};

TEST_F(IndexInvariants, EveryQuestionEqualsItsAnswer) {
  Module1::N = 1;
  for (const Generator& g : kGenerators) {
    for (int nve : {0, 1}) {
      SCOPED_TRACE(QString("%1, NveIndices %2").arg(g.name).arg(nve).toStdString());
      Module1::NveIndices = nve;
      int failures = 0;
      QSet<QString> answers;
      bool negativeSeen = false;
      for (quint64 seed = 1; seed <= 3000 && failures < 5; ++seed) {
        platform::SeedRandom(seed * 104729 + nve);
        g.run();
        const QString q = Module1::Q[1], a = Module1::Ans1[1];
        const bool positiveOnly =
            g.negatives == Negatives::Never || (g.negatives == Negatives::WithOption && nve == 0);
        const QString fault = Fault(q, a, positiveOnly, g.largest);
        if (!fault.isEmpty()) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": \"" << q.toStdString() << "\" = \""
                        << a.toStdString() << "\": " << fault.toStdString();
        }
        answers.insert(a);
        negativeSeen = negativeSeen || q.contains('-');
      }
      EXPECT_GT(answers.size(), 100);
      // Where negative indices may appear, they do.
      if (g.negatives == Negatives::Always || (g.negatives == Negatives::WithOption && nve == 1)) {
        EXPECT_TRUE(negativeSeen);
      }
    }
  }
}

// Pieces of an index text as the drawing shows them: the text on the line, and each index raised
// unless it is 0 or 1 (an empty index, as after a closing ")^", raises nothing).
struct Piece {
  QString text;
  bool raised;
};

std::vector<Piece> ExpectedPieces(const QString& text) {
  std::vector<Piece> out;
  const QStringList fields = text.split(' ');
  for (int j = 0; j < fields.size(); ++j) {
    if (j % 2 == 1) {
      out.push_back({" " + fields[j] + " ", false});
      continue;
    }
    const QString& f = fields[j];
    QString line;
    int k = 0;
    while (k < f.size()) {
      if (f[k] != '^') {
        line += f[k++];
        continue;
      }
      if (!line.isEmpty()) out.push_back({line, false});
      line.clear();
      ++k;
      QString index;
      if (k < f.size() && f[k] == '-') index += f[k++];
      while (k < f.size() && f[k].isDigit()) index += f[k++];
      if (!index.isEmpty() && index != "0" && index != "1") out.push_back({index, true});
    }
    if (!line.isEmpty()) out.push_back({line, false});
  }
  return out;
}

// Compares what was drawn from `from` on with the expected pieces; raised pieces must stand
// `rise` pixels above the line in Times 10 upright, the others on the line in Times 12 (italic
// but for the operators), each to the right of the one before.
QString DrawnFault(const std::vector<platform::RecordingGraphics::Call>& drawn, std::size_t from,
                   const std::vector<Piece>& expected, double baseline, double rise) {
  if (drawn.size() - from != expected.size())
    return QString("%1 pieces drawn, %2 expected").arg(drawn.size() - from).arg(expected.size());
  double x = -1;
  for (std::size_t j = 0; j < expected.size(); ++j) {
    const auto& c = drawn[from + j];
    const Piece& p = expected[j];
    const bool op = p.text.startsWith(' ');
    const bool ok = c.text == p.text && c.x > x &&
                    (p.raised ? c.y == baseline - rise && c.size == 10 && !c.italic
                              : c.y == baseline && c.italic == !op &&
                                    (op || (c.size == 12 && c.font == "Times")));
    if (!ok) return "piece \"" + p.text + "\" drawn as \"" + c.text + "\"";
    x = c.x;
  }
  return {};
}

TEST_F(IndexInvariants, PreviewAndKeyDrawEachIndexRaised) {
  for (int level = 1; level <= 3; ++level) {
    for (int nve : {0, 1}) {
      SCOPED_TRACE(QString("level %1, NveIndices %2").arg(level).arg(nve).toStdString());
      ClearWorksheet();
      Module1::Level = level;
      Module1::NveIndices = nve;
      platform::SeedRandom(777 + level * 10 + nve);
      int failures = 0;
      for (int i = 1; i <= 150 && failures < 5; ++i) {
        Module1::N = i;
        Module1::Topic[i] = 8;
        GetSums8();
        ASSERT_EQ(LastSumResult(), SumResult::Made);

        platform::RecordingGraphics preview;
        render::DrawSum(preview, i, 0, 0, true, 474, std::nullopt);
        const auto shown = preview.Strings();
        // The sum's number and "Simplify " come first.
        QString fault = shown.size() < 2 || shown[1].text != "Simplify "
                            ? QString("no instruction")
                            : DrawnFault(shown, 2, ExpectedPieces(Module1::Q[i]), 16, 3);
        platform::RecordingGraphics key;
        render::DrawAnswer(key, i, 0, 40, false);
        if (fault.isEmpty())
          fault = DrawnFault(key.Strings(), 0, ExpectedPieces(Module1::Ans1[i]), 40, 3);
        if (!fault.isEmpty()) {
          ++failures;
          ADD_FAILURE() << "\"" << Module1::Q[i].toStdString() << "\" = \""
                        << Module1::Ans1[i].toStdString() << "\": " << fault.toStdString();
        }
      }
    }
  }
}

TEST_F(IndexInvariants, TwoHundredPressesGiveTwoHundredDifferentSumsThatReopenUnchanged) {
  for (int level = 1; level <= 3; ++level) {
    for (int nve : {0, 1}) {
      SCOPED_TRACE(QString("level %1, NveIndices %2").arg(level).arg(nve).toStdString());
      ClearWorksheet();
      platform::SeedRandom(20260301 + level * 10 + nve);
      Module1::Level = level;
      Module1::NveIndices = nve;
      QSet<QString> questions;
      while (Module1::N < Module1::kMaxSums) {
        PrepareNextSlot(8);
        GetSums8();
        ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << Module1::N;
        const int n = Module1::N;
        ASSERT_EQ(Module1::Q1[n], Module1::Q[n]);
        const QString fault = Fault(Module1::Q[n], Module1::Ans1[n], nve == 0);
        EXPECT_TRUE(fault.isEmpty()) << Module1::Q[n].toStdString() << ": " << fault.toStdString();
        questions.insert(Module1::Q[n]);
      }
      EXPECT_EQ(questions.size(), Module1::kMaxSums);

      ASSERT_NO_FATAL_FAILURE(ExpectSavedAndReopenedUnchanged());
    }
  }
}

}  // namespace
