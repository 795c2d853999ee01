// The coefficient-type boxes of Simple Equations in the help copy: the choices they allow, the
// option they name and the colours of their numbers, through the type buttons and the pointer.

#include <QSet>
#include <functional>
#include <random>
#include <vector>

#include "HelpFixture.h"

namespace {

// Indexed by box number less one, so box 4 reads kNames[3], "All With Fractions". The pair of
// boxes 2 and 3 has no entry here; NameOf answers for it.
const QStringList kNames = {"All Available Types", "No Decimal Coefficients", "No Fractions",
                            "All With Fractions", "All Decimals Or Fractions"};

}  // namespace

// Reads the five boxes back as short strings, so one comparison covers all of them and a failure
// prints the whole state.
class HelpCheckBoxTest : public HelpTest {
 protected:
  // The delete must come first: while a window exists, instance() returns that one with the
  // choices made in it. Assigning w again also keeps the fixture's helpers off the deleted window.
  void Reopen() {
    delete w;
    w = MainHelp::instance();
  }
  // The topic goes first because choosing a topic forgets the type.
  void Challenging() { ChooseType(5, 3); }
  // The ticked boxes as digits ("23"), the enabled ones the same way.
  QString Ticked() const {
    QString s;
    // Counting upwards makes the string independent of the click order: 3 then 2 still reads "23".
    for (int k = 1; k <= 5; ++k)
      if (Box(k)->isChecked()) s += QString::number(k);
    return s;
  }
  QString Enabled() const {
    QString s;
    for (int k = 1; k <= 5; ++k)
      if (Box(k)->isEnabled()) s += QString::number(k);
    return s;
  }
  // The numbers' colours: o orange, b black, l light grey, g the layout's grey.
  QString Numbers() const {
    QString s;
    for (int k = 1; k <= 5; ++k) {
      const QColor c = Colour(Number(k));
      // A colour outside the four becomes "?", which no expected string contains, so it fails the
      // comparison.
      s += c == C(MainHelp::kOrange)         ? "o"
           : c == C(MainHelp::kBlack)        ? "b"
           : c == C(MainHelp::kDisabledGrey) ? "l"
           : c == C(MainHelp::kCaptionGrey)  ? "g"
                                             : "?";
    }
    return s;
  }
  // The option the label names for a set of ticks allowed while "Challenging" is selected.
  static QString NameOf(const QString& ticked) {
    // Needs one of the six allowed choices. "4" becomes index 3, but an empty string would become
    // index -1, so callers check the set of ticks first.
    if (ticked == "23") return "Integer Coefficients Only";
    return kNames[ticked.toInt() - 1];
  }
};

