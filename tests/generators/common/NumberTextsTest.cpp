// The number texts every topic shares, and the row height of a word problem.

#include "generators/common/NumberTexts.h"
#include "generators/common/WordProblem.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;

// The separators in force live in two places, the platform's number formatting and Module1::DecPt.
// Both outlast a test, so TearDown puts both back before later tests read them.
class SharedNumberTexts : public GeneratorTest {
 protected:
  void TearDown() override {
    platform::ResetNumberSeparators();
    Module1::DecPt = ".";
    GeneratorTest::TearDown();
  }
  // Both settings must change together, otherwise formatted numbers and code that reads DecPt
  // would disagree about the decimal separator.
  void UseSeparators(const QString& decimal, const QString& group) {
    platform::SetNumberSeparators(decimal, group);
    Module1::DecPt = decimal;
  }
};

TEST_F(SharedNumberTexts, FormatTrimmedDropsOnlyATrailingSeparator) {
  struct Row {
    const char* name;
    double x;
    const char* pattern;
    const char* point;
    const char* group;
    const char* text;
  };
  const Row rows[] = {
      {"whole value", 157, "#.#", ".", ",", "157"},
      {"one decimal kept", 14.8, "#.#", ".", ",", "14.8"},
      {"rounded to a whole", 13.96, "#.#", ".", ",", "14"},
      {"grouped whole", 22500, "#,###.#", ".", ",", "22,500"},
      {"grouped with decimals", 1386.25, "#,###.##", ".", ",", "1,386.25"},
      {"comma point, whole", 157, "#.#", ",", ".", "157"},
      {"comma point, decimals", 4186.666, "#,###.##", ",", ".", "4.186,67"},
  };
  for (const Row& r : rows) {
    UseSeparators(r.point, r.group);
    EXPECT_EQ(FormatTrimmed(r.x, r.pattern), QString::fromUtf8(r.text)) << r.name;
    // Both functions must give the same text for each row.
    EXPECT_EQ(FormatTrim(r.x, r.pattern), FormatTrimmed(r.x, r.pattern)) << r.name;
  }
}

// Only the decimal point inside the statement about π may change. In the cylinder row 1.256 keeps
// its point, which groups thousands there, while 3.14 becomes 3,14. Replacing points throughout
// the question would turn the volume into a different number.
TEST_F(SharedNumberTexts, PiStatedWithTheSeparatorInForceAndNothingElseTouched) {
  struct Row {
    const char* name;
    const char* point;
    const char* group;
    const char* question;
    const char* shown;
  };
  const Row rows[] = {
      {"two decimals", ",", " ", "Find its area. [Take π = 3.14].",
       "Find its area. [Take π = 3,14]."},
      {"three decimals", ",", " ", "Find its radius. [Take π = 3.142].",
       "Find its radius. [Take π = 3,142]."},
      {"a fraction stays", ",", " ", "Find its area. [Take π = 22/7].",
       "Find its area. [Take π = 22/7]."},
      // The value texts filled in already follow the system; a point there groups thousands.
      {"filled values untouched", ",", ".", "A cylinder holds 1.256 cm^3. [Take π = 3.14].",
       "A cylinder holds 1.256 cm^3. [Take π = 3,14]."},
      {"no statement", ",", " ", "A ladder 4,3 m long.", "A ladder 4,3 m long."},
      {"point system unchanged", ".", ",", "Find its area. [Take π = 3.14].",
       "Find its area. [Take π = 3.14]."},
  };
  for (const Row& r : rows) {
    UseSeparators(r.point, r.group);
    EXPECT_EQ(PiStatedWithDecPt(QString::fromUtf8(r.question)), QString::fromUtf8(r.shown))
        << r.name;
  }
}

// The value is formatted and the text is read back, so the group separator must be understood on
// the way in. Otherwise 1256.0004, shown as "1,256" or "1.256", could come back as 1.256.
TEST_F(SharedNumberTexts, RoundViaFormatReadsTheShownValueBack) {
  UseSeparators(".", ",");
  EXPECT_DOUBLE_EQ(RoundViaFormat(1256.0004, "#,###.##"), 1256.0);  // "1,256" reads 1256
  // Without a pattern the value is rounded to two decimals.
  EXPECT_DOUBLE_EQ(RoundViaFormat(3.14159), 3.14);
  EXPECT_DOUBLE_EQ(RoundViaFormat(1.41421356), 1.41);
  UseSeparators(",", ".");
  EXPECT_DOUBLE_EQ(RoundViaFormat(1256.0004, "#,###.##"), 1256.0);  // "1.256" reads 1256
  // The extra 0.000001 lifts the value clear of the tie, because 2.675 has no exact double and
  // would lie slightly below it.
  EXPECT_DOUBLE_EQ(RoundByFormat(2.675001, "#.##"), 2.68);
}

// Signs are ignored and the result is not negative. Two zeros give 0, so a caller has to check
// before dividing by it.
TEST_F(SharedNumberTexts, GcdOfMagnitudes) {
  EXPECT_EQ(Gcd(12, 18), 6);
  EXPECT_EQ(Gcd(-12, 18), 6);
  EXPECT_EQ(Gcd(7, 0), 7);
  EXPECT_EQ(Gcd(0, 0), 0);
  EXPECT_EQ(Gcd(17, 5), 1);
}

TEST_F(SharedNumberTexts, WordProblemHeightCountsRaisedPowersAsBlanks) {
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  const int line = platform::ToInt(g.TextHeight());
  // Each expected height is the height of the text plus 16.
  EXPECT_EQ(MeasureQuestionHeight("Find the area.", 580), line + 16);

  // A text that just fits one line with two blanks in place of "^2" still fits with "^2" in it,
  // though "^2" itself measures wider than two blanks.
  QString fits = "The area is 12 cm^2 i";
  // This measures the text as the height rule does, with two blanks for each "^2", at 474, which
  // is 580 less 106. The loops below add whole words and then single narrow letters, until one
  // more "i" would wrap.
  const auto fitsOneLine = [&](const QString& t) {
    return g.StringHeight(QString(t).replace("^2", "  "), 474) <= g.TextHeight();
  };
  while (fitsOneLine(fits + " word")) fits += " word";
  while (fitsOneLine(fits + "i")) fits += "i";
  EXPECT_EQ(MeasureQuestionHeight(fits, 580), line + 16);
  // This keeps the test meaningful: if the text fitted one line even with "^2" in it, the check
  // above would pass without any replacement.
  EXPECT_GT(g.StringHeight(fits, 474), g.TextHeight());  // unreplaced it would wrap

  // A long text wraps at the canvas width less 106.
  const QString longText = QString("many words ").repeated(60).trimmed();
  EXPECT_EQ(MeasureQuestionHeight(longText, 580),
            platform::ToInt(g.StringHeight(longText, 474)) + 16);
  // More than three lines proves that the long text really wraps, so the comparison above isn't
  // just between two single lines.
  EXPECT_GT(MeasureQuestionHeight(longText, 580), 3 * line + 16);
}

}  // namespace
