// The description pane: which description every topic, type and menu row shows, its texts as
// written, the places of its raised marks and stacked fractions measured by the program's own
// measuring, the system decimal separator in its numbers, and when it is painted again.

#include <QPainterPath>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "HelpFixture.h"

namespace {

constexpr int kPaneWidth = 305;

// A measuring surface in Helvetica of the size, as the pane measures.
struct Helvetica : platform::MeasureGraphics {
  explicit Helvetica(double size) {
    TextFont = "Helvetica";
    TextSize = size;
  }
};

// Helvetica 12 (or another size), as the pane measures.
double Width(const QString& text, double size = 12) { return Helvetica(size).StringWidth(text); }

int Up(double v) { return int(std::ceil(v)); }

// Where a text drawn from x ends, rounded up, or its ink if that reaches further.
int EndOf(const QString& text, double x, double size) {
  Helvetica g(size);
  return std::max(Up(x + g.StringWidth(text)), Up(x + g.InkRight(text)));
}

// Where a piece after a text drawn from x stands: past the text's end and a pixel past its ink.
int ClearOf(const QString& text, double x, double size) {
  Helvetica g(size);
  return std::max(Up(x + g.StringWidth(text)), Up(x + g.InkRight(text)) + 1);
}

// The strings drawn on one row: at baseline y in 12 points, and raised one to three pixels above
// it; left to right.
std::vector<platform::RecordingGraphics::Call> Row(const platform::RecordingGraphics& g, double y) {
  std::vector<platform::RecordingGraphics::Call> row;
  for (const auto& c : g.Strings())
    if ((c.y == y && c.size == 12) || (c.y < y && c.y >= y - 3)) row.push_back(c);
  std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  return row;
}

// A row as it reads, its raised pieces written "^2".
QString Reading(const platform::RecordingGraphics& g, double y) {
  QString text;
  for (const auto& c : Row(g, y)) text += (c.y < y ? "^" : "") + c.text;
  return text;
}

QStringList Wrapped(const QString& text) {
  platform::MeasureGraphics g;
  g.TextFont = "Helvetica";
  g.TextSize = 12;
  return g.WrapText(text, kPaneWidth);
}

// The lines drawn from x 0 at baseline y on, one text size (12) apart, as they read.
QStringList LinesFrom(const platform::RecordingGraphics& g, double y) {
  QStringList lines;
  for (;;) {
    const double row = y + 12 * lines.size();
    const auto starts = [row](const auto& c) { return c.x == 0 && c.y == row && c.size == 12; };
    const auto strings = g.Strings();
    if (std::none_of(strings.begin(), strings.end(), starts)) return lines;
    lines << Reading(g, row);
  }
}

const platform::RecordingGraphics::Call* At(const platform::RecordingGraphics& g,
                                            const QString& text, double y) {
  for (const auto& c : g.calls)
    if (c.op == "DrawString" && c.text == text && c.y == y) return &c;
  return nullptr;
}

}  // namespace

using HelpPaneTest = HelpTest;

// Through the selection copy as a teacher works it: every topic, every type button it shows and
// every row of the menu shown with it gives a description of its own with a paragraph drawn at
// (0, 20) in blue Helvetica 12 (140 in all).
TEST_F(HelpPaneTest, EveryTopicTypeAndMenuRowShowsItsOwnDescription) {
  QSet<QString> drawings;
  int keys = 0;
  ForEachDescription([&](const QString& key) {
    SCOPED_TRACE(key.toStdString());
    ++keys;
    const auto g = Paint();
    const auto* paragraph = [&]() -> const platform::RecordingGraphics::Call* {
      for (const auto& c : g->calls)
        if (c.op == "DrawString" && c.x == 0 && c.y == 20) return &c;
      return nullptr;
    }();
    ASSERT_NE(paragraph, nullptr);
    EXPECT_FALSE(paragraph->text.trimmed().isEmpty());
    EXPECT_EQ(paragraph->font, "Helvetica");
    EXPECT_EQ(paragraph->size, 12);
    EXPECT_EQ(paragraph->color, QColor(0, 0, 200));
    for (const auto& c : g->Strings()) EXPECT_LE(c.y, w->Canvas1->height());
    drawings.insert(g->Texts().join('|'));
  });
  EXPECT_EQ(keys, 140);
  EXPECT_EQ(drawings.size(), 140);
}

