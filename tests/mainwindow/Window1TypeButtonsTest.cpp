// The type buttons: the level each writes, the 200-sum limit and the options of each type.

#include <vector>

#include "Window1Fixture.h"

namespace {

// The buttons each topic shows and the level each gives, in button order.
struct LevelCase {
  int topic;
  std::vector<int> buttons;
  std::vector<int> levels;
};

// Builds the expected table for topics 1 to 31. The branches name the topics that differ from the
// usual three buttons, and the levels are then derived from the button lists.
std::vector<LevelCase> LevelCases() {
  std::vector<LevelCase> out;
  for (int t = 1; t <= 31; ++t) {
    LevelCase c{t, {}, {}};
    if (t == 6)
      c.buttons = {1, 2};
    else if (t == 11)
      c.buttons = {2, 3, 4};
    else if (t == 4 || t == 21 || t == 23)
      c.buttons = {1, 2, 3, 4, 5};
    else if (t == 3 || t == 7 || t == 12 || t == 13 || t == 14 || t == 15 || t == 16 || t == 22)
      c.buttons = {1, 2, 3, 4};
    else
      c.buttons = {1, 2, 3};
    // The level is the button's place among those shown, not its number: topic 11's buttons 2, 3
    // and 4 give 1, 2 and 3.
    for (size_t i = 0; i < c.buttons.size(); ++i) c.levels.push_back(int(i) + 1);
    // Topic 4 breaks the rule: its five buttons give 1, 2, 3, 4 and 6.
    if (t == 4) c.levels.back() = 6;  // "By Grouping"
    out.push_back(c);
  }
  return out;
}

}  // namespace

TEST_F(Window1Test, EachShownTypeButtonGivesItsPlaceAsTheLevel) {
  for (const LevelCase& c : LevelCases()) {
    SCOPED_TRACE(c.topic);
    Choose(c.topic);
    std::vector<int> shown;
    for (int i = 1; i <= 5; ++i)
      if (!TypeButton(i)->isHidden()) shown.push_back(i);
    EXPECT_EQ(shown, c.buttons);
    // The types are clicked one after another without choosing the topic again, so each click
    // after the first also has to replace the level of the one before.
    for (size_t k = 0; k < c.buttons.size(); ++k) {
      Click(TypeButton(c.buttons[k]));
      EXPECT_EQ(Module1::Level, c.levels[k]) << "button " << c.buttons[k];
      EXPECT_TRUE(w->AddButton->isEnabled());
      EXPECT_EQ(w->RorWStaticText->text(),
                "Select suitable working space, then click 'Add New Sum'.");
      EXPECT_EQ(Colour(w->RorWStaticText), C(Window1::kBlack));
    }
  }
}

TEST_F(Window1Test, AFullWorksheetStillSetsTheLevelButKeepsAddDisabled) {
  Choose(12);
  // 199 leaves room for one more sum, so Add is still enabled; at 200 the next click disables it.
  Module1::N = 199;
  Click(w->RadioButton2);
  EXPECT_TRUE(w->AddButton->isEnabled());
  Module1::N = 200;
  Click(w->RadioButton4);
  EXPECT_EQ(Module1::Level, 4);
  EXPECT_FALSE(w->AddButton->isEnabled());
  EXPECT_EQ(w->RorWStaticText->text(),
            "You have reached the maximum number of sums for the worksheet.");
  EXPECT_EQ(Colour(w->RorWStaticText), C(Window1::kRed));
  // Choosing a type on a full worksheet warns by text alone; the beep belongs to pressing Add.
  EXPECT_EQ(desk.beeps, 0);
  // The next topic change puts a black guidance text back.
  Choose(3);
  EXPECT_EQ(Colour(w->RorWStaticText), C(Window1::kBlack));
  // N is a global that outlives this window, so it is put back for the tests that follow.
  Module1::N = 0;
}

TEST_F(Window1Test, TheGuidanceQuotesTheAddButtonsCurrentCaption) {
  // Changed before the type is clicked, because the guidance takes the button's text as it stands
  // at that click.
  w->AddButton->setText("Add New Sums");
  Choose(17);
  Click(w->RadioButton1);
  EXPECT_EQ(w->RorWStaticText->text(), "Select suitable working space, then click 'Add New Sums'.");
}

