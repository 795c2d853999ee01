#pragma once
// A freshly opened help window on a "." system, and the moves a teacher makes in it: choose a
// topic, click a type button or box, point at a control, paint the description pane.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "help/MainHelp.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetNumberSeparators(".", ",");
    Module1::DecPt = ".";
    ASSERT_FALSE(MainHelp::exists());
    w = MainHelp::instance();
  }
  void TearDown() override {
    if (MainHelp::exists()) delete MainHelp::instance();
    Module1::DecPt = ".";
    platform::ResetNumberSeparators();
  }

  void Choose(int topic) { w->PopupMenu1->setCurrentIndex(topic); }
  QRadioButton* Type(int k) const {
    QRadioButton* b[] = {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4,
                         w->RadioButton5};
    return b[k - 1];
  }
  QLabel* Caption(int k) const {
    QLabel* c[] = {w->StaticText1, w->StaticText2, w->StaticText3, w->StaticText4, w->StaticText32};
    return c[k - 1];
  }
  QCheckBox* Box(int k) const {
    QCheckBox* b[] = {w->CheckBox1, w->CheckBox2, w->CheckBox3, w->CheckBox4, w->CheckBox5};
    return b[k - 1];
  }
  QLabel* Number(int k) const {
    QLabel* l[] = {w->StaticText13, w->StaticText14, w->StaticText15, w->StaticText16,
                   w->StaticText18};
    return l[k - 1];
  }
  // A click on a type button as the user makes it (a click selects, then the action runs).
  void ClickType(int k) { Type(k)->click(); }
  void ChooseType(int topic, int k) {
    Choose(topic);
    ClickType(k);
  }
  static void Enter(QWidget* c) {
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(c, &e);
  }
  static void Leave(QWidget* c) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(c, &e);
  }
  static QColor Colour(const QLabel* l) { return MainHelp::TextColor(l); }
  static QColor C(QRgb rgb) { return QColor(rgb); }

  // The pane painted on a fresh recording surface of its size.
  std::shared_ptr<const platform::RecordingGraphics> Paint() {
    auto g =
        std::make_shared<platform::RecordingGraphics>(w->Canvas1->width(), w->Canvas1->height());
    w->Canvas1_Paint(*g);
    return g;
  }

  // Every description a teacher can bring up: every topic, every type button it shows and every
  // row of the option menu shown with it, named "topic 5 type 3" (and the row's text).
  void ForEachDescription(const std::function<void(const QString&)>& visit) {
    for (int topic = 1; topic <= 31; ++topic) {
      Choose(topic);
      for (int k = 1; k <= 5; ++k) {
        if (Type(k)->isHidden()) continue;
        ClickType(k);
        const QString key = QStringLiteral("topic %1 type %2").arg(topic).arg(k);
        QComboBox* menu = nullptr;
        for (QComboBox* m : {w->PopupMenu5, w->PopupMenu4, w->TrigoPopup})
          if (!menu && !m->isHidden()) menu = m;
        if (!menu) {
          visit(key);
          continue;
        }
        for (int row = 0; row < menu->count(); ++row) {
          menu->setCurrentIndex(row);
          visit(key + QLatin1Char(' ') + menu->currentText());
        }
      }
    }
  }

  MainHelp* w = nullptr;
};
