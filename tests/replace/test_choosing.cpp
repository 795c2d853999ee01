// The replace window's opening state and its workflow: the number field's rules through key
// events, the arrow steps, OK, Change Number and Change Question, with the guidance texts.

#include "ReplaceFixture.h"

namespace {

using ChoosingTest = ReplaceTest;

// G1 shows at opening and after Change Number, G2 after an arrow key's step, G3 after OK and G4
// after Change Question.
const QString G1 = "Enter the number of the question to be replaced and click OK.";
const QString G2 = "When the number of the question to be replaced is displayed, click OK.";
const QString G3 =
    "To replace a different question, click Change Number.\nTo generate a new replacement "
    "question, click Change Question.";
const QString G4 =
    "To generate a question from a different topic, click Cancel and then select a new topic.";

// The controls whose state the window's workflow is made of.
struct Controls {
  // The expected lists are positional, so the order matters: ok to changeQuestion tell whether
  // PushButton1 to PushButton4 are enabled, answer1 and answer2 whether StaticText5 and
  // StaticText6 are not hidden.
  QString field;
  bool readOnly, ok, changeNumber, replace, changeQuestion, answer1, answer2;
  QString guidance;
  bool operator==(const Controls&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints named states
// instead of raw bytes.
void PrintTo(const Controls& c, std::ostream* os) {
  *os << "field \"" << c.field.toStdString() << "\"" << (c.readOnly ? " read-only" : "") << " ok "
      << c.ok << " changeNumber " << c.changeNumber << " replace " << c.replace
      << " changeQuestion " << c.changeQuestion << " answers " << c.answer1 << c.answer2
      << " guidance \"" << c.guidance.toStdString() << "\"";
}
Controls Read(const ReplaceWindow* r) {
  // isHidden tells only whether the widget itself was hidden, whereas isVisible would also depend
  // on its parents being shown.
  return {r->EditField4->text(),       r->EditField4->isReadOnly(), r->PushButton1->isEnabled(),
          r->PushButton2->isEnabled(), r->PushButton3->isEnabled(), r->PushButton4->isEnabled(),
          !r->StaticText5->isHidden(), !r->StaticText6->isHidden(), r->StaticText3->text()};
}

TEST_F(ChoosingTest, OpensInItsOpeningStateAndAgainFreshAfterAClose) {
  MakeWorksheet(1, 1, 3);
  // The first pass leaves a candidate and a count of 1 behind, so the second proves that neither
  // outlives the close.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    OpenReplace();
    EXPECT_EQ(r->windowTitle(), "Riridezodavavi Replace");
    EXPECT_EQ(r->size(), QSize(620, 450));
    EXPECT_EQ(Read(r), (Controls{"", false, false, false, false, false, false, false, G1}));
    EXPECT_TRUE(r->PushButton5->isEnabled());
    EXPECT_TRUE(r->CopyButton->isHidden());
    EXPECT_TRUE(r->CpButton->isHidden());
    EXPECT_EQ(r->NrChanged, 0);
    EXPECT_EQ(Module1::Nbr, 0);
    EXPECT_EQ(Module1::N, 3) << "the worksheet's count never includes the candidate";
    ChooseSum(2);
    Keys("^");  // a step once a candidate exists counts
    EXPECT_EQ(r->NrChanged, 1);
    Push(r->PushButton5);
    EXPECT_EQ(ReplaceWindow::shown(), nullptr);
    EXPECT_EQ(Module1::Nbr, 0);
    // Deletes the closed window now, so that the next opening cannot meet the old one.
    Discard();
  }
}

// The keys are in the notation of Keys; nbr is the expected Module1::Nbr, which is 0 whenever the
// field ends up empty.
struct FieldCase {
  const char* name;
  const char* keys;
  QString text;
  bool ok;
  int nbr;
};

// Twelve sums: the valid numbers are 1 ... 12.
TEST_F(ChoosingTest, NumberFieldKeepsOnlyTheNumberOfASum) {
  MakeWorksheet(1, 1, 12);
  // A number that grows too large empties the whole field, not just its last digit: 1 is accepted,
  // then 13 exceeds 12 and nothing is left. In "5<0" the zero lands before the 5 and is dropped
  // again.
  const FieldCase cases[] = {
      {"one then three is too large", "13", "", false, 0},
      {"one then two", "12", "12", true, 12},
      {"zero empties the field", "0", "", false, 0},
      {"a zero before a number is dropped", "5<0", "5", true, 5},
      {"letters and signs are swallowed", "a-7.b", "7", true, 7},
      {"backspace edits", "11#", "1", true, 1},
      {"down arrow on the empty field does nothing", "v", "", false, 0},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenReplace();
    Keys(c.keys);
    EXPECT_EQ(r->EditField4->text(), c.text);
    EXPECT_EQ(r->PushButton1->isEnabled(), c.ok);
    EXPECT_EQ(Module1::Nbr, c.nbr);
    EXPECT_FALSE(r->EditField4->isReadOnly());
    // The cursor must end up behind the number even where the key went in at the front, as in
    // "5<0".
    EXPECT_EQ(r->EditField4->cursorPosition(), c.text.size());
    Push(r->PushButton5);
    Discard();
  }
}

TEST_F(ChoosingTest, TwoHundredSumsTakeThreeDigitsAndNoFourth) {
  MakeWorksheet(1, 1, 200);
  OpenReplace();
  // With three digits in place the fourth key is ignored, so 200 stays instead of being emptied as
  // too large.
  Keys("2001");
  EXPECT_EQ(r->EditField4->text(), "200");
  EXPECT_EQ(Module1::Nbr, 200);
  // Backspace leaves 20, and the 1 then makes 201, which has only three digits but exceeds the 200
  // sums.
  Keys("#1");
  EXPECT_EQ(r->EditField4->text(), "") << "201 is no sum";
  EXPECT_FALSE(r->PushButton1->isEnabled());
  ChooseSum(200);
  EXPECT_EQ(Slot(), 201);
  EXPECT_TRUE(ReplaceWindow::CandidateExists()) << "the candidate takes the model's last slot";
}

TEST_F(ChoosingTest, ArrowStepsShowTheNumberAndLockTheField) {
  MakeWorksheet(1, 1, 12);

  OpenReplace();
  // Stepping up from the empty field starts at sum 1, and OK is offered without any typing.
  Keys("^");
  EXPECT_EQ(Read(r), (Controls{"1", true, true, false, false, false, true, false, G2}));
  Keys("5");  // the field is read-only after a step
  EXPECT_EQ(r->EditField4->text(), "1");
  Keys("v");  // at sum 1 nothing changes
  EXPECT_EQ(Module1::Nbr, 1);
  Push(r->PushButton5);
  Discard();

  OpenReplace();
  ClickLowerArrow();  // nothing to step down from: no number, yet the field locks
  EXPECT_EQ(Read(r), (Controls{"", true, false, false, false, false, true, false, G1}));
  ClickUpperArrow();  // the little arrows leave the guidance line as it is
  EXPECT_EQ(Read(r), (Controls{"1", true, true, false, false, false, true, false, G1}));
  Push(r->PushButton5);
  Discard();

  OpenReplace();
  // The first step goes from 11 to 12 and locks the field, yet the second arrow key is still
  // handled and stops at 12.
  Keys("11^^");  // no step beyond the last sum
  EXPECT_EQ(r->EditField4->text(), "12");
  EXPECT_EQ(r->NrChanged, 0) << "steps before the first candidate";
}

TEST_F(ChoosingTest, OkChangeNumberAndChangeQuestionMoveThroughTheStates) {
  MakeWorksheet(1, 1, 12);
  OpenReplace();
  ChooseSum(3);
  EXPECT_EQ(Read(r), (Controls{"3", true, false, true, true, true, true, true, G3}));
  const QString first = Module1::Q[Slot()];
  ASSERT_FALSE(first.isEmpty());
  // The candidate sits just behind the worksheet's sums, at 12 + 1.
  EXPECT_EQ(Slot(), 13);
  EXPECT_EQ(Module1::Topic[Slot()], 1);

  Push(r->PushButton2);  // Change Number
  // The candidate's answer stays shown, but OK is off although the field still holds 3: it comes
  // back only once a number is entered.
  EXPECT_EQ(Read(r), (Controls{"3", false, false, false, false, true, true, true, G1}));
  EXPECT_EQ(r->EditField4->selectedText(), "3");
  EXPECT_EQ(r->NrChanged, 1);
  Keys("7");  // replaces the selected number
  EXPECT_EQ(r->EditField4->text(), "7");
  Keys("\r");  // Return presses OK, the default button
  EXPECT_EQ(Read(r), (Controls{"7", true, false, true, true, true, true, true, G3}));
  EXPECT_EQ(Module1::Q[Slot()], first) << "OK after Change Number keeps the candidate";

  Keys("^");  // a changed number must be confirmed again before Replace
  EXPECT_EQ(Read(r), (Controls{"8", true, true, true, false, true, true, true, G2}));
  // Change Number counted once and this step once; typing 7 and confirming it added nothing.
  EXPECT_EQ(r->NrChanged, 2);

  // Starting with the first candidate makes each new question differ from it as well as from the
  // other new ones.
  QStringList seen{first};
  for (int press = 0; press < 3; ++press) {
    Push(r->PushButton4);  // Change Question
    const QString q = Module1::Q[Slot()];
    EXPECT_FALSE(q.isEmpty());
    EXPECT_FALSE(seen.contains(q)) << q.toStdString();
    seen << q;
  }
  // A new question does not confirm the changed number: OK is still on and Replace still off.
  EXPECT_EQ(Read(r), (Controls{"8", true, true, true, false, true, true, true, G4}));
  EXPECT_EQ(r->NrChanged, 2) << "Change Question does not count";

  Push(r->PushButton1);
  EXPECT_EQ(Read(r), (Controls{"8", true, false, true, true, true, true, true, G3}));
  // OK confirms the number for the candidate already there and draws no new one.
  EXPECT_EQ(Module1::Q[Slot()], seen.last());
  EXPECT_EQ(Module1::N, 12);
}

}  // namespace
