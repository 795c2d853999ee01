// The help window itself: its tabs, its controls in their places, its instruction texts, and the
// illustrations that do nothing.

#include <QAction>
#include <QKeyEvent>
#include <QRect>
#include <QTest>
#include <vector>

#include "HelpFixture.h"
#include "help/HelpInstructions.h"
#include "help/InstructionLabel.h"

namespace {

// The help window's state that a teacher could have changed, as text, to compare two moments.
QString SelectionState(const MainHelp* w) {
  // The fields are joined in a fixed order, so two snapshots are equal only if each recorded value
  // is equal. Check boxes, EditField3 and enabled states are not recorded, so a test that cares
  // about those must check them itself.
  QStringList s;
  s << QString::number(w->TabPanel1->currentIndex()) << QString::number(w->LevelGuide);
  for (QComboBox* m : {w->PopupMenu1, w->PopupMenu4, w->PopupMenu5, w->TrigoPopup})
    s << QString::number(m->currentIndex());
  // Each button adds its own 1 or 0, so with the second one chosen this part reads 0|1|0|0|0.
  for (QRadioButton* r :
       {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5})
    s << QString::number(r->isChecked());
  s << w->EditField1->text() << w->EditField2->text();
  return s.join('|');
}

}  // namespace

// ---- The window and its controls ----

TEST_F(HelpTest, IsAFixedSizeDocumentWindowWithFourTabs) {
  EXPECT_EQ(w->windowTitle(), "Riridezodavavi Help");
  EXPECT_EQ(w->size(), QSize(650, 500));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->isWindow());
  EXPECT_FALSE(w->isModal());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Fatal on a mismatch, because the loop below indexes the expected titles and the tabs by the
  // same four positions.
  ASSERT_EQ(w->TabPanel1->count(), 4);
  const QStringList tabs = {"Getting Started", "Generating a Worksheet", "Editing and Printing",
                            "Support"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->TabPanel1->tabText(i), tabs[i]);
  EXPECT_EQ(w->TabPanel1->currentIndex(), 0);
  EXPECT_EQ(w->PushButton1->text(), "Close");
}

// Every control exists under its name, on its tab, at its place in window coordinates.
TEST_F(HelpTest, ControlsStandOnTheirTabsAtTheirPlaces) {
  struct Place {
    const char* name;
    // Tabs count from 1 here while the tab widget counts pages from 0, hence the "tab - 1" in the
    // lookups.
    int tab;  // 0: on no tab
    QRect rect;
  };
  const std::vector<Place> places = {
      {"PushButton1", 0, {551, 466, 69, 20}},  {"TabPanel1", 0, {21, 10, 610, 450}},
      {"StaticText20", 1, {35, 50, 576, 400}}, {"CheckBox7", 1, {396, 179, 20, 20}},
      {"StaticText6", 1, {417, 203, 166, 20}}, {"PopupMenu1", 2, {46, 73, 220, 20}},
      {"RadioButton1", 2, {64, 124, 18, 18}},  {"RadioButton5", 2, {64, 220, 18, 18}},
      {"StaticText32", 2, {93, 222, 190, 15}}, {"CheckBox5", 2, {181, 190, 18, 18}},
      {"StaticText17", 2, {81, 225, 130, 22}}, {"Canvas1", 2, {304, 105, 305, 135}},
      {"PopupMenu4", 2, {161, 120, 90, 20}},   {"TrigoType", 2, {32, 213, 112, 20}},
      {"AddButton", 2, {459, 325, 120, 20}},   {"EditField1", 3, {294, 179, 54, 22}},
      {"EditField3", 3, {294, 284, 54, 22}},   {"PrintButton", 3, {453, 387, 120, 20}},
      {"StaticText12", 4, {36, 50, 513, 363}},
  };
  // The full list of names; only the selection above also has its position checked. A control
  // added to or removed from this list needs the count below changed with it.
  const QStringList all = {
      "PushButton1",  "TabPanel1",    "StaticText11", "PopupMenu1",   "StaticText5",
      "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton1", "StaticText2",
      "StaticText3",  "StaticText4",  "CheckBox1",    "CheckBox2",    "CheckBox3",
      "CheckBox4",    "StaticText13", "StaticText14", "StaticText15", "StaticText17",
      "StaticText16", "CheckBox5",    "StaticText18", "PopupMenu2",   "StaticText1",
      "AddButton",    "Canvas1",      "StaticText19", "PopupMenu4",   "PopupMenu5",
      "StaticText23", "RadioButton5", "StaticText32", "TrigoPopup",   "StaticText20",
      "CheckBox6",    "StaticText6",  "StaticText8",  "CheckBox7",    "StaticText12",
      "StaticText7",  "EditField1",   "StaticText28", "StaticText25", "EditField2",
      "EditField3",   "StaticText26", "StaticText27", "EditButton",   "PrintButton",
      "TrigoType"};
  ASSERT_EQ(all.size(), 51);
  for (const QString& name : all)
    EXPECT_EQ(w->findChildren<QWidget*>(name).size(), 1) << name.toStdString();

  // The window is shown and pending events are run first, so that outstanding layout work is done
  // before positions are read.
  w->Show();
  QApplication::processEvents();
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    auto* c = w->findChild<QWidget*>(p.name);
    ASSERT_NE(c, nullptr);
    // A control's own position is relative to its parent, so it is mapped to the window first.
    // PopupMenu1, expected at (46, 73), therefore stands 25 right of and 63 below the corner of
    // TabPanel1 at (21, 10).
    EXPECT_EQ(QRect(c->mapTo(w, QPoint(0, 0)), c->size()), p.rect);
    if (p.tab > 0) {
      EXPECT_TRUE(w->TabPanel1->widget(p.tab - 1)->isAncestorOf(c));
    }
  }
}

