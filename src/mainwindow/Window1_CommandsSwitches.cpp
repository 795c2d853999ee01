// The layout switches (working-space menu, "Include Working Spaces", "Provide Answer Spaces"),
// the header fields, and the Info and Quit buttons.

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <algorithm>

#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "mainwindow/Window1_Metrics.h"
#include "model/Module1.h"
#include "platform/Canvas.h"

void Window1::PopupMenu3_Change() {
  // The menu's rows are 0 ... 15 lines; a menu without a row gives none.
  Module1::WkSpace = std::clamp(PopupMenu3->currentIndex(), 0, 15);
  Module1::DisplaySp = CheckBox6->isChecked() ? 1 : 0;
}

void Window1::CheckBox6_Action() {
  Module1::DisplaySp = CheckBox6->isChecked() ? 1 : 0;
  previewmetrics::UpdatePreviewMetrics(*this, previewmetrics::Caller::CheckBox6);
  Canvas1->Invalidate();
}

void Window1::CheckBox7_Action() {
  previewmetrics::SetScrollValue(*this, 0);
  // The next change of the scroll value repaints at once, once: the variants below read the row
  // state of that repaint.
  Module1::UdDisplay = 1;
  Module1::UdDisplay2 = 0;
  if (!CheckBox7->isChecked()) {
    // Working spaces are never shown in the compact layout.
    commands::SetTicked(*this, CheckBox6, false, &Window1::CheckBox6_Action);
    CheckBox6->setEnabled(false);
    previewmetrics::UpdatePreviewMetrics(*this, previewmetrics::Caller::CheckBox7);
  } else {
    commands::SetTicked(*this, CheckBox6, true, &Window1::CheckBox6_Action);
    CheckBox6->setEnabled(true);
  }
}

namespace {
// Every header field: the worksheet has changed and the preview shows the new header.
void HeaderChanged(Window1& w) {
  Module1::TextHasChanged = true;
  w.Canvas1->Invalidate();
}
}  // namespace

void Window1::SchoolField_TextChange() { HeaderChanged(*this); }
void Window1::WSTField_TextChange() { HeaderChanged(*this); }
void Window1::InstrField_TextChange() {
  HeaderChanged(*this);
  previewmetrics::HeaderEdited(*this);  // wrapped instructions move the sums
}
void Window1::NameSpField_TextChange() { HeaderChanged(*this); }
void Window1::ClassSpField_TextChange() { HeaderChanged(*this); }
void Window1::DateSpField_TextChange() { HeaderChanged(*this); }

// The topic information window: the one open, or a new one.
void Window1::InfoButton_Action() {
  if (Shell.ShowTopicInfo) Shell.ShowTopicInfo();
}

void Window1::QuitButton_Action() {
  Module1::Flag2 = 3;
  if (!Module1::TextHasChanged) Module1::Switch = 1;
  // Quitting offers every window its cancel-close first: the main window's shows the
  // save-changes dialog when there are unsaved changes.
  if (Shell.Quit) Shell.Quit();
}