TEST_F(HelpPaneTest, ChosenDescriptionsReadExactlyAsWritten) {
  struct Row {
    const char* name;
    int topic, type;
    QComboBox* MainHelp::*menu;
    int menuRow;
    QString paragraph;
    std::vector<std::pair<QString, double>> further;  // texts drawn at x 0, baseline y
  };
  const std::vector<Row> rows = {
      {"integers, two terms",
       1,
       1,
       &MainHelp::PopupMenu5,
       1,
       "Limited to sums on addition and subtraction of integers with 2 terms, such as 12 + (-23), "
       "5 - 10, etc.",
       {}},
      {"integers, one blank between examples",
       1,
       2,
       &MainHelp::PopupMenu5,
       0,
       "Limited to sums on multiplication and division of integers with up to 3 terms, for "
       "example, 25 ÷ (-5), -30 ÷ 6 x 2, etc.",
       {}},
      {"factors, coefficient",
       4,
       1,
       nullptr,
       0,
       "Limited to sums in which the coefficient of x^2 is 1.",
       {{"For example, x^2 - 11x + 30.", 34}}},
      {"fractions, basic",
       11,
       2,
       &MainHelp::PopupMenu4,
       3,
       "The sums provided will be fractions to be reduced to their lowest terms.",
       {}},
      {"whole numbers, easy",
       15,
       2,
       &MainHelp::PopupMenu5,
       1,
       "Multiplication and division of whole numbers.",
       {{"For example, 323 x 6; 125 x 23; etc.", 40},
        {"For example, 1488 ÷ 6; 576 ÷ 12; etc.", 56}}},
      {"whole numbers, average",
       15,
       2,
       &MainHelp::PopupMenu5,
       0,
       "Multiplication and division of whole numbers.",
       {{"For example, 1125 x 12; 423 x 236; etc.", 40},
        {"For example, 5172 ÷ 6; 9036 ÷ 18; etc.", 56}}},
      {"polygons, degrees",
       18,
       3,
       nullptr,
       0,
       "Find the number of sides of a polygon...",
       {{"e.g., if each exterior angle is 45°", 40}}},
      {"cuboids, challenging",
       24,
       2,
       nullptr,
       0,
       "A wide range of word problems for finding the volumes of cubes and cuboids when given the "
       "dimensions, and more challenging sums for finding an unknown length when given the volume.",
       {}},
      {"pyramids, easy note",
       27,
       1,
       &MainHelp::PopupMenu5,
       1,
       "Word problems for finding the surface areas of pyramids. Also finding an unknown height "
       "when given the surface area.",
       {{"[No knowledge of Pythagoras' Theorem is required.]", 76}}},
      {"cones, average note",
       28,
       3,
       &MainHelp::PopupMenu5,
       0,
       "Word problems for finding both the surface areas and volumes of cones. Includes "
       "calculation of an unknown height or slant height or radius or diameter of the base.",
       {{"[Includes problems that require prior knowledge of Pythagoras' Theorem.]", 76}}},
      {"trigonometry, sine",
       31,
       3,
       &MainHelp::TrigoPopup,
       2,
       "Word problems to be solved using the sine ratio. Previous knowledge of properties of "
       "rectangles, isosceles triangles, rhombuses, etc. may be needed.",
       {{"[Electronic calculators or Mathematical tables are required.]", 80}}},
      {"trigonometry, easy note",
       31,
       1,
       &MainHelp::TrigoPopup,
       0,
       "Word problems for finding the tangent, sine or cosine ratio of a right-angled triangle "
       "with given sides. Also sums for finding an unknown angle of a right-angled triangle with "
       "two given sides, using the tangent, sine or cosine ratio.",
       {{"[Electronic calculators or Mathematical tables may be required.]", 96}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ChooseType(r.topic, r.type);
    if (r.menu) (w->*r.menu)->setCurrentIndex(r.menuRow);
    const auto g = Paint();
    EXPECT_EQ(LinesFrom(*g, 20), Wrapped(r.paragraph));
    for (const auto& [text, y] : r.further) {
      const QStringList lines = LinesFrom(*g, y);
      EXPECT_EQ(lines.join(' '), Wrapped(text).join(' ')) << text.toStdString();
    }
  }
}

TEST_F(HelpPaneTest, BlankUntilATypeIsChosenButForTheFormatNotes) {
  EXPECT_TRUE(Paint()->Strings().empty());  // "Click To Select A Topic"
  for (int topic = 1; topic <= 31; ++topic) {
    SCOPED_TRACE(topic);
    ChooseType(topic, topic == 11 ? 2 : 1);
    Choose(0);
    Choose(topic);  // choosing a topic forgets the type
    const auto g = Paint();
    if (topic == 13 || topic == 14) {
      const QString note = topic == 13 ? "Click on the relevant buttons to change in the main "
                                         "window the thousands separator and format, if necessary."
                                       : "Click on the relevant buttons to change the thousands "
                                         "separator and format, if necessary.";
      EXPECT_EQ(LinesFrom(*g, 102), Wrapped(note));
      EXPECT_EQ(LinesFrom(*g, 102).size(), g->Strings().size());
    } else {
      EXPECT_TRUE(g->Strings().empty());
    }
  }
  // A type the topic does not offer draws nothing either (the note alone for topic 13).
  Choose(1);
  w->LevelGuide = 5;
  EXPECT_TRUE(Paint()->Strings().empty());
  Choose(13);
  w->LevelGuide = 5;
  EXPECT_EQ(Paint()->Strings().size(), LinesFrom(*Paint(), 102).size());
}

TEST_F(HelpPaneTest, AdvancedFractionsAddTheirNoteOnceATypeIsChosen) {
  const QString note =
      "Note: Previous knowledge of positive and negative integers is required for Advanced "
      "Level sums.";
  Choose(11);
  w->PopupMenu4->setCurrentIndex(0);
  EXPECT_TRUE(Paint()->Strings().empty());
  ClickType(3);
  const auto g = Paint();
  EXPECT_EQ(LinesFrom(*g, 20), Wrapped("Includes sums on multiplication and division of fractions "
                                       "and mixed numbers, including negative fractions."));
  const auto notes = g->StringsContaining("Note: Previous");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].y, 98);
  EXPECT_EQ(notes[0].size, 10);
  EXPECT_TRUE(note.startsWith(notes[0].text));
  for (int level : {1, 2, 3}) {
    w->PopupMenu4->setCurrentIndex(level);
    EXPECT_TRUE(Paint()->StringsContaining("Note:").empty()) << level;
  }
}