// The instruction labels wrap and set their lines as the mock-ups expect: no control of tabs 1
// to 3 stands on a drawn word of its tab's instructions.
TEST_F(HelpTest, MockUpsSitInTheEmptyPartsOfTheInstructions) {
  struct Tab {
    QLabel* label;
    int tab;
  };
  for (Tab t : {Tab{w->StaticText20, 1}, Tab{w->StaticText11, 2}, Tab{w->StaticText7, 3}}) {
    // The menu of drawn lines and baselines belongs to InstructionLabel, not QLabel, so a plain
    // label in this place fails the test here.
    auto* label = dynamic_cast<help::InstructionLabel*>(t.label);
    ASSERT_NE(label, nullptr);
    const QStringList lines = label->DrawnLines();
    platform::MeasureGraphics g;
    // Line widths are measured in this font and size, so the check holds only as far as they match
    // what the label draws with.
    g.TextFont = "Helvetica";
    g.TextSize = 12;
    // The mock-ups in use: every control of the tab, shown or to be shown, but the label.
    for (QWidget* c : w->TabPanel1->widget(t.tab - 1)->findChildren<QWidget*>()) {
      // Besides the label, this skips unnamed widgets, Qt's internal ones and those nested inside
      // another control. The parent test matters because geometry() is relative to the parent:
      // only siblings of the label share its coordinates. Hidden controls are still checked.
      if (c == label || c->objectName().isEmpty() || c->objectName().startsWith("Sheet") ||
          c->objectName().startsWith("qt_") || c->parentWidget() != label->parentWidget())
        continue;
      const QRect r = c->geometry();
      for (int k = 0; k < lines.size(); ++k) {
        // Blank lines draw nothing, and they are where the mock-ups are meant to sit.
        if (lines[k].trimmed().isEmpty()) continue;
        const double base = label->y() + label->Baseline(k);
        // The text box runs from 9 above the baseline to 2 below it: a baseline at 100 gives 91 to
        // 102. It starts at the label's left edge whatever the line's indentation.
        const QRectF ink(label->x(), base - 9, g.StringWidth(lines[k]), 11);
        // Rectangles that merely touch along an edge do not intersect, so a control may stand
        // right against a line.
        EXPECT_FALSE(ink.intersects(QRectF(r)))
            << c->objectName().toStdString() << " on tab " << t.tab << " covers \""
            << lines[k].toStdString() << "\"";
      }
    }
  }
}

