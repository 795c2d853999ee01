// No two pieces of a printed page or of the preview touch: each text run is taken as the outlines
// of its glyphs, in its font at the place it was drawn, and each fraction bar and line as the
// stroke it paints; no two different runs may share a region of ink wider and taller than a
// quarter of a point. Advance widths cannot show this fault: an italic letter's ink reaches past
// its advance, and a piece placed at a truncated width lies inside the digit before it. Checked
// over worksheets of generated sums of every type of the topics that raise indices, stack
// fractions or carry units of area and volume, under the options that change their texts, in
// both layouts, on the question pages, in the answer key and in the preview.

#include <QStringList>
#include <string>
#include <vector>

#include "render/Preview.h"
#include "render/SumLayout.h"
#include "support/Ink.h"
#include "test_print_fixture.h"

namespace print_test {
namespace {

std::vector<Sheet> Sheets() {
  std::vector<Sheet> s;
  const auto add = [&s](std::string name, int topic, std::vector<int> levels,
                        generators::SumOptions o = {}, int negative = 0) {
    o.PopupMenu1 = topic;
    for (int level : levels)
      s.push_back({name + "_Type" + std::to_string(level), topic, level, o, negative});
  };
  generators::SumOptions easy;
  easy.PopupMenu5 = 1;
  generators::SumOptions fractionsOnly;
  fractionsOnly.PopupMenu2 = 2;
  generators::SumOptions allWithFractions;
  allWithFractions.CheckBox4 = true;
  add("Integers", 1, {1, 2, 3});
  add("IntegersEasy", 1, {1, 2, 3}, easy);
  add("Expressions", 2, {1, 2, 3});
  add("ExpressionsEasy", 2, {1, 2, 3}, easy);
  add("Expansion", 3, {1, 2, 3, 4});
  add("Factors", 4, {1, 2, 3, 4, 6});
  add("Equations", 5, {1, 2, 3});
  add("EquationsAllWithFractions", 5, {3}, allWithFractions);
  add("Quadratics", 7, {1, 2, 3, 4});
  add("Indices", 8, {1, 2, 3});
  add("NegativeIndices", 8, {1, 2, 3}, {}, 1);
  add("Inequalities", 9, {1, 2, 3});
  add("InequalitiesFractionsOnly", 9, {3}, fractionsOnly);
  add("AlgebraicFractions", 10, {1, 2, 3});
  const char* rows[] = {"Advanced", "Average", "Easy", "Basic"};
  for (int row = 0; row <= 3; ++row) {
    generators::SumOptions o;
    o.PopupMenu4 = row;
    add(std::string("Fractions") + rows[row], 11, {1, 2, 3}, o);
  }
  add("Decimals", 12, {1, 2, 3, 4});
  add("SignificantFigures", 13, {1, 2, 3, 4});
  add("StandardForm", 14, {1, 2, 3, 4});
  add("StandardFormEasy", 14, {1, 2, 3, 4}, easy);
  for (int topic = 19; topic <= 31; ++topic)
    add("WordProblems" + std::to_string(topic), topic, {1, 2, 3});
  return s;
}

// The check itself: an italic f with a raised 9 one pixel past its advance, as indices were
// laid out, shares ink with it; placed where the layout now places it, the two stand apart.
TEST(InkCheck, FindsAnIndexOnAnItalicLettersOverhang) {
  platform::MeasureGraphics m;
  render::SetFont(m, QStringLiteral("Times"), 12, true);
  const int byAdvance = render::Px(100 + m.StringWidth(QStringLiteral("f")) + 1);
  const int clear = render::After(m, 100, QStringLiteral("f"), 1);
  EXPECT_GT(clear, byAdvance);
  const auto drawn = [](int indexX) {
    platform::RecordingGraphics g(612, 792);
    render::SetFont(g, QStringLiteral("Times"), 12, true);
    g.DrawString(QStringLiteral("f"), 100, 100);
    render::SetFont(g, QStringLiteral("Times"), 10);
    g.DrawString(QStringLiteral("9"), indexX, 97);
    return ink::Touching(ink::Of(g));
  };
  EXPECT_EQ(drawn(byAdvance).size(), 1);
  EXPECT_TRUE(drawn(clear).isEmpty()) << drawn(clear).join('\n').toStdString();
}

class InkApart : public PrintTest, public ::testing::WithParamInterface<Sheet> {};

TEST_P(InkApart, NoTwoPiecesTouchOnPaperOrInThePreview) {
  const Sheet& sheet = GetParam();
  MakeSheet(sheet, 120, 9300 + sheet.topic * 40 + sheet.level);
  ASSERT_GT(Module1::N, 0) << "no sum made";

  for (const bool answerSpaces : {true, false}) {
    SCOPED_TRACE(answerSpaces ? "answer spaces" : "compact");
    platform::RecordingGraphics paper(612, 792);
    render::PrintPages(paper, Job(612, 792, answerSpaces, true));
    const std::vector<ink::Run> runs = ink::Of(paper);
    EXPECT_GT(runs.size(), size_t(Module1::N)) << "the sums left no ink";
    const QStringList printed = ink::Touching(runs);
    EXPECT_TRUE(printed.isEmpty()) << printed.size() << " on paper, e.g.\n"
                                   << printed.mid(0, 6).join('\n').toStdString();

    render::PreviewInput in;
    in.answerSpaces = answerSpaces;
    in.canvasHeight = 100000;
    render::PreviewResult out;
    platform::RecordingGraphics screen(580, 100000);
    render::PaintPreview(screen, in, out);
    const QStringList shown = ink::Touching(ink::Of(screen));
    EXPECT_TRUE(shown.isEmpty()) << shown.size() << " in the preview, e.g.\n"
                                 << shown.mid(0, 6).join('\n').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, InkApart, ::testing::ValuesIn(Sheets()),
                         [](const ::testing::TestParamInfo<Sheet>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace print_test
