// No two pieces of a help description touch, as a reader sees them: each text the pane draws is
// taken as the outlines of its glyphs and each fraction bar as the bar it paints, over every
// description the pane can show (every topic, type and menu row, with the shared lines drawn
// with it), with "." and "," as the decimal separator. No two pieces may share ink; pieces side
// by side on one row (a raised index and the text it follows, a fraction and the text beside it)
// must stand at least a pixel apart. A numerator and its denominator, or a line and the next,
// are on different rows and need only not touch.

#include <vector>

#include "HelpFixture.h"
#include "help/HelpText.h"
#include "support/Ink.h"

namespace {

// On one row: sharing at least a third of the shorter one's height. A raised index and the text
// it is raised from are; a numerator, its bar and its denominator, or a line and the next, are
// not.
bool OnOneRow(const ink::Run& a, const ink::Run& b) {
  const double shared =
      std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
  return shared >= std::min(a.box.height(), b.box.height()) / 3;
}

// What touches in one paint of the pane: pairs that share ink anywhere, and pairs on one row that
// stand closer than a pixel.
QStringList Faults(const platform::RecordingGraphics& rec) {
  const std::vector<ink::Run> runs = ink::Of(rec, true);
  QStringList faults = ink::Touching(runs);
  for (size_t a = 0; a < runs.size(); ++a)
    for (size_t b = a + 1; b < runs.size(); ++b)
      if (OnOneRow(runs[a], runs[b]) && ink::Touching({runs[a], runs[b]}).isEmpty())
        faults << ink::Touching({runs[a], runs[b]}, 1);
  return faults;
}

using HelpInk = HelpTest;

// The check itself: the raised 3 of "-42bc³" placed where "-42bc" advances to, truncated, as the
// pane placed its indices, stands within a pixel of the c's ink, and placed where the pane now
// places it, clear of it; a bar drawn as the underline of "(x)" runs through its brackets, which
// the ink of the underlined text as one run cannot show.
TEST(HelpInkCheck, FindsAnIndexAgainstItsLetterAndABarThroughItsNumerator) {
  platform::MeasureGraphics m;
  m.TextFont = "Helvetica";
  m.TextSize = 12;
  const auto indexAt = [](int x) {
    platform::RecordingGraphics g(305, 135);
    g.TextFont = "Helvetica";
    g.TextSize = 12;
    g.DrawString("-42bc", 0, 46);
    g.TextSize = 10;
    g.DrawString("3", x, 43);
    return Faults(g);
  };
  EXPECT_EQ(indexAt(platform::ToInt(m.StringWidth("-42bc"))).size(), 1);
  EXPECT_EQ(indexAt(help::PlaceAfter(m, 0, "-42bc")), QStringList());

  platform::RecordingGraphics g(305, 135);
  g.TextFont = "Helvetica";
  g.TextSize = 10;
  g.Underline = true;
  g.DrawString("(x)", 0, 60);
  EXPECT_EQ(ink::Touching(ink::Of(g)), QStringList());
  EXPECT_EQ(Faults(g).size(), 1) << Faults(g).join('\n').toStdString();
}

TEST_F(HelpInk, NoTwoPiecesOfADescriptionTouch) {
  for (const char* point : {".", ","}) {
    Module1::DecPt = point;
    int descriptions = 0;
    ForEachDescription([&](const QString& key) {
      ++descriptions;
      const QStringList faults = Faults(*Paint());
      EXPECT_TRUE(faults.isEmpty()) << key.toStdString() << " with \"" << point << "\":\n"
                                    << faults.join('\n').toStdString();
    });
    EXPECT_EQ(descriptions, 140);
  }
}

}  // namespace