// Tabs are numbered from 1 in InstructionLines, but the lines it returns are indexed from 0.
// Leading and trailing spaces are part of the expected text.
TEST_F(HelpTest, InstructionTextsKeepTheirLinesAsWritten) {
  const QStringList one = help::InstructionLines(1);
  EXPECT_EQ(one[1], QString(39, ' ') + "Title of Worksheet or Test paper");
  EXPECT_EQ(one[2], QString(39, ' ') + "Instructions for the students");
  EXPECT_EQ(one[7], "NOTE: ");
  EXPECT_EQ(one[12], "the worksheet will be printed in 2 columns if possible, without ");
  EXPECT_EQ(w->StaticText20->text(), one.join('\n'));

  const QStringList two = help::InstructionLines(2);
  EXPECT_EQ(two[0], "1.  Click the PopUp Menu to select a topic.");
  // Indices 1 to 16 stay empty to hold the gap between step 1 and step 2, which starts at 17;
  // adding or dropping one moves all the text below it against the fixed controls.
  for (int k = 1; k <= 16; ++k) EXPECT_TRUE(two[k].isEmpty()) << k;
  EXPECT_EQ(two[17], "2.  Click a Radio Button to select the type of sums required.");
  EXPECT_EQ(two[24], "     Click on the 'Add New Sum(s)' button to generate the sum(s).");

  const QStringList three = help::InstructionLines(3);
  EXPECT_EQ(three[6], "         (The existing working space and marks, if any, will then appear.)");
  EXPECT_EQ(three.last(),
            "     etc. from the main screen, then click Edit -> Replace and follow the "
            "instructions on screen.");

  // The support tab speaks of this system, and ends with the contact block.
  const QStringList four = help::InstructionLines(4);
  EXPECT_FALSE(four.join('\n').contains("Mac"));
  EXPECT_TRUE(four.contains("System Requirements:"));
  // The contact block is the last eight lines, from the email to the web site, so the list must
  // hold at least eight for this index to be valid.
  EXPECT_TRUE(four[four.size() - 8].startsWith("Email: "));
  EXPECT_TRUE(four.last().startsWith("Web site: "));
}

TEST_F(HelpTest, IllustrationsChangeNothing) {
  for (QPushButton* b : {w->AddButton, w->EditButton, w->PrintButton})
    EXPECT_EQ(b->toolTip(), "This button is for illustration only.");
  EXPECT_TRUE(w->CheckBox6->isChecked());
  EXPECT_TRUE(w->CheckBox7->isChecked());
  // Taken before the clicks; the snapshot leaves out the two boxes, so their ticks may change
  // while it must not.
  const QString before = SelectionState(w);
  w->CheckBox6->click();
  w->CheckBox7->click();
  EXPECT_FALSE(w->CheckBox6->isChecked());
  EXPECT_EQ(SelectionState(w), before);

  ChooseType(1, 1);
  w->EditField1->setText("3");
  // click() does nothing on a disabled button, so both must be enabled or the clicks below would
  // prove nothing.
  ASSERT_TRUE(w->AddButton->isEnabled());
  ASSERT_TRUE(w->EditButton->isEnabled());
  // A fresh snapshot is needed because choosing a type and typing "3" have changed the state since
  // the first one.
  const QString chosen = SelectionState(w);
  w->AddButton->click();
  w->EditButton->click();
  w->PrintButton->click();
  EXPECT_EQ(SelectionState(w), chosen);
  // The print button stays disabled even with a type chosen and a number entered, so its click
  // above has no effect.
  EXPECT_FALSE(w->PrintButton->isEnabled());
  EXPECT_TRUE(MainHelp::exists());
}
