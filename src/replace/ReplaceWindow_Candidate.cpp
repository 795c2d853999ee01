// The candidate: making it (through the main window's hidden Replace button), drawing another,
// putting it in the chosen sum's place, dropping it, and copying a question to the clipboard.

#include <QLabel>
#include <QPushButton>

#include "generators/Redraw.h"
#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "replace/ReplaceWindow.h"

namespace {

// The status texts of an Add that made nothing, for a candidate that could not be made.
QString NoCandidateText() {
  return generators::LastSumResult() == generators::SumResult::NoMoreDifferent
             ? QString::fromUtf8(generators::kNoMoreDifferentSums)
             : QStringLiteral("Sums of this topic cannot be made yet.");
}

// The question text of a slot as the teacher would paste it: a polygon-angle sum keeps its
// sentence in Q1, every other topic its question in Q.
QString QuestionText(int slot) {
  return Module1::Topic[slot] == 18 ? Module1::Q1[slot] : Module1::Q[slot];
}

}  // namespace

void ReplaceWindow::MakeCandidate() {
  Module1::NumToClean = CandidateSlot();
  Module1::ClearArrayN();
  platform::Push(Window1::instance()->PushButton1);
  Canvas2->Invalidate();
  Canvas4->Invalidate();
  OfferCopy();
  if (!CandidateExists()) {
    // Every sum the generator could draw is on the worksheet already (or the topic has no
    // generator): the sum stays as it is, and the teacher is told why.
    platform::desktop().Beep();
    StaticText3->setText(NoCandidateText());
  }
}

void ReplaceWindow::PushButton4_Action() {
  MakeCandidate();
  OfferReplace();
  if (CandidateExists()) StaticText3->setText(kDifferentTopic);
}

void ReplaceWindow::PushButton3_Action() {
  using namespace Module1;
  const int nr = Nbr;
  const int slot = CandidateSlot();
  // Replace is offered only for a confirmed sum and an existing candidate; a sum is never
  // replaced by an empty slot.
  if (nr < 1 || nr > N || !CandidateExists()) return;

  NrToSend = nr;
  NrToReceive = 0;
  DataReplace();
  MarksIndi[nr] = MarksIndi[slot];
  Marks[nr] = Marks[slot];
  NumToClean = nr;
  ClearArrayN();
  NrToSend = slot;
  NrToReceive = nr;
  DataReplace();
  UndMenuActive = 1;
  commands::RecordReplacement(nr);
  NumToClean = slot;
  ClearArrayN();  // the pending marks stay for the next new sum
  TextHasChanged = true;
  const bool heightChanged = QHeight1[nr] != QHeight1[0] || QHeight2[nr] != QHeight2[0];
  close();

  Window1* w = Window1::instance();
  // A taller or shorter row moves every later sum: the preview's metrics and scroll bar follow.
  if (heightChanged) commands::SumChangedInPlace(*w);
  w->Canvas1->Invalidate();
}

void ReplaceWindow::PushButton5_Action() {
  Finish();  // the candidate goes; its pending marks stay
  close();
}

void ReplaceWindow::CpButton_Action() {
  const int nr = Module1::Nbr;
  if (nr < 1 || nr > Module1::N) return;
  platform::desktop().SetClipboardText(QuestionText(nr));
}

void ReplaceWindow::CopyButton_Action() {
  // Without a candidate there is no question to copy: what the clipboard holds stays.
  if (!CandidateExists()) return;
  platform::desktop().SetClipboardText(QuestionText(CandidateSlot()));
}

void ReplaceWindow::OfferCopy() {
  CopyButton->setVisible(CandidateExists() && Module1::Topic[CandidateSlot()] >= 18);
}
