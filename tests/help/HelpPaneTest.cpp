// The description pane: which description every topic, type and menu row shows, its texts as
// written, the places of its raised marks and stacked fractions measured by the program's own
// measuring, the system decimal separator in its numbers, and when it is painted again.

#include <QSet>
#include <vector>

#include "HelpFixture.h"

namespace {

constexpr int kPaneWidth = 305;

// Helvetica 12 (or another size), as the pane measures.
double Width(const QString& text, double size = 12) {
  platform::MeasureGraphics g;
  g.TextFont = "Helvetica";
  g.TextSize = size;
  return g.StringWidth(text);
}

QStringList Wrapped(const QString& text) {
  platform::MeasureGraphics g;
  g.TextFont = "Helvetica";
  g.TextSize = 12;
  return g.WrapText(text, kPaneWidth);
}

// The lines drawn at x 0 from baseline y on, one text size (12) apart, in drawing order.
QStringList LinesFrom(const platform::RecordingGraphics& g, double y) {
  QStringList lines;
  for (const auto& c : g.Strings())
    if (c.x == 0 && c.y == y + 12 * lines.size() && c.size == 12) lines << c.text;
  return lines;
}

const platform::RecordingGraphics::Call* At(const platform::RecordingGraphics& g,
                                            const QString& text, double y) {
  for (const auto& c : g.calls)
    if (c.op == "DrawString" && c.text == text && c.y == y) return &c;
  return nullptr;
}

}  // namespace

class HelpPaneTest : public HelpTest {
 protected:
  // Every row of every option menu the teacher can see now, with the pane painted for each.
  void ForEachVisibleMenuRow(const std::function<void(const QString&)>& paint) {
    QComboBox* menus[] = {w->PopupMenu5, w->PopupMenu4, w->TrigoPopup};
    for (QComboBox* m : menus) {
      if (m->isHidden()) continue;
      for (int row = 0; row < m->count(); ++row) {
        m->setCurrentIndex(row);
        paint(m->currentText());
      }
      return;
    }
    paint("");
  }
};

