// The options of single topics: the fractions level (which relabels the Fractions type
// buttons), negative indices, the currency symbol and the trigonometric ratio.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/SelectionTables.h"
#include "mainwindow/Window1.h"
#include "model/Module1.h"

// The Fractions captions by the level menu's row: the arithmetic levels, or the conversions of
// "Basic".
void Window1::WriteFractionsCaptions() {
  const std::array<QString, 3> captions = selection::FractionsCaptions(PopupMenu4->currentIndex());
  StaticText2->setText(captions[0]);
  StaticText3->setText(captions[1]);
  StaticText4->setText(captions[2]);
}

void Window1::PopupMenu4_Open() { PopupMenu4->setCurrentIndex(1); }

void Window1::PopupMenu4_Change() {
  // A row set while Fractions is not shown (as at opening) changes no caption.
  if (PopupMenu4->isHidden()) return;
  WriteFractionsCaptions();
}

void Window1::NegPopup_Change() { Module1::NveIndices = NegPopup->currentIndex() == 1 ? 1 : 0; }

void Window1::EditCurrency_Open() {
  EditCurrency->setText("$");
  Module1::CurrSymbol = EditCurrency->text();
}

void Window1::EditCurrency_TextChange() { Module1::CurrSymbol = EditCurrency->text(); }

void Window1::TrigoPopup_Open() { TrigoPopup->setCurrentIndex(0); }
