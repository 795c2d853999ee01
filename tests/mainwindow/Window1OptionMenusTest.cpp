// The options of single topics and what the generators are handed.

#include <QLineEdit>
#include <QTest>

#include "Window1Fixture.h"
#include "platform/Canvas.h"

// Sets option controls as a user would and checks the places their values reach: the captions
// beside the type buttons, Module1's globals and the SumOptions record handed to the generators.
// The table alternates row 3 with rows 0, 2 and 1, so from its second step on each change swaps
// one caption set for the other while the chosen type must stay put.
TEST_F(Window1Test, TheFractionsLevelRelabelsTheTypesAndKeepsTheChosenOne) {
  Choose(11);
  const struct {
    int row;
    const char* captions[3];
  } rows[] = {
      {3, {"Equivalent Fractions", "Improper Fractions", "Mixed Numbers"}},
      {0, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous"}},
      {3, {"Equivalent Fractions", "Improper Fractions", "Mixed Numbers"}},
      {2, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous"}},
      {3, {"Equivalent Fractions", "Improper Fractions", "Mixed Numbers"}},
      {1, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous"}},
  };
  Click(w->RadioButton3);
  // Topic 11 has no first button, so buttons 2, 3 and 4 give levels 1, 2 and 3; the third button
  // therefore means level 2.
  ASSERT_EQ(Module1::Level, 2);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    w->PopupMenu4->setCurrentIndex(r.row);
    EXPECT_EQ(w->StaticText2->text(), r.captions[0]);
    EXPECT_EQ(w->StaticText3->text(), r.captions[1]);
    EXPECT_EQ(w->StaticText4->text(), r.captions[2]);
    EXPECT_TRUE(w->RadioButton3->isChecked());
    EXPECT_EQ(Module1::Level, 2);
    EXPECT_TRUE(w->StaticText1->text().isEmpty());
  }
}

TEST_F(Window1Test, NegativeIndicesAndTheCurrencySymbolLiveInTheirGlobals) {
  Choose(8);
  w->NegPopup->setCurrentIndex(1);
  EXPECT_EQ(Module1::NveIndices, 1);
  w->NegPopup->setCurrentIndex(0);
  EXPECT_EQ(Module1::NveIndices, 0);

  Choose(19);
  QLineEdit* field = w->EditCurrency;
  field->setText("€ ");
  // The trailing blank must survive: the symbol is stored as typed, not trimmed.
  EXPECT_EQ(Module1::CurrSymbol, "€ ");
  QTest::keyClicks(field, "x");  // typed at the end, within the limit
  EXPECT_EQ(Module1::CurrSymbol, "€ x");
  field->clear();
  EXPECT_EQ(Module1::CurrSymbol, "");
}

TEST_F(Window1Test, GeneratorsAreHandedTheOptionControlsValues) {
  Choose(5);
  w->PopupMenu2->setCurrentIndex(1);
  // The boxes are disabled until the challenging type is chosen, so this click has to come before
  // theirs.
  Click(w->RadioButton3);
  Click(w->CheckBox2);
  Click(w->CheckBox3);
  w->PopupMenu4->setCurrentIndex(3);
  w->PopupMenu5->setCurrentIndex(1);
  w->TrigoPopup->setCurrentIndex(2);
  generators::SumOptions o = w->CurrentSumOptions();
  EXPECT_EQ(o.PopupMenu1, 5);
  EXPECT_EQ(o.PopupMenu2, 1);
  EXPECT_EQ(o.PopupMenu4, 3);
  EXPECT_EQ(o.PopupMenu5, 1);
  EXPECT_EQ(o.TrigoPopup, 2);
  EXPECT_FALSE(o.CheckBox1);
  EXPECT_TRUE(o.CheckBox2);
  EXPECT_TRUE(o.CheckBox3);
  EXPECT_FALSE(o.CheckBox4);
  EXPECT_FALSE(o.CheckBox5);
  EXPECT_EQ(o.Canvas1Width, 580);

  // Cleared first, so that the values read below can only have come from FillSumOptions.
  generators::Options() = generators::SumOptions{};
  w->FillSumOptions();
  EXPECT_EQ(generators::Options().PopupMenu1, 5);
  EXPECT_TRUE(generators::Options().CheckBox3);
  EXPECT_EQ(generators::Options().PopupMenu4, 3);
}