TEST_F(HelpCheckBoxTest, ChoicesNamesAndColoursAsTheTeacherWorksThem) {
  // The steps run on a fresh window; the other strings are what Ticked, Enabled, the label and
  // Numbers must then give.
  struct Row {
    const char* name;
    std::function<void()> steps;
    const char* ticked;
    const char* enabled;
    const char* label;
    const char* numbers;
  };
  // Qt's click() does nothing on a disabled box, as with a real click.
  auto click = [this](int k) { Box(k)->click(); };
  // Commas run the steps of a row from left to right. Hovering moves the name and the orange
  // number but not the tick: with 2 ticked and the pointer on 4, the ticks read "2" while the
  // numbers read "bbbob". The last rows pin what outlives a change of type or topic, such as
  // number 1 staying light grey ("lbbbb") after "Easy".
  const std::vector<Row> rows = {
      {"topic chosen: boxes wait, disabled", [&] { Choose(5); }, "", "", "", "ggggg"},
      {"challenging opens with box 1", [&] { Challenging(); }, "1", "12345", "All Available Types",
       "obbbb"},
      {"box 1 alone cannot be cleared", [&] { Challenging(), click(1); }, "1", "12345",
       "All Available Types", "obbbb"},
      {"2 and 3 combine", [&] { Challenging(), click(2), click(3); }, "23", "12345",
       "Integer Coefficients Only", "boobb"},
      {"4 takes over from 2 and 3", [&] { Challenging(), click(2), click(3), click(4); }, "4",
       "12345", "All With Fractions", "bbbob"},
      {"clearing 2 of the pair", [&] { Challenging(), click(2), click(3), click(2); }, "3", "12345",
       "No Fractions", "bbobb"},
      {"clearing the last tick falls back to 1", [&] { Challenging(), click(5), click(5); }, "1",
       "12345", "All Available Types", "obbbb"},
      {"hovering 4 while 2 is ticked", [&] { Challenging(), click(2), Enter(Box(4)); }, "2",
       "12345", "All With Fractions", "bbbob"},
      {"leaving 4 names 2 again", [&] { Challenging(), click(2), Enter(Box(4)), Leave(Box(4)); },
       "2", "12345", "No Decimal Coefficients", "bobbb"},
      {"leaving a box with none of 2 to 5 ticked",
       [&] { Challenging(), Enter(Box(3)), Leave(Box(3)); }, "1", "12345", "All Available Types",
       "obbbb"},
      {"easy after challenging keeps box 1", [&] { Challenging(), ClickType(1); }, "1", "1", "",
       "lllll"},
      {"a click on the kept box 1 clears it", [&] { Challenging(), ClickType(1), click(1); }, "",
       "", "All Available Types", "lllll"},
      {"easy after all with fractions clears every box",
       [&] { Challenging(), click(4), ClickType(2); }, "", "", "", "lllll"},
      {"challenging again keeps box 1 and its grey",
       [&] { Challenging(), ClickType(1), ClickType(3); }, "1", "12345", "All Available Types",
       "lbbbb"},
      {"a new topic and back clears everything",
       [&] { Challenging(), click(4), Choose(1), Choose(5); }, "", "", "", "lbbbb"},
      {"a disabled box ignores the pointer", [&] { Choose(5), Enter(Box(2)), Leave(Box(2)); }, "",
       "", "", "ggggg"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Colours and ticks depend on earlier clicks, so a window carried over from the last row would
    // change the results.
    Reopen();
    r.steps();
    EXPECT_EQ(Ticked(), r.ticked);
    EXPECT_EQ(Enabled(), r.enabled);
    EXPECT_EQ(w->StaticText17->text(), r.label);
    EXPECT_EQ(Numbers(), r.numbers);
    // PopupMenu2 shows exactly while type 1 or 2 is selected, so it is hidden as well when no type
    // is.
    EXPECT_EQ(w->PopupMenu2->isHidden(), !(Type(1)->isChecked() || Type(2)->isChecked()));
  }
}

// Whatever the teacher clicks, "Challenging" holds one of the six choices and names it; "Easy"
// and "Average" leave at most box 1; a change of topic leaves none.
TEST_F(HelpCheckBoxTest, RandomClickSequencesLeaveOnlyTheAllowedChoices) {
  const QSet<QString> allowed = {"1", "2", "3", "23", "4", "5"};
  // Fixed seeds make a failing run repeatable with the same standard library, and the trace names
  // the seed.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Reopen();
    std::mt19937 rng(seed);
    Challenging();
    for (int step = 0; step < 60; ++step) {
      // Of 20 equally likely values, 0 to 11 click a box, 12 to 15 hover, 16 to 18 choose a type
      // and 19 changes the topic.
      const int move = std::uniform_int_distribution<int>(0, 19)(rng);
      const int k = std::uniform_int_distribution<int>(1, 5)(rng);
      const bool hovered = move >= 12 && move < 16;
      if (move < 12) {
        Box(k)->click();
      } else if (hovered) {
        Enter(Box(k));
        // 13 and 15 leave the box again; 12 and 14 keep the pointer on it, so later moves also
        // start from a hovered state.
        if (move % 2) Leave(Box(k));
      } else if (move < 19) {
        ClickType(1 + (move - 16));  // Easy, Average or Challenging
      } else {
        // The detour through topic 9 is needed: setting a combo box to the row it already has
        // signals no change.
        Choose(9);
        Choose(5);
      }
      const QString ticked = Ticked();
      if (Type(3)->isChecked()) {
        // An assertion rather than an expectation, since NameOf below can't take a set outside the
        // allowed ones.
        ASSERT_TRUE(allowed.contains(ticked)) << ticked.toStdString() << " at step " << step;
        EXPECT_EQ(Enabled(), "12345");
        // With the pointer still on a box the label may name that box instead of the ticks, so it
        // is compared only after a click or a completed hover.
        if (move < 12 || (hovered && move % 2)) {
          EXPECT_EQ(w->StaticText17->text(), NameOf(ticked));
        }
      } else if (Type(1)->isChecked() || Type(2)->isChecked()) {
        ASSERT_TRUE(ticked.isEmpty() || ticked == "1") << ticked.toStdString();
        // Only a kept box 1 stays enabled. Once cleared it is disabled too, so both strings are
        // "1" or both are empty.
        EXPECT_EQ(Enabled(), ticked);
      } else {
        ASSERT_TRUE(ticked.isEmpty()) << ticked.toStdString();
        EXPECT_TRUE(Enabled().isEmpty());
      }
    }
  }
}

TEST_F(HelpCheckBoxTest, BoxesNeitherRepaintThePaneNorChangeTheType) {
  Challenging();
  // The pane must be on the visible tab, as Qt paints no hidden widget and the count would then be
  // zero whatever the boxes did.
  w->TabPanel1->setCurrentIndex(1);
  w->Show();
  // Lets the first paint of the shown window pass before counting starts.
  QApplication::processEvents();
  int paints = 0;
  auto paint = w->Canvas1->onPaint;
  w->Canvas1->onPaint = [&](platform::Graphics& g) {
    ++paints;
    paint(g);
  };
  for (int k : {2, 3, 4, 5, 1}) Box(k)->click();
  Enter(Box(2));
  Leave(Box(2));
  // Qt delivers requested repaints through the event loop, so without this turn one caused by the
  // clicks would go uncounted.
  QApplication::processEvents();
  EXPECT_EQ(paints, 0);
  // LevelGuide holds the number of the chosen type button, 3 for "Challenging".
  EXPECT_EQ(w->LevelGuide, 3);
}
