// The working copy of the selection panel: the topic menu's 32 rows with each topic's buttons,
// captions and options; the type buttons with LevelGuide and the options of each type; hover
// colouring; the level and ratio menus.

#include <array>
#include <vector>

#include "HelpFixture.h"

namespace {

struct TopicRow {
  const char* name;
  std::array<bool, 5> shown;
  std::array<const char*, 5> captions;  // StaticText1 ... 4, StaticText32 ("" empty)
  const char* extra;                    // "level", "boxes", "fractions", "ratio" or ""
};

constexpr bool Y = true, n = false;

// The help copy's topics as a teacher sees them, row by row.
// clang-format off
const std::vector<TopicRow> kRows = {
    {"Click To Select A Topic", {n, n, n, n, n}, {"", "", "", "", "By Grouping"}, ""},
    {"Integers", {Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", "", "By Grouping"}, "level"},
    {"Algebraic Expressions", {Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", "", "By Grouping"}, "level"},
    {"Algebraic Expansion", {Y, Y, Y, Y, n}, {"Easy", "Average", "Challenging", "By Formulas", "By Grouping"}, ""},
    {"Algebraic Factors", {Y, Y, Y, Y, Y}, {"Easy", "Average", "Challenging", "By Formulas", "By Grouping"}, ""},
    {"Simple Equations", {Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", "", "By Grouping"}, "boxes"},
    {"Simultaneous Equations", {Y, Y, n, n, n}, {"Average", "Challenging", "", "", "By Grouping"}, ""},
    {"Quadratic Equations", {Y, Y, Y, Y, n}, {"Easy", "Average", "Challenging", "By Formula", "By Grouping"}, ""},
    {"Indices", {Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication", "Miscellaneous", "", "By Grouping"}, ""},
    {"Inequalities", {Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", "", "By Grouping"}, ""},
    {"Algebraic Fractions", {Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", "", "By Grouping"}, ""},
    {"Fractions", {n, Y, Y, Y, n}, {"", "Addition and Subtraction", "Multiplication and Division", "Miscellaneous", "By Grouping"}, "fractions"},
    {"Decimals", {Y, Y, Y, Y, n}, {"Addition", "Subtraction", "Multiplication", "Division", "By Grouping"}, ""},
    {"Significant Figures", {Y, Y, Y, Y, n}, {"Whole Numbers", "Decimals", "Mixed Numbers", "Miscellaneous", "By Grouping"}, ""},
    {"Standard Form", {Y, Y, Y, Y, n}, {"Convert to Standard Form", "Convert to Ordinary Form", "Addition and Subtraction", "Multiplication and Division", "By Grouping"}, ""},
    {"Whole Numbers", {Y, Y, Y, Y, n}, {"Addition and Subtraction", "Multiplication and Division", "Order of Calculations", "Miscellaneous", "By Grouping"}, "level"},
    {"Ratio and Proportion", {Y, Y, Y, Y, n}, {"Express as a Ratio", "Divide a Value in Ratio", "Increase/Decrease Ratio", "Ratio and Proportion", "By Grouping"}, ""},
    {"Percentages", {Y, Y, Y, n, n}, {"Express as a Percentage", "Percentage of a Value", "Increase/Decrease Percent", "", "By Grouping"}, ""},
    {"Angle Properties of Polygons", {Y, Y, Y, n, n}, {"Interior Angles", "Exterior Angles", "Number of Sides", "", "By Grouping"}, ""},
    {"Problems (Equations)", {Y, Y, Y, n, n}, {"Simple Equations", "Simultaneous Equations", "Quadratic Equations", "", "By Grouping"}, ""},
    {"Problems (Rate, Ratio, Proportion)", {Y, Y, Y, n, n}, {"Rate", "Ratio", "Proportion", "", "By Grouping"}, ""},
    {"Problems (Percentages)", {Y, Y, Y, Y, Y}, {"Profit and Loss", "Commission", "Discount", "Simple Interest", "Hire Purchase"}, ""},
    {"Problems (Perimeter)", {Y, Y, Y, Y, n}, {"Squares and Rectangles", "Triangles", "Parallelograms, Trapeziums", "Circumference of a Circle", "By Grouping"}, ""},
    {"Problems (Area)", {Y, Y, Y, Y, Y}, {"Squares and Rectangles", "Triangles", "Parallelograms, Trapeziums", "Circles", "Misc: Area and Perimeter"}, ""},
    {"Problems (Cubes and Cuboids)", {Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", "", "By Grouping"}, ""},
    {"Problems (Prisms)", {Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", "", "By Grouping"}, ""},
    {"Problems (Cylinders)", {Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", "", "By Grouping"}, ""},
    {"Problems (Pyramids)", {Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", "", "By Grouping"}, ""},
    {"Problems (Cones)", {Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", "", "By Grouping"}, ""},
    {"Problems (Spheres)", {Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", "", "By Grouping"}, ""},
    {"Problems (Pythagoras' Theorem)", {Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", "", "By Grouping"}, ""},
    {"Problems (Trigonometrical Ratios)", {Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", "", "By Grouping"}, "ratio"},
};
// clang-format on

}  // namespace

// Each row chosen after a topic with everything in use (a type chosen, options shown) gives its
// own buttons, captions and options and nothing else.
TEST_F(HelpTest, EveryTopicShowsItsTypeButtonsCaptionsAndOptions) {
  ASSERT_EQ(w->PopupMenu1->count(), 32);
  const QColor grey = C(MainHelp::kCaptionGrey);
  for (int topic = 0; topic < 32; ++topic) {
    const TopicRow& row = kRows[topic];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(w->PopupMenu1->itemText(topic), row.name);
    ChooseType(5, 3);  // boxes in use, a type chosen, its caption black
    Box(4)->click();
    Enter(w->RadioButton3);
    if (topic == 5) Choose(0);
    Choose(topic);
    const QString extra = row.extra;
    EXPECT_EQ(w->StaticText5->isHidden(), topic == 0);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(!Type(k)->isHidden(), row.shown[k - 1]) << "button " << k;
      EXPECT_FALSE(Type(k)->isChecked());
      // The fifth caption keeps whatever it last read while hidden.
      if (k < 5 || row.shown[4]) {
        EXPECT_EQ(Caption(k)->text(), row.captions[k - 1]) << "caption " << k;
      }
      EXPECT_EQ(Colour(Caption(k)), grey);
      EXPECT_EQ(Box(k)->isHidden(), extra != "boxes");
      // Box 1 may keep, hidden, the tick its handler gave back during the reset; Simple
      // Equations shows every box clear.
      if (extra == "boxes" || k > 1) {
        EXPECT_FALSE(Box(k)->isChecked());
      }
      EXPECT_FALSE(Box(k)->isEnabled());
      EXPECT_EQ(Number(k)->isHidden(), extra != "boxes");
    }
    EXPECT_EQ(Colour(w->StaticText5), grey);
    EXPECT_EQ(w->StaticText32->isHidden(), !row.shown[4]);
    EXPECT_TRUE(w->StaticText17->isHidden());
    EXPECT_TRUE(w->StaticText17->text().isEmpty());
    EXPECT_TRUE(w->PopupMenu2->isHidden());
    EXPECT_EQ(w->PopupMenu5->isHidden(), extra != "level");
    EXPECT_EQ(w->StaticText23->isHidden(), extra != "level");
    EXPECT_EQ(w->PopupMenu5->currentIndex(), 0);
    EXPECT_EQ(w->PopupMenu4->isHidden(), extra != "fractions");
    EXPECT_EQ(w->StaticText19->isHidden(), extra != "fractions");
    EXPECT_EQ(w->TrigoPopup->isHidden(), extra != "ratio");
    EXPECT_EQ(w->TrigoType->isHidden(), extra != "ratio");
    EXPECT_EQ(w->TrigoPopup->currentIndex(), 0);
    EXPECT_EQ(w->LevelGuide, 0);
    EXPECT_FALSE(w->AddButton->isEnabled());
  }
}

TEST_F(HelpTest, TypeButtonsSetLevelGuideToTheirNumberWhateverTheTopic) {
  struct Case {
    const char* name;
    int topic, button;
  };
  for (Case c : {Case{"integers first", 1, 1}, Case{"fractions second", 11, 2},
                 Case{"fractions fourth", 11, 4}, Case{"factors by grouping", 4, 5},
                 Case{"hire purchase", 21, 5}, Case{"area misc", 23, 5},
                 Case{"trigonometry third", 31, 3}}) {
    SCOPED_TRACE(c.name);
    ChooseType(c.topic, c.button);
    EXPECT_EQ(w->LevelGuide, c.button);
    EXPECT_TRUE(w->AddButton->isEnabled());
    EXPECT_TRUE(w->PopupMenu2->isHidden());
  }
}

// The level menu "Average"/"Easy" by topic and type: shown by the topic for 1, 2 and 15, by
// types 3 and 4 of Standard Form, and by types 1 and 3 of Pyramids and Cones.
TEST_F(HelpTest, LevelMenuFollowsTheTypesThatHaveTwoLevels) {
  struct Case {
    const char* name;
    int topic;
    std::array<bool, 4> shownAfterType;  // after type 1 ... 4 (in that order of clicks)
  };
  for (Case c : {Case{"integers", 1, {Y, Y, Y, Y}}, Case{"whole numbers", 15, {Y, Y, Y, Y}},
                 Case{"standard form", 14, {n, n, Y, Y}}, Case{"pyramids", 27, {Y, n, Y, Y}},
                 Case{"cones", 28, {Y, n, Y, Y}}, Case{"decimals", 12, {n, n, n, n}}}) {
    SCOPED_TRACE(c.name);
    Choose(c.topic);
    for (int k = 1; k <= 4; ++k) {
      if (Type(k)->isHidden()) continue;
      ClickType(k);
      EXPECT_EQ(!w->PopupMenu5->isHidden(), c.shownAfterType[k - 1]) << "type " << k;
      EXPECT_EQ(w->PopupMenu5->isHidden(), w->StaticText23->isHidden());
    }
  }
}

// A row chosen in the level menu outlives its hiding by a type button, not a change of topic.
TEST_F(HelpTest, LevelMenuKeepsItsRowWithinATopicOnly) {
  ChooseType(14, 3);
  w->PopupMenu5->setCurrentIndex(1);
  ClickType(1);
  EXPECT_TRUE(w->PopupMenu5->isHidden());
  ClickType(4);
  EXPECT_FALSE(w->PopupMenu5->isHidden());
  EXPECT_EQ(w->PopupMenu5->currentText(), "Easy");
  EXPECT_EQ(w->LevelGuide, 4);

  Choose(1);
  w->PopupMenu5->setCurrentIndex(1);
  Choose(2);
  EXPECT_EQ(w->PopupMenu5->currentText(), "Average");
  ChooseType(31, 2);
  w->TrigoPopup->setCurrentIndex(3);
  Choose(30);
  Choose(31);
  EXPECT_EQ(w->TrigoPopup->currentText(), "Miscellaneous");
}

TEST_F(HelpTest, FractionsLevelMenuRelabelsTheTypesWhileShown) {
  EXPECT_EQ(w->PopupMenu4->currentText(), "Average");
  w->PopupMenu4->setCurrentIndex(3);  // hidden: nothing changes
  EXPECT_TRUE(w->StaticText2->text().isEmpty());
  w->PopupMenu4->setCurrentIndex(1);

  ChooseType(11, 3);
  EXPECT_EQ(w->StaticText3->text(), "Multiplication and Division");
  Leave(w->RadioButton3);
  w->PopupMenu4->setCurrentIndex(3);
  EXPECT_EQ(w->StaticText2->text(), "Equivalent Fractions");
  EXPECT_EQ(w->StaticText3->text(), "Improper Fractions");
  EXPECT_EQ(w->StaticText4->text(), "Mixed Numbers");
  EXPECT_TRUE(w->RadioButton3->isChecked());
  EXPECT_EQ(w->LevelGuide, 3);
  EXPECT_EQ(Colour(w->StaticText3), C(MainHelp::kBlack));

  // Back to the topic later: the menu keeps "Basic", and the captions follow it.
  Choose(1);
  Choose(11);
  EXPECT_EQ(w->PopupMenu4->currentText(), "Basic");
  EXPECT_EQ(w->StaticText2->text(), "Equivalent Fractions");
  EXPECT_TRUE(w->StaticText1->text().isEmpty());
  w->PopupMenu4->setCurrentIndex(0);
  EXPECT_EQ(w->StaticText4->text(), "Miscellaneous");
}

// Hover: the button under the pointer has the black caption; once the pointer leaves, the
// selected button's caption is black, or none.
TEST_F(HelpTest, HoverColoursTheCaptions) {
  const QColor black = C(MainHelp::kBlack), grey = C(MainHelp::kCaptionGrey);
  auto blackCaptions = [&] {
    QString s;
    for (int k = 1; k <= 5; ++k) s += Colour(Caption(k)) == black ? QString::number(k) : "-";
    return s;
  };
  Choose(4);
  Enter(w->RadioButton5);
  EXPECT_EQ(blackCaptions(), "----5");
  Leave(w->RadioButton5);
  EXPECT_EQ(blackCaptions(), "-----");

  Enter(w->RadioButton2);
  ClickType(2);
  Leave(w->RadioButton2);
  EXPECT_EQ(blackCaptions(), "-2---");
  Enter(w->RadioButton5);
  EXPECT_EQ(blackCaptions(), "----5");
  Leave(w->RadioButton5);
  EXPECT_EQ(blackCaptions(), "-2---");
  Enter(w->RadioButton4);
  EXPECT_EQ(blackCaptions(), "---4-");
  EXPECT_EQ(Colour(w->StaticText5), grey);
  Leave(w->RadioButton4);
  EXPECT_EQ(blackCaptions(), "-2---");

  Enter(w->RadioButton5);
  ClickType(5);
  Leave(w->RadioButton5);
  EXPECT_EQ(blackCaptions(), "----5");
  EXPECT_EQ(w->LevelGuide, 5);

  // A disabled button ignores the pointer.
  w->RadioButton1->setEnabled(false);
  Enter(w->RadioButton1);
  EXPECT_EQ(blackCaptions(), "----5");
}