TEST_F(Window1Test, FractionsOnlyBelongsToChallengingInequalitiesAndIsNeverAddedTwice) {
  Choose(9);
  Click(w->RadioButton1);
  EXPECT_FALSE(w->PopupMenu2->isHidden());
  EXPECT_EQ(w->PopupMenu2->count(), 2);
  Click(w->RadioButton3);
  // Asserted, since itemText(2) below needs a third row.
  ASSERT_EQ(w->PopupMenu2->count(), 3);
  EXPECT_EQ(w->PopupMenu2->itemText(2), "Fractions Only");
  EXPECT_FALSE(w->PopupMenu2->isHidden());
  Choose(4);
  EXPECT_TRUE(w->PopupMenu2->isHidden());
  Choose(9);
  Click(w->RadioButton3);
  // The menu already had three rows when the topic was left; choosing the type again must end with
  // three, not four.
  EXPECT_EQ(w->PopupMenu2->count(), 3);

  w->PopupMenu2->setCurrentIndex(2);
  Click(w->RadioButton1);
  EXPECT_EQ(w->PopupMenu2->count(), 2);
  // Row 2 goes away together with the option, and the choice falls back to row 0 rather than to
  // row 1 beside it.
  EXPECT_EQ(w->PopupMenu2->currentIndex(), 0);
  EXPECT_EQ(w->PopupMenu2->currentText(), "With Simple Fractions");

  // In any other topic the option stays hidden.
  Choose(10);
  Click(w->RadioButton3);
  EXPECT_TRUE(w->PopupMenu2->isHidden());
}

TEST_F(Window1Test, TheLevelMenuFollowsTheTypesThatUseIt) {
  // Equal captions do not mean equal options: "Surface Area" shows the menu in topics 27 and 28
  // but not in 24 or 29.
  const struct {
    int topic;
    int button;
    bool shown;
  } steps[] = {
      {14, 3, true},  {14, 1, false}, {14, 4, true},  {14, 2, false}, {27, 1, true},
      {27, 2, false}, {27, 3, true},  {28, 3, true},  {28, 2, false}, {28, 1, true},
      {24, 1, false}, {24, 3, false}, {29, 1, false}, {26, 3, false}, {1, 1, true},
      {1, 2, true},   {2, 3, true},   {15, 4, true},  {15, 1, true},  {3, 3, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(QString("topic %1 button %2").arg(s.topic).arg(s.button).toStdString());
    Choose(s.topic);
    Click(TypeButton(s.button));
    EXPECT_EQ(!w->PopupMenu5->isHidden(), s.shown);
    EXPECT_EQ(!w->StaticText23->isHidden(), s.shown);
  }
  // The row chosen in this topic stays while another type shows the menu again.
  Choose(14);
  Click(w->RadioButton3);
  w->PopupMenu5->setCurrentIndex(1);
  // Type 1 hides the menu and type 4 shows it again; row 1 has to last through that, whereas a
  // topic change sets it to 0.
  Click(w->RadioButton1);
  Click(w->RadioButton4);
  EXPECT_EQ(w->PopupMenu5->currentIndex(), 1);
}

TEST_F(Window1Test, EasyAfterChallengingEquationsTakesAwayTheCoefficientChoice) {
  ChallengingEquations();
  EXPECT_TRUE(w->CheckBox1->isChecked());
  EXPECT_EQ(w->StaticText17->text(), "All Available Types");
  EXPECT_FALSE(w->StaticText17->isHidden());
  EXPECT_EQ(Colour(w->StaticText13), C(Window1::kOrange));
  // The ticked first box has the orange label; the four that are still free to be ticked have
  // black ones.
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(Colour(NumberLabel(i)), C(Window1::kBlack));
  EXPECT_TRUE(w->PopupMenu2->isHidden());

  Click(w->RadioButton1);
  for (int i = 2; i <= 5; ++i) {
    EXPECT_FALSE(Box(i)->isChecked());
    EXPECT_FALSE(Box(i)->isEnabled());
  }
  // The first label turns grey too, although its box stays ticked and enabled.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Colour(NumberLabel(i)), C(Window1::kDisabledGrey));
  EXPECT_TRUE(w->StaticText17->text().isEmpty());
  EXPECT_FALSE(w->PopupMenu2->isHidden());
  // The first box is left as it was.
  EXPECT_TRUE(w->CheckBox1->isChecked());
  EXPECT_TRUE(w->CheckBox1->isEnabled());

  // With a restriction chosen, leaving the type unticks every box through their own handlers.
  Click(w->RadioButton3);
  Click(w->CheckBox2);
  // This time box 2 carries the tick, so leaving ends with the first box unticked and disabled as
  // well, unlike the pass above.
  Click(w->RadioButton2);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(Box(i)->isChecked()) << i;
    EXPECT_FALSE(Box(i)->isEnabled()) << i;
    EXPECT_EQ(Colour(NumberLabel(i)), C(Window1::kDisabledGrey)) << i;
  }
  EXPECT_TRUE(w->StaticText17->text().isEmpty());
}