// A raised mark stands a pixel clear of the ink of the text it is raised from, in 10 points, two
// pixels up (three in the Average example of topic 2); the text after it goes on from where the
// mark ends, with its own single blank, so that the words read as they would without the mark.
// Wrapped lines stand 12 apart, so the mark of the third line is 2 above 44; the paragraph breaks
// where it did when it kept blanks for its mark.
TEST_F(HelpPaneTest, RaisedMarksStandClearOfTheirTextAndTheWordsGoOnAfterThem) {
  const struct {
    int topic, type;
    double y;
    QStringList lines;  // from baseline y on
    double rise = 2;
  } rows[] = {
      {4, 1, 20, {"Limited to sums in which the coefficient of x^2 is 1."}},
      {4, 1, 34, {"For example, x^2 - 11x + 30."}},
      {7,
       2,
       20,
       {"Limited to equations in which the coefficient of x^2 is 1, 2",
        "or 3. (Solution by factorisation or formula.)"}},
      {3,
       3,
       20,
       {"Miscellaneous examples involving all types of sums on",
        "algebraic expansion, including those of the type", "(x + 5)(x^2 - 3x + 6)."}},
      {3, 1, 20, {"Limited to sums of the type (x + 2)(x - 5) and (x + 3)^2."}},
      {8, 1, 46, {"For example, 8y^2 x 5y^5 ÷ 2y^3."}},
      {8, 3, 46, {"For example, 8(2c^3d^5)^2 ÷ 2(cd)^4."}},
      {2, 2, 46, {"-42bc^3 ÷ (-6c) x 3b, etc."}, 3},  // the Average level's line
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(
        QString("topic %1 type %2 line %3").arg(r.topic).arg(r.type).arg(r.y).toStdString());
    ChooseType(r.topic, r.type);
    const auto g = Paint();
    EXPECT_EQ(LinesFrom(*g, r.y), r.lines);
    for (int k = 0; k < r.lines.size(); ++k) {
      const auto row = Row(*g, r.y + 12 * k);
      for (size_t i = 1; i < row.size(); ++i) {
        const auto& before = row[i - 1];
        const auto& c = row[i];
        if (c.y < before.y) {  // a mark after its text
          EXPECT_EQ(c.y, r.y + 12 * k - r.rise) << c.text.toStdString();
          EXPECT_EQ(c.size, 10);
          EXPECT_EQ(c.x, ClearOf(before.text, before.x, 12))
              << (before.text + "^" + c.text).toStdString();
        } else {  // the words after a mark
          EXPECT_EQ(c.x, EndOf(before.text, before.x, 10))
              << (before.text + "^" + c.text).toStdString();
        }
      }
    }
  }
}

