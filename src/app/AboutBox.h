#pragma once
// The About box: the program's icon, name and version, a credit line, the web address as a
// link label that opens it in the browser, and a Close button.

#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class QPushButton;

// The program's icon picture, loaded on first use and kept for the run. A missing or
// unreadable picture gives a null image, and the next call tries again.
QImage OQIcon48();
// Where the icon picture is looked up (a test points it elsewhere).
inline QString OQIcon48Path = QStringLiteral(":/OQIcon48.png");
// Forgets the loaded picture, so that the next call loads it again (for tests).
void ForgetOQIcon48();

// The web address the link label shows and opens, a build setting.
QString MakerWebAddress();

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  // The open About box, or a new one.
  static AboutBox* instance();
  // The open About box, or nullptr; never creates one.
  static AboutBox* shown();

  AboutBox();
  ~AboutBox() override;

  QLabel* StaticText1 = nullptr;       // the program's name
  QLabel* StaticText3 = nullptr;       // credit line
  QLabel* StaticText6 = nullptr;       // small print
  QPushButton* PushButton1 = nullptr;  // "Close"
  QLabel* Canvas1 = nullptr;           // the icon
  QLabel* StaticText2 = nullptr;       // the web address, a link
  QLabel* StaticText4 = nullptr;       // version

  void PushButton1_Action();
  void StaticText2_MouseUp(int x, int y);
  void StaticText2_MouseExit();
  void StaticText2_MouseEnter();
  bool StaticText2_MouseDown(int x, int y);

  void Show();  // modal; returns at once

 private:
  void Layout();
  void CreateControls();
};
