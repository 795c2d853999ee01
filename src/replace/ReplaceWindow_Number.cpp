// Choosing the sum to replace: the number field with its typing rule and key filter, the arrow
// steps, OK and Change Number.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"
#include "replace/ReplaceWindow.h"

namespace {

// The sums of the worksheet are 1 ... N; the candidate's slot is none of them.
bool IsSumNumber(int nr) { return nr > 0 && nr <= Module1::N; }

}  // namespace

// After every change the field is empty or holds the number of a sum, without leading zeros.
void ReplaceWindow::EditField4_TextChange() {
  using namespace Module1;
  Nbr = platform::ToInt(platform::CDbl(EditField4->text()));
  if (IsSumNumber(Nbr)) {
    const QString digits = platform::Str(Nbr);
    if (EditField4->text() != digits) EditField4->setText(digits);
    EditField4->setCursorPosition(digits.size());
    PushButton1->setEnabled(true);
  } else {
    // The handler does not run again for the text it empties here: nothing is chosen.
    Nbr = 0;
    if (!EditField4->text().isEmpty()) EditField4->setText(QString());
    PushButton1->setEnabled(false);
  }
}

bool ReplaceWindow::EditField4_KeyDown(const QString& Key) {
  const QChar up(30), down(31);
  if (Key == QString(up)) {
    Step(true, true);
  } else if (Key == QString(down) && !EditField4->text().isEmpty()) {
    Step(false, true);
  }
  if (Key.size() == 1) {
    const QChar k = Key[0];
    if (k >= u'0' && k <= u'9') return false;
    switch (k.unicode()) {
      case 8:    // backspace
      case 9:    // tab
      case 13:   // return: OK, when it is enabled
      case 28:   // left
      case 29:   // right
      case 127:  // delete
        return false;
      default:
        break;
    }
  }
  return true;
}

void ReplaceWindow::LittleArrows1_Up() { Step(true, false); }

void ReplaceWindow::LittleArrows1_Down() { Step(false, false); }

void ReplaceWindow::Step(bool up, bool arrowKey) {
  using namespace Module1;
  NrChanged = CandidateExists() ? NrChanged + 1 : 0;
  const int before = Nbr;
  if (up) {
    if (Nbr < N) Nbr = Nbr + 1;
  } else {
    if (Nbr > 1) Nbr = Nbr - 1;
  }
  if (Nbr != before) {
    EditField4->setText(platform::Str(Nbr));  // the typing rule enables OK
    Canvas1->Invalidate();
    Canvas3->Invalidate();
    if (arrowKey) StaticText3->setText(kNumberDisplayed);
  }
  // Nothing is chosen while the number is 0 (the lower arrow on an empty field): the undo slot
  // is no sum whose question could be copied.
  CpButton->setVisible(IsSumNumber(Nbr) && Topic[Nbr] >= 18);
  numberConfirmed_ = false;
  OfferReplace();
  EditField4->setReadOnly(true);
  StaticText5->show();
  RepaintPanes();
}

void ReplaceWindow::PushButton1_Action() {
  using namespace Module1;
  if (!IsSumNumber(Nbr)) return;  // OK is offered only for the number of a sum
  Canvas1->Invalidate();
  Canvas3->Invalidate();
  EditField4->setReadOnly(true);
  PushButton1->setEnabled(false);
  PushButton2->setEnabled(true);
  numberConfirmed_ = true;
  // The first OK makes the first candidate; a later one keeps it, unless an earlier attempt
  // left no candidate to keep.
  const bool make = NrChanged == 0 || !CandidateExists();
  if (make) MakeCandidate();
  OfferCopy();
  CpButton->setVisible(Topic[Nbr] >= 18);
  OfferReplace();
  PushButton4->setEnabled(true);
  StaticText5->show();
  StaticText6->show();
  // When no candidate could be made the guidance line keeps the reason MakeCandidate gave.
  if (CandidateExists()) StaticText3->setText(kChangeChoices);
}

void ReplaceWindow::PushButton2_Action() {
  NrChanged = NrChanged + 1;
  EditField4->setEnabled(true);
  EditField4->setSelection(0, EditField4->text().size());
  StaticText3->setText(kEnterNumber);
  EditField4->setFocus();
  PushButton2->setEnabled(false);
  numberConfirmed_ = false;
  OfferReplace();
  EditField4->setReadOnly(false);
}

void ReplaceWindow::OfferReplace() {
  PushButton3->setEnabled(numberConfirmed_ && CandidateExists());
}
