// Word problems break into the same lines however the wrap is measured: the surface's wrap, which
// builds lines from words it measured once and keeps its results, against the rule carried out
// the straightforward way, every candidate line measured whole. Questions of every word-problem
// topic and type, at the preview's width and the printout's, in the fonts texts wrap in.

#include <QFontMetricsF>
#include <QRegularExpression>
#include <string>

#include "generators/Topics.h"
#include "generators/common/WordProblem.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Fonts.h"
#include "platform/Graphics.h"

namespace {

using generators::SumResult;

// The rule as it reads: a line takes the next blanks and word unless the whole line would then
// reach the wrap; blanks at a break are dropped, a line's first word stays whatever its width.
QStringList WholeLineWrap(const QString& text, double wrap, const QFontMetricsF& fm) {
  QStringList lines;
  static const QRegularExpression piece(QStringLiteral(" *[^ ]*"));
  for (const QString& p : QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
    QString line;
    bool hasWord = false;
    for (const QRegularExpressionMatch& m : piece.globalMatch(p)) {
      const QString blanksAndWord = m.captured();
      if (blanksAndWord.isEmpty()) continue;
      const QString word = blanksAndWord.trimmed();
      if (word.isEmpty()) {
        line += blanksAndWord;
      } else if (!hasWord) {
        line += blanksAndWord;
        hasWord = true;
      } else if (fm.horizontalAdvance(line + blanksAndWord) >= wrap) {
        lines << line;
        line = word;
      } else {
        line += blanksAndWord;
      }
    }
    lines << line;
  }
  return lines;
}

QString AsDrawn(const QString& question) {
  return QString(question).replace("^2", "  ").replace("^3", "  ");
}

struct Font {
  const char* name;
  int size;
  bool bold;
};

// One topic a row, so each reports (and runs) on its own.
class WordProblemWrap : public GeneratorTest, public ::testing::WithParamInterface<int> {};

TEST_P(WordProblemWrap, LinesAndHeightsAreThoseOfMeasuringEveryLineWhole) {
  constexpr int kPerType = 200;  // a full worksheet of each type
  // The preview's width, the printout's on Letter and A4 paper, its right-hand column, and one
  // width no layout uses, which breaks elsewhere in every text.
  const double wraps[] = {474, 499, 482, 245, 331.37};
  // Times 12 for the questions; other faces, sizes and bold where the same wrap serves headers,
  // instructions and help panes, on every fifth question.
  const Font others[] = {{"Helvetica", 12, true}, {"Geneva", 10, false}, {"Times", 14, false}};

  const QFontMetricsF times(platform::MakeFont("Times", 12, false, false, false));
  const double line = platform::FontLineHeight("Times", 12);
  platform::MeasureGraphics g;
  const int topic = GetParam();
  int made = 0;
  for (int type = 1; type <= 5; ++type) {
    ClearWorksheet();
    platform::SeedRandom(unsigned(100 * topic + type));
    Module1::Level = type;
    for (int k = 0; k < kPerType; ++k) {
      PrepareNextSlot(topic);
      if (generators::MakeSum(topic) != SumResult::Made) break;  // no such type, or all made
      const int n = Module1::N;
      const QString text = AsDrawn(Module1::Q[n]);
      SCOPED_TRACE(QString("topic %1 type %2: %3").arg(topic).arg(type).arg(text).toStdString());
      ++made;

      // The row height the generator stored, at the preview canvas's width.
      EXPECT_EQ(Module1::QHeight1[n], int(WholeLineWrap(text, 474, times).size() * line) + 16);

      g.TextFont = "Times";
      g.TextSize = 12;
      g.Bold = false;
      for (double wrap : wraps) {
        const QStringList expected = WholeLineWrap(text, wrap, times);
        EXPECT_EQ(g.WrapText(text, wrap), expected) << "at " << wrap;
        EXPECT_EQ(g.StringHeight(text, wrap), expected.size() * line) << "at " << wrap;
      }
      if (k % 5 == 0)
        for (const Font& f : others) {
          g.TextFont = f.name;
          g.TextSize = f.size;
          g.Bold = f.bold;
          const QFontMetricsF fm(platform::MakeFont(f.name, f.size, f.bold, false, false));
          EXPECT_EQ(g.WrapText(text, 331.37), WholeLineWrap(text, 331.37, fm)) << f.name;
        }
    }
  }
  EXPECT_GE(made, 2 * kPerType);  // every topic has two types at least
}

INSTANTIATE_TEST_SUITE_P(Topic, WordProblemWrap, ::testing::Range(19, 32),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param);
                         });

}  // namespace
