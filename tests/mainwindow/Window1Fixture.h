#pragma once
// A freshly opened main window on a "." system, a scripted desktop that counts beeps, and the
// moves a teacher makes: choose a topic, click a button or box, point at a control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Desktop.h"
#include "platform/Numbers.h"

// Puts the option and selection globals back to their start values.
inline void ResetSelectionGlobals() {
  Module1::N = 0;
  Module1::Level = 0;
  Module1::DecPt = QString();
  Module1::TSep = QString();
  Module1::TSepDec = QString();
  Module1::CurrSymbol = QString();
  Module1::NveIndices = 0;
  Module1::NrOfQuestions = 0;
  Module1::WSNumber = 0;
  Module1::yDocFirstLine = 0;
  Module1::VerNo = 0;
}

class Window1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetNumberSeparators(decimalSeparator(), groupSeparator());
    ResetSelectionGlobals();
    w.reset(new Window1());
  }
  void TearDown() override {
    w.reset();
    ResetSelectionGlobals();
    platform::ResetNumberSeparators();
  }
  virtual QString decimalSeparator() const { return "."; }
  virtual QString groupSeparator() const { return ","; }

  void Choose(int topic) { w->PopupMenu1->setCurrentIndex(topic); }
  static void Click(QAbstractButton* b) { b->click(); }
  static void Enter(QWidget* c) {
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(c, &e);
  }
  static void Leave(QWidget* c) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(c, &e);
  }
  QRadioButton* TypeButton(int i) const {
    QRadioButton* b[] = {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4,
                         w->RadioButton5};
    return b[i - 1];
  }
  QLabel* TypeCaption(int i) const {
    QLabel* c[] = {w->StaticText1, w->StaticText2, w->StaticText3, w->StaticText4, w->StaticText32};
    return c[i - 1];
  }
  QCheckBox* Box(int i) const {
    QCheckBox* b[] = {w->CheckBox1, w->CheckBox2, w->CheckBox3, w->CheckBox4, w->CheckBox5};
    return b[i - 1];
  }
  QLabel* NumberLabel(int i) const {
    QLabel* l[] = {w->StaticText13, w->StaticText14, w->StaticText15, w->StaticText16,
                   w->StaticText18};
    return l[i - 1];
  }
  static QColor Colour(const QLabel* l) { return Window1::TextColor(l); }
  static QColor C(QRgb rgb) { return QColor(rgb); }

  // Simple Equations with the Challenging type: the five boxes in use.
  void ChallengingEquations() {
    Choose(5);
    Click(w->RadioButton3);
  }

  platform::ScriptedDesktop desk;
  platform::ScopedDesktop deskGuard{&desk};
  std::unique_ptr<Window1> w;
};
