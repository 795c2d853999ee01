// Add New Sum: one press makes the count of sums per press of the selected topic and type, each
// by the topic's generator, within the worksheet's 200 sums, and records what Undo needs.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "generators/Redraw.h"
#include "generators/Topics.h"
#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "mainwindow/Window1_Metrics.h"
#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Desktop.h"
#include "platform/Numbers.h"

namespace {

constexpr const char* kNoGenerator = "Sums of this topic cannot be made yet.";

// Makes sum N + 1. False when the topic's generator made none: the slot is emptied again and
// the pending marks are back as they were, so the worksheet is exactly as before the attempt.
generators::SumResult MakeNextSum(Window1& w) {
  using namespace Module1;
  A = 0;
  B = 0;
  C = 0;
  N = N + 1;
  WkSpace = std::clamp(w.PopupMenu3->currentIndex(), 0, 15);
  QHeight2[N] = WkSpace * 24;
  // Marks for the sum after this one; this one took the pending marks already in its slot.
  const QString keptLabel = MarksIndi[N + 1];
  const double keptMarks = Marks[N + 1];
  commands::StoreMarks(N + 1, commands::ReadMarks(w.MarksField->text()));
  const int topic = w.PopupMenu1->currentIndex();
  Topic[N] = topic;
  // Word problems measure their own question height.
  if (topic >= 1 && topic <= 18) QHeight1[N] = topic == 6 ? 34 : 22;

  const generators::SumResult result = generators::MakeSum(topic);
  if (result != generators::SumResult::Made) {
    NumToClean = N;
    ClearArrayN();
    MarksIndi[N + 1] = keptLabel;
    Marks[N + 1] = keptMarks;
    N = N - 1;
  }
  return result;
}

}  // namespace

void Window1::AddButton_Action() {
  using namespace Module1;
  SetTextColor(RorWStaticText, QColor(kBlack));
  bool added = false;
  if (N >= kMaxSums) {
    platform::desktop().Beep();
    SetTextColor(RorWStaticText, QColor(kRed));
    RorWStaticText->setText(
        QStringLiteral("The maximum number of sums is 200. Unable to add new sum."));
    AddButton->setEnabled(false);
    TextHasChanged = true;
  } else {
    previewmetrics::TakeLastPaint(*this);
    const int keptStart = KeepStartNr;
    const int keptUndo = UndMenuActive;
    KeepStartNr = N + 1;
    UndMenuActive = 3;
    FillSumOptions();
    // The count is never more than the room left (the count field and the end of every press
    // keep it so); cut here too, so that no slot past the pending one is ever written.
    const int count = std::clamp(NrOfQuestions, 0, kMaxSums - N);
    generators::SumResult result = generators::SumResult::Made;
    for (int pass = 0; pass < count && result == generators::SumResult::Made; ++pass) {
      result = MakeNextSum(*this);
      added = added || result == generators::SumResult::Made;
    }

    if (added) {
      TextHasChanged = true;
      previewmetrics::UpdatePreviewMetrics(*this, previewmetrics::Caller::Add);
    } else {
      // Nothing was made: what Undo would take back stays the last change that was made.
      KeepStartNr = keptStart;
      UndMenuActive = keptUndo;
    }

    if (N == kMaxSums) {
      platform::desktop().Beep();
      SetTextColor(RorWStaticText, QColor(kRed));
      RorWStaticText->setText(
          QStringLiteral("You have reached the maximum number of sums for the worksheet."));
      AddButton->setEnabled(false);
    } else if (result != generators::SumResult::Made) {
      platform::desktop().Beep();
      SetTextColor(RorWStaticText, QColor(kRed));
      RorWStaticText->setText(QString::fromUtf8(result == generators::SumResult::NotMade
                                                    ? kNoGenerator
                                                    : generators::kNoMoreDifferentSums));
    } else {
      RorWStaticText->setText(commands::GuidanceText(*this));
    }
  }

  Canvas1->Invalidate();
  if (yDocFirstLine < previewmetrics::kTop) ScrollBar1->setEnabled(true);
  EditField1->setEnabled(N > 0);
  DeleteButton->setEnabled(N > 0);
  PrintButton->setEnabled(N > 0);
  // The count of the press that made sums, for its undo; a press that made none keeps the count
  // of the one Undo would take back.
  if (added) PreviousNoQ = NrOfQuestions;
  if (NrOfQuestions > kMaxSums - N) {
    NrOfQuestions = kMaxSums - N;
    commands::SetFieldText(*this, EditField4, platform::Str(NrOfQuestions),
                           &Window1::EditField4_TextChange);
    commands::CaretToEnd(EditField4);
  } else if (NrOfQuestions == 1 && EditField4->text() != QStringLiteral("1")) {
    EditField4->setText(QStringLiteral("1"));
    commands::CaretToEnd(EditField4);
  }
  // The compact layout's metrics from the rows as the preview lays them out.
  if (!CheckBox7->isChecked()) CheckBox7_Action();
}
