// The topic menu: after every change the selection area holds exactly the chosen topic's type
// buttons, captions and options, with no type chosen.

#include <QGroupBox>
#include <QLineEdit>
#include <QSet>
#include <array>

#include "Window1Fixture.h"

namespace {

// Checks that choosing a topic sets up the selection area afresh, whatever the previous topic left
// there. The main test walks kTopics: Clutter dirties the window in another topic, Choose switches
// to the row's topic, and the controls found shown are compared by object name with a set built
// from the row. The remaining tests cover topic 0, which shows nothing, and which options survive
// a change. Module1::N and Module1::Level are globals shared with the window, so code that raises
// N puts it back to 0.
struct TopicCase {
  int topic;
  std::array<const char*, 5> captions;  // nullptr: button and caption not in use
  QSet<QString> options;                // option controls shown besides the type buttons
};

const QSet<QString> kLevelMenu = {"PopupMenu5", "StaticText23"};
const QSet<QString> kNumberFormat = {"FmButton1",    "FmButton2",    "ComboBox2", "StaticText29",
                                     "StaticText30", "StaticText31", "GroupBox1"};
const QSet<QString> kCurrency = {"CurrencyText", "EditCurrency"};
// The five boxes with their number labels. StaticText17 is left out because a topic change hides
// it.
const QSet<QString> kBoxes = {"CheckBox1",    "CheckBox2",    "CheckBox3",    "CheckBox4",
                              "CheckBox5",    "StaticText13", "StaticText14", "StaticText15",
                              "StaticText16", "StaticText18"};
const char* const _ = nullptr;

// clang-format off
const TopicCase kTopics[] = {
    {1, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, kLevelMenu},
    {2, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, kLevelMenu},
    {3, {"Easy", "Average", "Challenging", "By Formulas", _}, {}},
    {4, {"Easy", "Average", "Challenging", "By Formulas", "By Grouping"}, {}},
    {5, {"Easy", "Average", "Challenging", _, _}, kBoxes},
    {6, {"Average", "Challenging", _, _, _}, {}},
    {7, {"Easy", "Average", "Challenging", "By Formula", _}, {}},
    {8, {"Addition and Subtraction", "Multiplication", "Miscellaneous", _, _}, {"NegPopup"}},
    {9, {"Easy", "Average", "Challenging", _, _}, {}},
    {10, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, {}},
    {11, {_, "Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _}, {"StaticText19", "PopupMenu4"}},
    {12, {"Addition", "Subtraction", "Multiplication", "Division", _}, {}},
    {13, {"Whole Numbers", "Decimals", "Mixed Numbers", "Miscellaneous", _}, kNumberFormat},
    {14, {"Convert to Standard Form", "Convert to Ordinary Form", "Addition and Subtraction", "Multiplication and Division", _}, kNumberFormat},
    {15, {"Addition and Subtraction", "Multiplication and Division", "Order of Calculations", "Miscellaneous", _}, kLevelMenu},
    {16, {"Express as a Ratio", "Divide a Value in Ratio", "Increase/Decrease Ratio", "Proportion", _}, {}},
    {17, {"Express as a Percentage", "Percentage of a Value", "Increase/Decrease Percent", _, _}, {}},
    {18, {"Interior Angles", "Exterior Angles", "Number of Sides", _, _}, {}},
    {19, {"Simple Equations", "Simultaneous Equations", "Quadratic Equations", _, _}, kCurrency},
    {20, {"Rate", "Ratio", "Proportion", _, _}, kCurrency},
    {21, {"Profit and Loss", "Commission", "Discount", "Simple Interest", "Hire Purchase"}, kCurrency},
    {22, {"Squares and Rectangles", "Triangles", "Parallelograms, Trapeziums", "Circumference of a Circle", _}, {}},
    {23, {"Squares and Rectangles", "Triangles", "Parallelograms, Trapeziums", "Circles", "Misc: Area and Perimeter"}, {}},
    {24, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, {}},
    {25, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, {}},
    {26, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, {}},
    {27, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, {}},
    {28, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, {}},
    {29, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, {}},
    {30, {"Easy", "Average", "Challenging", _, _}, {}},
    {31, {"Easy", "Average", "Challenging", _, _}, {"TrigoType", "TrigoPopup"}},
};
// clang-format on

}  // namespace

class TopicMenuTest : public Window1Test {
 protected:
  // Every control of the selection area that the topic menu shows or hides.
  QSet<QString> ShownSelectionControls() const {
    QSet<QString> s;
    // StaticText1 to StaticText4 are not listed: they stay visible when unused and are merely
    // emptied, so the tests check their text instead. A control missing from this list could be
    // shown wrongly without failing the set comparison.
    const QList<QWidget*> area = {
        w->StaticText5,  w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4,
        w->RadioButton5, w->StaticText32, w->CheckBox1,    w->CheckBox2,    w->CheckBox3,
        w->CheckBox4,    w->CheckBox5,    w->StaticText13, w->StaticText14, w->StaticText15,
        w->StaticText16, w->StaticText18, w->StaticText17, w->PopupMenu2,   w->StaticText19,
        w->PopupMenu4,   w->StaticText23, w->PopupMenu5,   w->NegPopup,     w->TrigoType,
        w->TrigoPopup,   w->CurrencyText, w->EditCurrency, w->ComboBox2,    w->StaticText29,
        w->StaticText30, w->StaticText31, w->GroupBox1,    w->FmButton1,    w->FmButton2};
    // isHidden reads the control's own flag, so the result holds even while the window itself is
    // not on screen, where isVisible would be false throughout.
    for (QWidget* c : area)
      if (!c->isHidden()) s.insert(c->objectName());
    return s;
  }
  // Leaves as much behind as a topic can: a selected, highlighted type, ticked boxes, the level
  // menu on "Easy", the ratio menu moved and a red status line.
  void Clutter(int avoid) {
    // The clutter has to come from a topic other than the one about to be tested, so that Choose
    // makes a real change: topic 5 is cluttered from 14, the others from 5.
    if (avoid != 5) {
      ChallengingEquations();
      Enter(w->RadioButton3);
      Click(w->CheckBox4);
    } else {
      Choose(14);
      // Type 3 of topic 14 shows the level menu, which is then moved off row 0.
      Click(w->RadioButton3);
      w->PopupMenu5->setCurrentIndex(1);
      // With 200 sums the next click turns the status line red. N goes back to 0 straight after,
      // so that the topic under test starts from an empty count.
      Module1::N = 200;
      Click(w->RadioButton4);
      Module1::N = 0;
      Enter(w->RadioButton4);
    }
    // This menu is hidden in topics 5 and 14, but its row can still be set from code and must be
    // back at 0 after Choose.
    w->TrigoPopup->setCurrentIndex(2);
  }
};

TEST_F(TopicMenuTest, EachTopicShowsItsButtonsCaptionsAndOptionsWithNoTypeChosen) {
  for (const TopicCase& t : kTopics) {
    SCOPED_TRACE(t.topic);
    Clutter(t.topic);
    Choose(t.topic);

    QSet<QString> expected = t.options;
    // StaticText5 is shown for topics 1 to 31 alike; topic 0 hides it.
    expected.insert("StaticText5");
    expected.insert("StaticText17");  // shown but empty unless the topic uses it; see below
    for (int i = 1; i <= 5; ++i) {
      // The array counts from 0 and the buttons from 1. In topic 11 captions[0] is null, so button
      // 1 is not expected and buttons 2 to 4 are.
      if (t.captions[i - 1]) expected.insert(TypeButton(i)->objectName());
      // The fifth caption keeps its text while hidden.
      if (i < 5 || t.captions[4]) {
        EXPECT_EQ(TypeCaption(i)->text(), QString(t.captions[i - 1] ? t.captions[i - 1] : ""))
            << "caption " << i;
      }
      // Grey also proves that the highlight Clutter caused by pointing at a type button is gone.
      EXPECT_EQ(Colour(TypeCaption(i)), C(Window1::kCaptionGrey));
      EXPECT_FALSE(TypeButton(i)->isChecked());
    }
    // Unlike the first four, the fifth caption is hidden when unused, so it counts as shown only
    // for topics 4, 21 and 23.
    if (t.captions[4]) expected.insert("StaticText32");
    expected.remove("StaticText17");
    EXPECT_EQ(ShownSelectionControls(), expected);
    EXPECT_TRUE(w->StaticText17->isHidden());
    // The unused captions 1 to 4 stay visible, only empty.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(TypeCaption(i)->isHidden());

    // Level 0 stands for no type chosen, and without a type Add stays disabled.
    EXPECT_EQ(Module1::Level, 0);
    EXPECT_FALSE(w->AddButton->isEnabled());
    // Left from challenging equations, the first box may keep a tick, hidden, but not when
    // the equations come back.
    for (int i = t.topic == 5 ? 1 : 2; i <= 5; ++i)
      EXPECT_FALSE(Box(i)->isChecked()) << "box " << i;
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Box(i)->isEnabled()) << "box " << i;
    // Clutter moved both menus: this one to row 1 before topic 5, TrigoPopup to row 2 in every
    // round.
    EXPECT_EQ(w->PopupMenu5->currentIndex(), 0);
    EXPECT_EQ(w->TrigoPopup->currentIndex(), 0);
    EXPECT_EQ(w->RorWStaticText->text(), "Click a button to select the type of sums.");
    EXPECT_EQ(Colour(w->RorWStaticText), C(Window1::kBlack));
  }
}

TEST_F(TopicMenuTest, NoTopicHidesEverythingAndTheStatusFollowsTheSumCount) {
  // The counts 0, 1, 199 and 200 sit on both sides of the two places where the text changes: the
  // first sum and the limit of 200.
  const struct {
    int n;
    const char* status;
  } cases[] = {{0, "To begin, enter the particulars and click to select a topic."},
               {1, "Print the worksheet, edit it or select a topic to add a new sum."},
               {199, "Print the worksheet, edit it or select a topic to add a new sum."},
               {200, "Print the worksheet or edit it."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    Clutter(0);
    // Set after Clutter, whose clicks would otherwise run against a full worksheet in the last
    // case, and put back to 0 at the end of the round.
    Module1::N = c.n;
    Choose(0);
    EXPECT_TRUE(ShownSelectionControls().isEmpty());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(TypeCaption(i)->text().isEmpty());
    EXPECT_EQ(Module1::Level, 0);
    EXPECT_FALSE(w->AddButton->isEnabled());
    EXPECT_EQ(w->RorWStaticText->text(), c.status);
    Module1::N = 0;
  }
}

TEST_F(TopicMenuTest, ChallengingEquationsLeftByATopicChangeComeBackUnticked) {
  ChallengingEquations();
  Click(w->CheckBox2);
  Click(w->CheckBox3);
  // While boxes 2 and 3 are ticked the first box is not; leaving the topic clears those two and
  // the first box comes back ticked, as checked next.
  Choose(9);
  // The first box keeps a tick, hidden and disabled, where no generator reads it.
  EXPECT_TRUE(w->CheckBox1->isChecked());
  EXPECT_TRUE(w->CheckBox1->isHidden());
  EXPECT_FALSE(w->CheckBox1->isEnabled());
  Choose(5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(Box(i)->isChecked());
    EXPECT_FALSE(Box(i)->isEnabled());
    EXPECT_FALSE(Box(i)->isHidden());
  }
  // The first box's number label goes grey together with its box.
  EXPECT_EQ(Colour(w->StaticText13), C(Window1::kDisabledGrey));
  EXPECT_TRUE(w->StaticText17->isHidden());
}

TEST_F(TopicMenuTest, FractionsCaptionsFollowTheLevelMenuWhenTheTopicIsChosenAgain) {
  Choose(11);
  w->PopupMenu4->setCurrentIndex(3);  // "Basic"
  Choose(1);
  EXPECT_EQ(w->StaticText2->text(), "Multiplication and Division");  // hidden menu: no relabel
  Choose(11);
  // The row did not change, so no index change can trigger the relabelling: choosing the topic has
  // to build the captions from the menu's current row.
  EXPECT_EQ(w->PopupMenu4->currentIndex(), 3);
  EXPECT_EQ(w->StaticText2->text(), "Equivalent Fractions");
  EXPECT_EQ(w->StaticText3->text(), "Improper Fractions");
  EXPECT_EQ(w->StaticText4->text(), "Mixed Numbers");
  EXPECT_TRUE(w->StaticText1->text().isEmpty());
}

TEST_F(TopicMenuTest, TopicOptionsSurviveAChangeButTheRatioAndLevelMenusStartAgain) {
  Choose(8);
  w->NegPopup->setCurrentIndex(1);
  Choose(13);
  w->ComboBox2->setCurrentIndex(1);
  Click(w->FmButton2);
  Choose(20);
  w->EditCurrency->setText("£");
  Choose(31);
  w->TrigoPopup->setCurrentIndex(3);
  Choose(1);
  w->PopupMenu5->setCurrentIndex(1);
  // Topics 1 and 2 both show the level menu, and still its row goes back to 0: the topic change
  // resets it, not the hiding.
  Choose(2);
  EXPECT_FALSE(w->PopupMenu5->isHidden());
  EXPECT_EQ(w->PopupMenu5->currentIndex(), 0);

  Choose(8);
  EXPECT_EQ(w->NegPopup->currentIndex(), 1);
  // The number format was set in topic 13 and is read in 14, the currency symbol set in 20 and
  // read in 21: topics that show the same controls share one setting.
  Choose(14);
  EXPECT_EQ(w->ComboBox2->currentText(), ",");
  EXPECT_TRUE(w->FmButton2->isChecked());
  Choose(21);
  EXPECT_EQ(w->EditCurrency->text(), "£");
  Choose(31);
  // This menu loses its row 3 even on returning to its own topic.
  EXPECT_EQ(w->TrigoPopup->currentIndex(), 0);
}
