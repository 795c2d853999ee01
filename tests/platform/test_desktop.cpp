#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>

#include "platform/Desktop.h"

using namespace platform;

TEST(Desktop, ScriptedDesktopRecordsAndAnswersInOrder) {
  ScriptedDesktop d;
  d.openAnswers = {"/tmp/a.wsh", ""};
  d.saveAnswers = {"/tmp/b.wsh"};
  d.pageSetupAnswers = {{true, "page=A5"}, {false, "page=A3"}};
  d.printAnswers = {true};

  d.MsgBox("first");
  d.Beep();
  d.Beep();
  EXPECT_EQ(d.OpenFileDialog("Worksheets (*.wsh)"), "/tmp/a.wsh");
  EXPECT_EQ(d.OpenFileDialog("x"), "");  // the queued cancel
  EXPECT_EQ(d.OpenFileDialog("y"), "");  // nothing queued: cancelled, never waits
  EXPECT_EQ(d.SaveFileDialog("Untitled", "Worksheets (*.wsh)"), "/tmp/b.wsh");
  EXPECT_EQ(d.SaveFileDialog("Second", "z"), "");
  QString setup = "page=A4";
  EXPECT_TRUE(d.PageSetupDialog(setup));
  EXPECT_EQ(setup, "page=A5");
  EXPECT_FALSE(d.PageSetupDialog(setup));  // a cancel keeps the string
  EXPECT_EQ(setup, "page=A5");
  EXPECT_FALSE(d.PageSetupDialog(setup));  // nothing queued
  QPrinter printer;
  EXPECT_TRUE(d.PrintDialog(printer));
  EXPECT_FALSE(d.PrintDialog(printer));
  d.OpenUrl("https://example.org");
  d.SetClipboardText("3 ÷ 4");

  EXPECT_EQ(d.messages, QStringList({"first"}));
  EXPECT_EQ(d.beeps, 2);
  EXPECT_EQ(d.dialogs, QStringList({"open", "open", "open", "save", "save", "pagesetup",
                                    "pagesetup", "pagesetup", "print", "print"}));
  EXPECT_EQ(d.openFilters, QStringList({"Worksheets (*.wsh)", "x", "y"}));
  EXPECT_EQ(d.saveNames, QStringList({"Untitled", "Second"}));
  EXPECT_EQ(d.pageSetupsIn, QStringList({"page=A4", "page=A5", "page=A5"}));
  EXPECT_EQ(d.urls, QStringList({"https://example.org"}));
  EXPECT_EQ(d.ClipboardText(), "3 ÷ 4");
}

TEST(Desktop, ScopedDesktopInstallsAndRestores) {
  Desktop* qt = &desktop();
  EXPECT_NE(dynamic_cast<QtDesktop*>(qt), nullptr);
  ScriptedDesktop outer, inner;
  {
    ScopedDesktop a(&outer);
    EXPECT_EQ(&desktop(), &outer);
    {
      ScopedDesktop b(&inner);
      desktop().MsgBox("to inner");
    }
    EXPECT_EQ(&desktop(), &outer);
  }
  EXPECT_EQ(&desktop(), qt);
  EXPECT_EQ(inner.messages, QStringList({"to inner"}));
  EXPECT_TRUE(outer.messages.isEmpty());
}

TEST(Desktop, QtMessageBoxShowsTheTextAndReturnsWhenDismissed) {
  QString shown;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
    if (modal) modal->close();  // never leave a test waiting on a dialog
  });
  QtDesktop().MsgBox("Sum 3 – 1 is done.");
  EXPECT_EQ(shown, "Sum 3 – 1 is done.");
}

TEST(Desktop, QtClipboardRoundTrip) {
  QtDesktop d;
  d.SetClipboardText("π ≈ 3.14");
  EXPECT_EQ(d.ClipboardText(), "π ≈ 3.14");
}

TEST(PageSetup, StringRoundTripsTheLayout) {
  const QPageLayout layouts[] = {
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36)),
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(18, 27.5, 9, 72)),
      QPageLayout(QPageSize(QSizeF(400, 500), QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)),
  };
  for (const QPageLayout& layout : layouts) {
    const QString text = PageSetupToString(layout);
    QPageLayout back;
    ASSERT_TRUE(PageSetupFromString(text, back)) << text.toStdString();
    EXPECT_TRUE(back.pageSize().isEquivalentTo(layout.pageSize())) << text.toStdString();
    EXPECT_EQ(back.orientation(), layout.orientation()) << text.toStdString();
    EXPECT_EQ(back.margins(QPageLayout::Point), layout.margins(QPageLayout::Point))
        << text.toStdString();
    EXPECT_EQ(PageSetupToString(back), text);
  }
}

TEST(PageSetup, UnreadableStringsLeaveTheLayoutAlone) {
  const QPageLayout original(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                             QMarginsF(10, 20, 30, 40));
  const char* bad[] = {"",
                       "nonsense",
                       "page=NoSuchPaper",
                       "page=A4;orientation=sideways",
                       "page=A4;margins=1,2,3",
                       "page=A4;margins=1,2,x,4",
                       "page=A4;margins=-1,2,3,4",
                       "page=Custom;size=0x100",
                       "page=Custom;size=axb"};
  for (const char* text : bad) {
    QPageLayout layout = original;
    EXPECT_FALSE(PageSetupFromString(text, layout)) << text;
    EXPECT_TRUE(layout.isEquivalentTo(original)) << text;
  }
}

TEST(PageSetup, ApplyGivesThePrinterTheLayout) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QPageLayout wanted(QPageSize(QPageSize::Legal), QPageLayout::Landscape,
                           QMarginsF(20, 30, 40, 50));
  ApplyPageSetup(printer, PageSetupToString(wanted));
  const QPageLayout got = printer.pageLayout();
  EXPECT_EQ(got.pageSize().id(), QPageSize::Legal);
  EXPECT_EQ(got.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(got.margins(QPageLayout::Point), QMarginsF(20, 30, 40, 50));
  // An unreadable string changes nothing.
  ApplyPageSetup(printer, "page=A4;orientation=sideways");
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Legal);
}
