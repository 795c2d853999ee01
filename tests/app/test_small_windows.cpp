// The About box and the topic information window.

#include <QMouseEvent>
#include <QTest>

#include "AppFixture.h"
#include "app/AboutBox.h"
#include "app/InfoBox.h"

namespace {

using SmallWindowsTest = AppTest;

// Sends a bare event with nothing but its type, so a handler must not cast it to a richer class
// such as QEnterEvent. sendEvent returns only after delivery, so the effect can be checked on the
// next line.
void Send(QWidget* target, QEvent::Type type) {
  QEvent e(type);
  QApplication::sendEvent(target, &e);
}

TEST_F(SmallWindowsTest, LinkTurnsRedUnderThePointerAndOpensTheAddressOnce) {
  AboutBox* about = AboutBox::instance();
  about->Show();
  QLabel* link = about->StaticText2;
  EXPECT_EQ(link->text(), MakerWebAddress());
  // Without this, the comparison above would also pass with both texts empty.
  EXPECT_FALSE(MakerWebAddress().isEmpty());
  EXPECT_EQ(Window1::TextColor(link), QColor(0, 0, 255));
  Send(link, QEvent::Enter);
  EXPECT_EQ(Window1::TextColor(link), QColor(255, 0, 0));
  Send(link, QEvent::Leave);
  EXPECT_EQ(Window1::TextColor(link), QColor(0, 0, 255));

  QTest::mouseClick(link, Qt::LeftButton);
  // Comparing the whole list also catches a second opening, say one on press and another on
  // release.
  EXPECT_EQ(desk.urls, QStringList{MakerWebAddress()});

  platform::Push(about->PushButton1);
  EXPECT_EQ(AboutBox::shown(), nullptr);
}

TEST_F(SmallWindowsTest, AboutBoxShowsTheProgramsIconOrAnEmptyAreaWithoutIt) {
  ForgetOQIcon48();
  const QImage icon = OQIcon48();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(48, 48));
  AboutBox* about = AboutBox::instance();
  EXPECT_FALSE(about->Canvas1->pixmap().isNull());
  about->close();

  // The path outlives this test, so it is put back at the end. The checks in between are EXPECTs,
  // which carry on after a failure; a failing ASSERT would return and skip the restoring lines.
  const QString keep = OQIcon48Path;
  OQIcon48Path = ":/no-such-icon.png";
  ForgetOQIcon48();
  AboutBox* bare = AboutBox::instance();
  EXPECT_NE(bare, about);  // a fresh box after a close
  EXPECT_TRUE(bare->Canvas1->pixmap().isNull());
  OQIcon48Path = keep;
  ForgetOQIcon48();
}

TEST_F(SmallWindowsTest, InfoWindowClosesOnOkReturnAndBackgroundButNotOnItsTexts) {
  InfoBox* info = InfoBox::instance();
  info->Show();
  // Section 0 to 0 is the text before the first line break, so the trailing space counts.
  EXPECT_EQ(info->StaticText4->text().section('\n', 0, 0),
            "1.  Integers - Includes sums on addition, subtraction, multiplication and division "
            "of positive and negative integers, removal of ");
  QTest::mouseClick(info->StaticText27, Qt::LeftButton);  // a topic line
  EXPECT_EQ(InfoBox::shown(), info);
  QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(790, 770));  // the background
  EXPECT_EQ(InfoBox::shown(), nullptr);

  // Each way of closing leaves no box shown, so the pointer is fetched anew before the next one.
  info = InfoBox::instance();
  info->Show();
  QTest::keyClick(info, Qt::Key_Return);  // the OK button is the default button
  EXPECT_EQ(InfoBox::shown(), nullptr);

  info = InfoBox::instance();
  info->Show();
  platform::Push(info->AboutOKButton);
  EXPECT_EQ(InfoBox::shown(), nullptr);
}

}  // namespace