// Stacked fractions: a bar under each numerator as wide as its advance, where the numerator's
// underline would stand, or lower, on the first whole pixel below the ink of a numerator whose
// brackets or descenders reach further; the bars of one row at one height, and each denominator
// moved down with its bar. A sign or a fraction placed after a measured text stands clear of it.
TEST_F(HelpPaneTest, StackedFractionsAndSignsOfEquationsAndInequalities) {
  struct Fraction {
    QString numerator;
    double y;
    QString denominator;
    double belowY;  // as written, before the bar moves it
  };
  const struct {
    int topic, type;
    std::vector<Fraction> fractions;
    bool dropped;  // whether the bars of the lower row stand below the underline's place
  } descriptions[] = {
      {10,
       1,
       {{"  2  ", 48, "5m", 60},
        {"  1  ", 48, "6m", 60},
        {"8d + 11", 80, "4", 92},
        {"d + 12", 80, "11", 92}},
       false},
      {10,
       2,
       {{"6s", 48, "11", 60},
        {" 8u ", 48, "9st", 60},
        {"10gh – 3h", 80, "36g + 40", 92},
        {"    9h    ", 80, "9g + 10", 92}},
       true},
      {9, 3, {{"(2x + 71)", 102, "11", 112}, {"(x + 55)", 102, "12", 112}}, true},
  };
  for (const auto& d : descriptions) {
    SCOPED_TRACE(QString("topic %1 type %2").arg(d.topic).arg(d.type).toStdString());
    ChooseType(d.topic, d.type);
    const auto g = Paint();
    Helvetica m(10);
    std::map<double, double> barTop;  // by the numerators' baseline
    for (const Fraction& f : d.fractions) {
      QPainterPath ink;
      ink.addText(0, f.y, m.CurrentFont(), f.numerator);
      const double top =
          std::max(m.UnderlineBar(0, f.y, 1).top(), std::floor(ink.boundingRect().bottom()) + 1);
      barTop[f.y] = std::max(barTop[f.y], top);
    }
    EXPECT_EQ(barTop.rbegin()->second > m.UnderlineBar(0, barTop.rbegin()->first, 1).top(),
              d.dropped);
    const auto bars = g->Ops("FillRect");
    for (const Fraction& f : d.fractions) {
      SCOPED_TRACE(f.numerator.toStdString());
      const auto* numerator = At(*g, f.numerator, f.y);
      ASSERT_NE(numerator, nullptr);
      EXPECT_FALSE(numerator->underline);
      EXPECT_EQ(numerator->size, 10);
      const auto bar = std::find_if(bars.begin(), bars.end(), [&](const auto& c) {
        return c.x == numerator->x && c.y > f.y && c.y < f.y + 6;
      });
      ASSERT_NE(bar, bars.end());
      EXPECT_EQ(bar->w, Width(f.numerator, 10));
      EXPECT_EQ(bar->h, m.UnderlineBar(0, f.y, 1).height());
      EXPECT_EQ(bar->y, barTop[f.y]);
      EXPECT_EQ(bar->color, QColor(0, 0, 200));
      const double drop = barTop[f.y] - m.UnderlineBar(0, f.y, 1).top();
      const auto* denominator = At(*g, f.denominator, f.belowY + drop);
      ASSERT_NE(denominator, nullptr);
      EXPECT_EQ(denominator->size, 10);
    }
  }

  ChooseType(10, 1);
  auto g = Paint();
  EXPECT_EQ(g->Find("–")->x, 50);  // the sign between two fractions keeps its place
  EXPECT_EQ(g->Find("–")->y, 84);

  ChooseType(9, 3);
  g = Paint();
  const int r = ClearOf("(2x + 71)  ", 0, 10);
  const auto* sign = At(*g, "<", 106);
  const auto* bar = At(*g, "–", 110);
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(sign->x, 10 + r);
  EXPECT_EQ(bar->x, 10 + r);
  EXPECT_EQ(sign->size, 12);
  const auto* mixed = At(*g, "1", 59);  // the fraction after "3" of "  (x - 2) < 3"
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->x, 10 + ClearOf("  (x - 2) < 3", 0, 12));
  EXPECT_EQ(mixed->size, 9);
  const auto* closing = g->Find("Sums: With fractions, no fractions or fractions only.");
  ASSERT_NE(closing, nullptr);
  EXPECT_FALSE(closing->underline);
}

