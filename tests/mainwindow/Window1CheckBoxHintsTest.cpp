// Hover hints of the coefficient-type check boxes.

#include "Window1Fixture.h"

// Sends enter and leave events to the five boxes and compares the choice caption, the status line
// and the colours of the number labels. A row of a table first ticks its choice through Tick, then
// moves the pointer, and Orange condenses the five label colours into one string to compare.
class CheckBoxHintsTest : public Window1Test {
 protected:
  // Clicks the boxes named by the digits in order, so "23" clicks box 2, then box 3. "1" needs no
  // click, as ChallengingEquations already leaves that choice.
  void Tick(const QString& ticks) {
    ChallengingEquations();
    if (ticks != "1")
      for (QChar d : ticks) Click(Box(d.digitValue()));
  }
  // A label neither orange nor black adds "?", so a stray colour fails the comparison instead of
  // passing unseen.
  QString Orange() const {
    QString s;
    for (int i = 1; i <= 5; ++i) {
      const QColor c = Colour(NumberLabel(i));
      if (c == C(Window1::kOrange))
        s += QString::number(i);
      else if (c != C(Window1::kBlack))
        s += "?";
    }
    return s;
  }
};

TEST_F(CheckBoxHintsTest, EnteringNamesTheBoxAndSaysWhatAClickDoes) {
  const struct {
    const char* ticks;
    int box;
    const char* caption;
    // An unticked box offers selecting, one of two ticked boxes deselecting, and a box ticked
    // alone changing; box 1 ticked points to the other boxes.
    const char* status;
  } cases[] = {
      {"1", 1, "All Available Types", "To change this option, click another Check Box."},
      {"2", 1, "All Available Types", "To select this option, click the mouse."},
      {"2", 2, "No Decimal Coefficients", "To change the option, click the mouse."},
      {"2", 3, "No Fractions", "To select this option, click the mouse."},
      {"23", 2, "No Decimal Coefficients", "To deselect this option, click the mouse."},
      {"23", 3, "No Fractions", "To deselect this option, click the mouse."},
      {"3", 3, "No Fractions", "To change the option, click the mouse."},
      {"4", 4, "All With Fractions", "To change the option, click the mouse."},
      {"4", 5, "All Decimals Or Fractions", "To select this option, click the mouse."},
      {"5", 5, "All Decimals Or Fractions", "To change the option, click the mouse."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1, enter %2").arg(c.ticks).arg(c.box).toStdString());
    // Without this step the next Choose(5) would find topic 5 already current, run no change and
    // keep the previous row's ticks.
    Choose(0);
    Tick(c.ticks);
    Enter(Box(c.box));
    EXPECT_EQ(w->StaticText17->text(), c.caption);
    EXPECT_EQ(w->RorWStaticText->text(), c.status);
    EXPECT_EQ(Orange(), QString::number(c.box));
  }
}

TEST_F(CheckBoxHintsTest, LeavingShowsTheChoiceInForceAgain) {
  const struct {
    const char* ticks;
    int box;
    const char* caption;
    // The ticked boxes, not the one just left: "4" with box 5 left gives "4".
    const char* orange;
  } cases[] = {
      {"1", 1, "All Available Types", "1"},       {"23", 3, "Integer Coefficients Only", "23"},
      {"2", 3, "No Decimal Coefficients", "2"},   {"4", 5, "All With Fractions", "4"},
      {"5", 2, "All Decimals Or Fractions", "5"}, {"3", 1, "No Fractions", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1, leave %2").arg(c.ticks).arg(c.box).toStdString());
    Choose(0);
    Tick(c.ticks);
    // Red stands out from the black of the opening, so a handler that repainted the line black
    // would be noticed.
    Window1::SetTextColor(w->RorWStaticText, C(Window1::kRed));
    Enter(Box(c.box));
    Leave(Box(c.box));
    EXPECT_EQ(w->StaticText17->text(), c.caption);
    EXPECT_EQ(Orange(), c.orange);
    EXPECT_EQ(w->RorWStaticText->text(), "Click 'Add New Sum' then select suitable working space.");
    // The status line keeps its colour.
    EXPECT_EQ(Colour(w->RorWStaticText), C(Window1::kRed));
  }
}

TEST_F(CheckBoxHintsTest, DisabledBoxesIgnoreThePointer) {
  Choose(5);
  const QString status = w->RorWStaticText->text();
  Enter(w->CheckBox2);
  Leave(w->CheckBox2);
  EXPECT_EQ(w->RorWStaticText->text(), status);
  EXPECT_TRUE(w->StaticText17->text().isEmpty());
  for (int i = 1; i <= 5; ++i) EXPECT_NE(Colour(NumberLabel(i)), C(Window1::kOrange));
}