// Through the selection copy as a teacher works it: every topic, every type button it shows and
// every row of the menu shown with it gives a description of its own with a paragraph drawn at
// (0, 20) in blue Helvetica 12 (140 in all).
TEST_F(HelpPaneTest, EveryTopicTypeAndMenuRowShowsItsOwnDescription) {
  QSet<QString> drawings;
  int keys = 0;
  for (int topic = 1; topic <= 31; ++topic) {
    Choose(topic);
    for (int k = 1; k <= 5; ++k) {
      if (Type(k)->isHidden()) continue;
      ClickType(k);
      ForEachVisibleMenuRow([&](const QString& row) {
        SCOPED_TRACE(QString("topic %1 type %2 %3").arg(topic).arg(k).arg(row).toStdString());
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
    }
  }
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
       "Limited to sums in which the coefficient of x   is 1.",
       {{"For example, x   - 11x + 30.", 34}}},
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

// Raised marks stand where the text before them ends, measured in 12 points before the size
// drops to 10; wrapped lines stand 12 apart, so the mark of the third line is 2 above it.
TEST_F(HelpPaneTest, RaisedMarksStandWhereTheirTextEnds) {
  ChooseType(4, 1);
  auto g = Paint();
  std::vector<platform::RecordingGraphics::Call> twos;
  for (const auto& c : g->Strings())
    if (c.text == "2") twos.push_back(c);
  ASSERT_EQ(twos.size(), 2u);
  EXPECT_EQ(twos[0].x, platform::ToInt(Width("Limited to sums in which the coefficient of x")));
  EXPECT_EQ(twos[0].y, 18);
  EXPECT_EQ(twos[1].x, platform::ToInt(Width("For example, x")));
  EXPECT_EQ(twos[1].y, 32);
  EXPECT_EQ(twos[1].size, 10);

  ChooseType(7, 1);  // the paragraph's square one pixel right of its words
  g = Paint();
  EXPECT_EQ(g->Find("2")->x,
            1 + platform::ToInt(Width("Limited to equations in which the coefficient of x")));

  ChooseType(3, 3);
  g = Paint();
  ASSERT_EQ(LinesFrom(*g, 20).size(), 3);
  EXPECT_EQ(LinesFrom(*g, 20)[2], "(x + 5)(x  - 3x + 6).");
  EXPECT_EQ(g->Find("2")->y, 44 - 2);
  EXPECT_EQ(g->Find("2")->x, platform::ToInt(Width("(x + 5)(x")));

  ChooseType(8, 3);  // four indices on one line
  g = Paint();
  const QString line = "For example, 8(2c  d  )  ÷ 2(cd)  .";
  ASSERT_NE(At(*g, line, 46), nullptr);
  const QString before[] = {"For example, 8(2c", "For example, 8(2c  d", "For example, 8(2c  d  )",
                            "For example, 8(2c  d  )  ÷ 2(cd)"};
  const char* indices[] = {"3", "5", "2", "4"};
  int i = 0;
  for (const auto& c : g->Strings()) {
    if (c.y != 44) continue;
    ASSERT_LT(i, 4);
    ASSERT_TRUE(line.startsWith(before[i]));
    EXPECT_EQ(c.text, indices[i]);
    EXPECT_EQ(c.x, platform::ToInt(Width(before[i])));
    ++i;
  }
  EXPECT_EQ(i, 4);
}

// Stacked fractions: numerators underlined (the bar), denominators not, the sign between them
// placed by a width measured in the fractions' size.
TEST_F(HelpPaneTest, StackedFractionsAndSignsOfEquationsAndInequalities) {
  ChooseType(10, 1);
  auto g = Paint();
  for (const char* numerator : {"  2  ", "  1  ", "8d + 11", "d + 12"}) {
    const auto* c = g->Find(numerator);
    ASSERT_NE(c, nullptr) << numerator;
    EXPECT_TRUE(c->underline);
    EXPECT_EQ(c->size, 10);
  }
  for (const char* other : {"5m", "6m", "4", "11", "+", "–"}) {
    ASSERT_NE(g->Find(other), nullptr) << other;
    EXPECT_FALSE(g->Find(other)->underline) << other;
  }
  EXPECT_EQ(g->Find("–")->x, 50);
  EXPECT_EQ(g->Find("–")->y, 84);

  ChooseType(9, 3);
  g = Paint();
  const int r = platform::ToInt(Width("(2x + 71)  ", 10));
  const auto* sign = At(*g, "<", 106);
  const auto* bar = At(*g, "–", 110);
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(sign->x, 10 + r);
  EXPECT_EQ(bar->x, 10 + r);
  EXPECT_EQ(sign->size, 12);
  const auto* mixed = At(*g, "1", 59);  // the fraction after "3" of "  (x - 2) < 3"
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->x, 10 + platform::ToInt(Width("  (x - 2) < 3")));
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

  // The powers of ten are placed by measuring the line with the comma in it.
  ChooseType(14, 3);
  w->PopupMenu5->setCurrentIndex(1);
  const auto g = Paint();
  const QString line = "For example, 1,23 x 10   + 2,51 x 10";
  ASSERT_NE(At(*g, line, 60), nullptr);
  const auto* first = At(*g, "3", 57);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, platform::ToInt(Width("For example, 1,23 x 10")));
  EXPECT_EQ(first->size, 12);
  EXPECT_EQ(g->Strings().back().x, platform::ToInt(Width(line)));

  Module1::DecPt = ".";
  EXPECT_NE(Paint()->Find("For example, 1.23 x 10   + 2.51 x 10"), nullptr);
}

// Two paints of one choice draw the same; a paint starts from the base state whatever the last
// one left (size 10 after the squares of topic 7) and never leaves underlining on.
TEST_F(HelpPaneTest, EachPaintStartsAfresh) {
  ChooseType(7, 2);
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
