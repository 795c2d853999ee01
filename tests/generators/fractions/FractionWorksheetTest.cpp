// Sums of the driver on a worksheet: as the preview, the printed page and the answer key draw
// them (whole parts beside their fractions, numerators underlined over their denominators,
// brackets, signs, a whole third number without a fraction, the Basic level's phrase before the
// number), and as a document stores them.

#include <QStringList>

#include "DrawScript.h"
#include "generators/fractions/Fractions.h"
#include "generators/support/GeneratorTest.h"
#include "generators/support/SaveAndReopen.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"
#include "render/PrintSum.h"

namespace {

using namespace generators;
using fraction_tests::DrawScript;

// The texts drawn, trimmed, a numerator marked with "_" in front (it is drawn underlined).
QStringList Drawn(const platform::RecordingGraphics& g) {
  QStringList texts;
  for (const auto& call : g.Strings()) texts << (call.underline ? "_" : "") + call.text.trimmed();
  return texts;
}

// What the preview and the printed page must draw for a coded question, in Drawn's form: each
// operator; each term's whole part (with any "(" and sign), numerator, denominator and ")".
QStringList ExpectedQuestion(const QString& code) {
  QStringList texts;
  const QStringList fields = code.split(' ');
  for (int k = 0; k < fields.size(); ++k) {
    // Blanks separate terms and operators in turn, so odd positions hold operators: "2// ÷ (1/1/3
    // + /2/9)" splits into 2//, ÷, (1/1/3, + and /2/9).
    if (k % 2 == 1) {
      texts << fields[k];
      continue;
    }
    const QStringList parts = fields[k].split('/');
    // A term with fewer than three parts gives an empty string here, where parts[2] would go out
    // of range.
    QString den = parts.value(2);
    // The code keeps ")" on the end of the denominator, but it is drawn as a text of its own.
    // Cutting it off first and adding it last turns "/2/9)" into _2, 9 and ")".
    const bool closes = den.endsWith(')');
    if (closes) den.chop(1);
    if (!parts[0].isEmpty()) texts << parts[0];
    if (!parts.value(1).isEmpty()) texts << "_" + parts[1];
    if (!den.isEmpty()) texts << den;
    if (closes) texts << ")";
  }
  return texts;
}

class FractionWorksheet : public GeneratorTest {
 protected:
  // Fills slot 1 with one sum by running the driver on scripted random numbers; Question and
  // Answer then draw that slot. The ASSERT returns from Make alone, so after a failed script the
  // calling test still goes on to its own checks.
  void Make(int row, int level, const char* draws) {
    Options().PopupMenu4 = row;
    Module1::Level = level;
    Module1::N = 1;
    Module1::Topic[1] = 11;
    DrawScript script(QString::fromUtf8(draws));
    platform::ScopedRandomSource scoped(&script);
    GetSums911();
    ASSERT_TRUE(script.Done()) << script.Report();
  }
  QStringList Question() {
    platform::RecordingGraphics g;
    render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
    return Drawn(g);
  }
  QStringList Answer() {
    platform::RecordingGraphics g;
    render::DrawAnswer(g, 1, 0, 20, true);
    return Drawn(g);
  }
};

TEST_F(FractionWorksheet, BracketsAndAWholeThirdNumber) {
  Make(1, 3, "17[1..22]; 1, 3, 1, 0, 9, 2; 1; 3, 2");
  ASSERT_EQ(Module1::Q1[1], "2// ÷ (1/1/3 + /2/9)");
  EXPECT_EQ(Question(),
            QStringList({"1.", "Evaluate", "2", "÷", "(1", "_1", "3", "+", "_2", "9", ")"}));
  // 1 1/3 + 2/9 is 14/9, and 2 ÷ 14/9 is 18/14, or 1 2/7 in lowest terms.
  EXPECT_EQ(Answer(), QStringList({"1.", "1", "_2", "7"}));
}

TEST_F(FractionWorksheet, SignedNumbersAndANegativeAnswer) {
  Make(0, 2, "1[1..2]; 0, 12, 1, 1, 8, 5, 2");
  ASSERT_EQ(Module1::Q1[1], "–/1/12 x 19/1/5");
  EXPECT_EQ(Question(), QStringList({"1.", "Evaluate", "–", "_1", "12", "x", "19", "_1", "5"}));
  // 1/12 x 96/5 is 96/60, or 8/5, so the answer is minus 1 3/5. The question draws its sign as a
  // text of its own, while the answer has it joined to the whole part.
  EXPECT_EQ(Answer(), QStringList({"1.", "-1", "_3", "5"}));
}

TEST_F(FractionWorksheet, BasicPhraseStandsBeforeTheNumber) {
  Make(3, 1, "8, 6, 3");
  ASSERT_EQ(Module1::Q1[1], "/9/12");
  EXPECT_EQ(Question(), QStringList({"1.", "Reduce to lowest terms", "_9", "12"}));
  EXPECT_EQ(Answer(), QStringList({"1.", "_3", "4"}));
}

TEST_F(FractionWorksheet, EveryTypeAndLevelIsDrawnAsItsTextsHoldIt) {
  for (int row = 0; row <= 3; ++row) {
    for (int level = 1; level <= 3; ++level) {
      // Each pair of row and level starts on a cleared worksheet with its own seed, from 4101 for
      // row 0, level 1 to 4112 for row 3, level 3.
      ClearWorksheet();
      Options().PopupMenu4 = row;
      Module1::Level = level;
      platform::SeedRandom(4100 + row * 3 + level);
      for (int k = 0; k < 60; ++k) {
        PrepareNextSlot(11);
        GetSums911();
        ASSERT_EQ(LastSumResult(), SumResult::Made);
        const int n = Module1::N;
        const QString label = QString::number(n) + ".";
        // An empty sd1 stands for the default instruction. Any other text is trimmed because Drawn
        // trims what it returns.
        const QString instruction =
            Module1::sd1[n].isEmpty() ? QStringLiteral("Evaluate") : Module1::sd1[n].trimmed();
        const QStringList question =
            QStringList({label, instruction}) + ExpectedQuestion(Module1::Q1[n]);

        platform::RecordingGraphics preview;
        render::DrawSum(preview, n, 0, 0, true, 474, std::nullopt);
        EXPECT_EQ(Drawn(preview), question) << Module1::Q1[n].toStdString();
        platform::RecordingGraphics page;
        int y = 100;
        render::PrintSum(page, n, 0, y, 612);
        EXPECT_EQ(Drawn(page), question) << Module1::Q1[n].toStdString();

        const QString a = Module1::Ans1[n];
        const QStringList parts = a.split('/');
        QStringList answer({label});
        // An answer without a slash is a whole number. Otherwise three parts are read, the first
        // possibly empty: "1/2/7" expects 1, _2, 7 and "/3/4" expects _3, 4.
        if (parts.size() == 1) {
          answer << a;
        } else {
          if (!parts[0].isEmpty()) answer << parts[0];
          answer << "_" + parts[1] << parts[2];
        }
        platform::RecordingGraphics key;
        render::DrawAnswer(key, n, 0, 20, true);
        EXPECT_EQ(Drawn(key), answer) << a.toStdString();
      }
    }
  }
}

TEST_F(FractionWorksheet, AWorksheetOfEveryTypeAndLevelSavesAndReopensUnchanged) {
  for (int row = 0; row <= 3; ++row) {
    for (int level = 1; level <= 3; ++level) {
      Options().PopupMenu4 = row;
      Module1::Level = level;
      // N moves on first, because the topic and height below are stored by its new value. Nothing
      // is cleared between rounds, so twelve slots fill up, one for each row and level, and are
      // saved together.
      ++Module1::N;
      Module1::Topic[Module1::N] = 11;
      Module1::QHeight1[Module1::N] = 22;
      platform::SeedRandom(900 + row * 3 + level);
      GetSums911();
      ASSERT_EQ(LastSumResult(), SumResult::Made);
    }
  }
  ExpectSavedAndReopenedUnchanged();
}

}  // namespace