TEST_F(HelpPaneTest, DecimalNumbersUseTheSystemSeparator) {
  Module1::DecPt = ",";
  ChooseType(5, 3);
  EXPECT_NE(Paint()->Find("1,5x + 4,9 = 46,3"), nullptr);
  ChooseType(6, 2);
  EXPECT_NE(Paint()->Find("-0,9x + 5y = 54,2"), nullptr);
  ChooseType(13, 2);
  EXPECT_TRUE(LinesFrom(*Paint(), 20).join(' ').endsWith("0,12345."));

  // The powers of ten, in 12 points three pixels up, are placed by measuring the text with the
  // comma in it.
  ChooseType(14, 3);
  w->PopupMenu5->setCurrentIndex(1);
  const auto g = Paint();
  EXPECT_EQ(Reading(*g, 60), "For example, 1,23 x 10^3 + 2,51 x 10^3");
  const auto* first = At(*g, "3", 57);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, ClearOf("For example, 1,23 x 10", 0, 12));
  EXPECT_EQ(first->size, 12);

  Module1::DecPt = ".";
  EXPECT_EQ(Reading(*Paint(), 60), "For example, 1.23 x 10^3 + 2.51 x 10^3");
}

// Two paints of one choice draw the same; a paint starts from the base state whatever the last
// one left (size 10 after the fractions of topic 10) and never leaves underlining on.
TEST_F(HelpPaneTest, EachPaintStartsAfresh) {
  ChooseType(10, 2);
  platform::RecordingGraphics g(kPaneWidth, 135);
  w->Canvas1_Paint(g);
  EXPECT_EQ(g.TextSize, 10);
  const QStringList first = g.Texts();
  g.Clear();
  w->Canvas1_Paint(g);
  EXPECT_EQ(g.Texts(), first);
  EXPECT_EQ(g.Strings().front().size, 12);

  for (int topic : {5, 9, 10}) {
    ChooseType(topic, topic == 10 ? 2 : 3);
    w->Canvas1_Paint(g);
    EXPECT_FALSE(g.Underline) << topic;
  }
}

// What asks for a repaint: a topic, a type, the level and ratio menus (the Fractions level menu
// only while shown); not the boxes.
TEST_F(HelpPaneTest, ChangesOfWhatIsExplainedRepaintThePane) {
  w->TabPanel1->setCurrentIndex(1);
  w->Show();
  QApplication::processEvents();
  int paints = 0;
  auto paint = w->Canvas1->onPaint;
  w->Canvas1->onPaint = [&](platform::Graphics& g) {
    ++paints;
    paint(g);
  };
  auto repainted = [&](const std::function<void()>& change) {
    QApplication::processEvents();
    paints = 0;
    change();
    QApplication::processEvents();
    return paints > 0;
  };
  EXPECT_TRUE(repainted([&] { Choose(1); }));
  EXPECT_TRUE(repainted([&] { ClickType(2); }));
  EXPECT_TRUE(repainted([&] { w->PopupMenu5->setCurrentIndex(1); }));
  EXPECT_TRUE(repainted([&] { ChooseType(31, 1); }));
  EXPECT_TRUE(repainted([&] { w->TrigoPopup->setCurrentIndex(3); }));
  EXPECT_FALSE(repainted([&] { w->PopupMenu4->setCurrentIndex(3); }));  // hidden
  EXPECT_TRUE(repainted([&] { Choose(11); }));
  EXPECT_TRUE(repainted([&] { w->PopupMenu4->setCurrentIndex(2); }));
  EXPECT_TRUE(repainted([&] { ChooseType(4, 5); }));
  EXPECT_EQ(w->LevelGuide, 5);
  EXPECT_FALSE(repainted([&] { Enter(w->RadioButton2), Leave(w->RadioButton2); }));
}
