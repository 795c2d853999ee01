// The coefficient-type check boxes: every click leaves exactly one of the six choices, named by
// the choice caption and shown by the orange number labels.

#include <QRandomGenerator>

#include "Window1Fixture.h"

namespace {

// The six choices: the ticked boxes (as digits) and the caption.
const std::map<QString, QString> kChoices = {
    {"1", "All Available Types"}, {"2", "No Decimal Coefficients"},
    {"3", "No Fractions"},        {"23", "Integer Coefficients Only"},
    {"4", "All With Fractions"},  {"5", "All Decimals Or Fractions"}};

}  // namespace

class CheckBoxTest : public Window1Test {
 protected:
  QString Ticks() const {
    QString s;
    for (int i = 1; i <= 5; ++i)
      if (Box(i)->isChecked()) s += QString::number(i);
    return s;
  }
  // Checks the caption and the labels: orange for ticked boxes, black for the others.
  void ExpectChoice(const QString& ticks) const {
    EXPECT_EQ(Ticks(), ticks);
    ASSERT_TRUE(kChoices.count(ticks)) << ticks.toStdString();
    EXPECT_EQ(w->StaticText17->text(), kChoices.at(ticks));
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(Colour(NumberLabel(i)),
                C(ticks.contains(QString::number(i)) ? Window1::kOrange : Window1::kBlack))
          << "label " << i;
  }
  void Reach(const QString& ticks) {
    ChallengingEquations();
    if (ticks != "1")
      for (QChar d : ticks) Click(Box(d.digitValue()));
    ASSERT_EQ(Ticks(), ticks);
  }
};

TEST_F(CheckBoxTest, EachClickFromEachChoiceLeadsWhereTheRulesSay) {
  const struct {
    const char* from;
    int click;
    const char* to;
  } cases[] = {
      {"1", 1, "1"},  {"1", 2, "2"},  {"1", 3, "3"}, {"1", 4, "4"},  {"1", 5, "5"},  {"2", 1, "1"},
      {"2", 2, "1"},  {"2", 3, "23"}, {"2", 4, "4"}, {"2", 5, "5"},  {"3", 1, "1"},  {"3", 2, "23"},
      {"3", 3, "1"},  {"3", 4, "4"},  {"3", 5, "5"}, {"23", 1, "1"}, {"23", 2, "3"}, {"23", 3, "2"},
      {"23", 4, "4"}, {"23", 5, "5"}, {"4", 1, "1"}, {"4", 2, "2"},  {"4", 3, "3"},  {"4", 4, "1"},
      {"4", 5, "5"},  {"5", 1, "1"},  {"5", 2, "2"}, {"5", 3, "3"},  {"5", 4, "4"},  {"5", 5, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 then box %2").arg(c.from).arg(c.click).toStdString());
    Choose(0);
    Reach(c.from);
    Click(Box(c.click));
    ExpectChoice(c.to);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Box(i)->isEnabled());
  }
}

TEST_F(CheckBoxTest, AnySequenceOfClicksAndHoversLeavesAnAllowedChoice) {
  for (quint32 seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    QRandomGenerator rng(seed);
    Choose(0);
    ChallengingEquations();
    for (int step = 0; step < 60; ++step) {
      QCheckBox* b = Box(rng.bounded(1, 6));
      // Hover handlers may recolour labels on the way; a click is made with the pointer over
      // the box, so its leaving shows the choice again.
      Enter(b);
      Click(b);
      if (rng.bounded(2)) Leave(b);
      ExpectChoice(Ticks());
      if (HasFailure()) return;
    }
  }
}

TEST_F(CheckBoxTest, TickingFourOverTwoAndThreeNeverTicksTheFirstBoxOnTheWay) {
  Reach("23");
  int firstTicked = 0;
  QObject::connect(w->CheckBox1, &QCheckBox::toggled, [&](bool on) { firstTicked += on; });
  Click(w->CheckBox4);
  EXPECT_EQ(firstTicked, 0);
  ExpectChoice("4");
}

TEST_F(CheckBoxTest, AFirstBoxLeftTickedUnderAnotherTypeGoesAtItsFirstClick) {
  ChallengingEquations();
  Click(w->RadioButton2);  // "Average" leaves the first box ticked and enabled
  ASSERT_TRUE(w->CheckBox1->isChecked());
  ASSERT_TRUE(w->CheckBox1->isEnabled());
  Click(w->CheckBox1);
  EXPECT_FALSE(w->CheckBox1->isChecked());
  EXPECT_FALSE(w->CheckBox1->isEnabled());
  EXPECT_EQ(Colour(w->StaticText13), C(Window1::kDisabledGrey));
  EXPECT_EQ(w->StaticText17->text(), "All Available Types");
}

TEST_F(CheckBoxTest, DisabledBoxesCannotBeClicked) {
  Choose(5);
  Click(w->CheckBox3);
  EXPECT_EQ(Ticks(), "");
}
