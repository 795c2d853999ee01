// Sums of these topics as the teacher sees them: drawn in the preview with their stacked
// fractions over the blanks the question leaves, in the answer key, on a printed page, and saved
// and reopened unchanged.

#include <optional>

#include "EquationTest.h"
#include "generators/SumOptions.h"
#include "generators/equations/Equations.h"
#include "model/Document.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"
#include "render/PrintSum.h"
#include "render/SumLayout.h"

namespace {

using namespace equations_test;
using Call = platform::RecordingGraphics::Call;

// The Challenging "All With Fractions" equation 1/3 x + 2/5 = x - 6 4/15, made by the driver.
void MakeMixedNumberSum() {
  PrepareSlot(1, 5);
  Module1::Level = 3;
  generators::Options().CheckBox4 = true;
  const Script draws = LevelThree(10, kWhole, 2, 2, 1, 1, 1, 1)
                           .Then(Seed(1, 3))
                           .Unit(0.1)
                           .Mag(2, 4, 1)
                           .Unit(0.5)
                           .Neg(false)
                           .Unit(0.5);
  platform::ScriptedRandom script(draws.Draws());
  platform::ScopedRandomSource scope(&script);
  generators::GetSums5();
  ASSERT_EQ(Module1::Q1[1], "1/3 x + 2/5 = x – 6 4/15");
  ASSERT_EQ(Module1::V1[1], "1");
}

// The drawn string with this text, in this size, underlined or not.
const Call* Drawn(const platform::RecordingGraphics& g, const QString& text, double size,
                  bool underline) {
  for (const Call& c : g.calls)
    if (c.op == "DrawString" && c.text == text && c.size == size && c.underline == underline)
      return &c;
  return nullptr;
}

TEST_F(EquationTest, StackedFractionsStandInTheGapsOfThePreviewedQuestion) {
  MakeMixedNumberSum();
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const QString q = "  x +    = x – 6";
  const Call* text = Drawn(g, q, 12, false);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x, 126);
  const auto numerator = [&](const QString& t) { return Drawn(g, t, 9, true); };
  const auto denominator = [&](const QString& t) { return Drawn(g, t, 9, false); };
  ASSERT_TRUE(numerator("1") && denominator("3") && numerator("2") && denominator("5") &&
              numerator(" 4 ") && denominator("15"));
  // The coefficient's fraction over the two leading blanks, the constant fraction over the three
  // blanks after "+", the fraction part after the whole part 6.
  EXPECT_EQ(numerator("1")->x, 126);
  EXPECT_EQ(denominator("3")->x, 126);
  EXPECT_LE(numerator("1")->x + TimesPx("1", 9), 126 + TimesPx("  ", 12));
  const double second = numerator("2")->x;
  EXPECT_EQ(denominator("5")->x, second);
  EXPECT_GE(second, 126 + TimesPx("  x + ", 12));
  EXPECT_LE(second + TimesPx("2", 9), 126 + TimesPx("  x +    ", 12));
  EXPECT_EQ(numerator(" 4 ")->x, 126 + TimesPx(q, 12, false, 1));
  EXPECT_EQ(denominator("15")->x, numerator(" 4 ")->x);
  // The bar runs under the padding blanks, across the two-digit denominator.
  EXPECT_GE(numerator(" 4 ")->w, TimesPx("15", 9));
  EXPECT_EQ(numerator("1")->y, 10);
  EXPECT_EQ(denominator("3")->y, 20);
}

TEST_F(EquationTest, TheAnswerKeyAndThePrintoutShowTheSum) {
  MakeMixedNumberSum();
  platform::RecordingGraphics key;
  render::DrawAnswer(key, 1, 0, 100, true);
  EXPECT_NE(key.FindContaining("x = 10"), nullptr);

  platform::RecordingGraphics page(595, 842);
  page.TextFont = "Times";  // a question page is printed from Times 12 plain
  page.TextSize = 12;
  int y = 200;
  render::PrintSum(page, 1, 0, y, 595);
  const Call* text = page.Find("  x +    = x – 6");
  ASSERT_NE(text, nullptr);
  // The printout places the later fractions where their anchor texts end, rounded up, so that
  // the bar of "6 4/15" stands clear of the 6.
  const Call* second = Drawn(page, "2", 8, true);
  const Call* third = Drawn(page, " 4 ", 8, true);
  ASSERT_TRUE(second && third);
  const auto end = [](const QString& anchor) {
    platform::MeasureGraphics m;
    render::SetTimes12(m);
    return render::TextEnd(m, anchor);
  };
  EXPECT_EQ(second->x, 126 + end(Module1::dp1str[1]));
  EXPECT_EQ(third->x, 126 + end(Module1::dp2str[1]));
  EXPECT_GT(third->x, 126 + TimesPx(Module1::dp2str[1], 12));
}

TEST_F(EquationTest, AnInequalityIsPreviewedAndAnsweredWithItsSigns) {
  PrepareSlot(1, 9);
  Module1::Level = 3;
  generators::Options().PopupMenu2 = 1;
  const Script draws =
      Script().Range(1, 4, 1).Then(LevelThree(10, kLess07, 3, 4, 2, 5, -3, 7)).Unit(0.3).Unit(0.5);
  platform::ScriptedRandom script(draws.Draws());
  platform::ScopedRandomSource scope(&script);
  generators::GetSums9();
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  EXPECT_NE(g.Find("3(2x + 5) + 4(7 – 3x) < –12.8"), nullptr);
  EXPECT_NE(g.Find("Solve "), nullptr);
  platform::RecordingGraphics key;
  render::DrawAnswer(key, 1, 0, 100, true);
  EXPECT_NE(key.FindContaining("x > 9.3"), nullptr);
}

TEST_F(EquationTest, AWorksheetOfBothTopicsSavesAndReopensUnchanged) {
  ClearWorksheet();
  platform::SeedRandom(430);
  for (int n = 1; n <= 60; ++n) {
    const int topic = n % 2 ? 5 : 9;
    PrepareSlot(n, topic);
    Module1::Level = 1 + n % 3;
    generators::Options().PopupMenu2 = 0;
    topic == 5 ? generators::GetSums5() : generators::GetSums9();
    ASSERT_EQ(generators::LastSumResult(), generators::SumResult::Made);
  }
  const QByteArray saved = Module1::EncodeDocument();
  const QString q = Module1::Q[7], cf1 = Module1::Cf1[7], sd2 = Module1::sd2[8];
  const int dist2 = Module1::dist2[7];
  const Module1::DocumentReadResult read = Module1::DecodeDocument(saved);
  ASSERT_EQ(read.status, Module1::DocumentStatus::Ok);
  Module1::ClearAllSums();
  Module1::ApplyDocumentSums(read.contents);
  EXPECT_EQ(Module1::EncodeDocument(), saved);
  EXPECT_EQ(Module1::Q[7], q);
  EXPECT_EQ(Module1::Cf1[7], cf1);
  EXPECT_EQ(Module1::dist2[7], dist2);
  EXPECT_EQ(Module1::sd2[8], sd2);
}

}  // namespace
