#pragma once
// The program started as main() starts it (file types, application object, menu bar, bindings,
// main window shown offscreen), with a scripted desktop answering every dialog and the end of
// the event loop counted instead of ending anything. Each test is one run: tear-down ends it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <ostream>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/QuitDialogBox.h"
#include "mainwindow/Window1.h"
#include "model/Document.h"
#include "model/ModelFixture.h"
#include "model/Module1.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void ResetShellGlobals() {
  using namespace Module1;
  modeltest::ResetModel();
  Flag2 = Switch = 0;
  PageSetup.clear();
  Level = WSNumber = NrOfQuestions = KeepStartNr = PreviousNoQ = 0;
  WkSpace = DisplaySp = QNo = vScroll = 0;
  AveHeight = Adjusted2 = 0;
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetNumberSeparators(".", ",");
    ResetShellGlobals();
    platform::SeedRandom(20261217);
    ASSERT_TRUE(dir.isValid());
    quits = 0;
    App::EndEventLoop = [this] { ++quits; };
    _Startup();
    w = Window1::instance();
    bar = MenuBar1::instance();
  }
  void TearDown() override {
    _Shutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    App::EndEventLoop = nullptr;
    ResetShellGlobals();
    platform::ResetNumberSeparators();
  }

  // A choice from a menu: the enabling pass runs as the menu opens, then the item is chosen
  // (a disabled item cannot be).
  void Choose(QAction* item) {
    App::instance()->RunEnablingPass();
    item->trigger();
  }
  // Lets pending events run: resizes arrive and the preview repaints (the paint copies the
  // header fields into the model, as it does before the teacher can choose anything).
  static void Settle() { QCoreApplication::processEvents(); }
  // The menus as the teacher would see them on opening one.
  void OpenMenus() { App::instance()->RunEnablingPass(); }

  // Topic 1 and its first type: the integer sums, whose generator exists.
  void ChooseIntegers() {
    w->PopupMenu1->setCurrentIndex(1);
    w->RadioButton1->click();
  }
  void AddSums(int n) {
    w->EditField4->setText(QString::number(n));
    platform::Push(w->AddButton);
  }
  // Unsaved work: a worksheet with two sums.
  void MakeUnsavedWork() {
    ChooseIntegers();
    AddSums(2);
    ASSERT_EQ(Module1::N, 2);
    ASSERT_TRUE(Module1::TextHasChanged);
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  // A document of n sums written by the model's writer, the model left as it was found.
  QString WriteDocument(const QString& name, int n, const QString& title) {
    const modeltest::ModelState before = modeltest::CaptureModel();
    using namespace Module1;
    const int keepN = N;
    const QString school = School, keepTitle = WSTitle;
    for (int i = 1; i <= n; ++i) modeltest::FillSum(i, i, 1);
    N = n;
    School = "Hillside School";
    WSTitle = title;
    QString error;
    EXPECT_TRUE(SaveDocumentFile(Path(name), error)) << error.toStdString();
    for (int i = 1; i <= n; ++i) EmptySum(i);
    N = keepN;
    School = school;
    WSTitle = keepTitle;
    EXPECT_TRUE(before == modeltest::CaptureModel());
    return Path(name);
  }

  static QuitDialogBox* Dialog() { return QuitDialogBox::shown(); }

  platform::ScriptedDesktop desk;
  platform::ScopedDesktop deskGuard{&desk};
  QTemporaryDir dir;
  int quits = 0;
  Window1* w = nullptr;
  MenuBar1* bar = nullptr;
};
