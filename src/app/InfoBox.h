#pragma once
// The topic information window: the 31 topics with a line of description each. OK, Return or
// a click on the window's background closes it.

#include <QDialog>

class QLabel;
class QPushButton;

class InfoBox : public QDialog {
  Q_OBJECT

 public:
  // The open information window, or a new one.
  static InfoBox* instance();
  // The open information window, or nullptr; never creates one.
  static InfoBox* shown();

  InfoBox();
  ~InfoBox() override;

  QPushButton* AboutOKButton = nullptr;  // "OK", the default button
  // The static texts: heading, name, small print, the topics' lines, the raised squares of
  // topics 3 and 4 (StaticText7, 8, 13, 14) and the note on the answer key (StaticText26).
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* StaticText3 = nullptr;
  QLabel* StaticText4 = nullptr;
  QLabel* StaticText5 = nullptr;
  QLabel* StaticText6 = nullptr;
  QLabel* StaticText7 = nullptr;
  QLabel* StaticText8 = nullptr;
  QLabel* StaticText9 = nullptr;
  QLabel* StaticText10 = nullptr;
  QLabel* StaticText11 = nullptr;
  QLabel* StaticText12 = nullptr;
  QLabel* StaticText13 = nullptr;
  QLabel* StaticText14 = nullptr;
  QLabel* StaticText15 = nullptr;
  QLabel* StaticText16 = nullptr;
  QLabel* StaticText17 = nullptr;
  QLabel* StaticText18 = nullptr;
  QLabel* StaticText19 = nullptr;
  QLabel* StaticText20 = nullptr;
  QLabel* StaticText21 = nullptr;
  QLabel* StaticText22 = nullptr;
  QLabel* StaticText23 = nullptr;
  QLabel* StaticText24 = nullptr;
  QLabel* StaticText25 = nullptr;
  QLabel* StaticText26 = nullptr;
  QLabel* StaticText27 = nullptr;
  QLabel* StaticText28 = nullptr;
  QLabel* StaticText29 = nullptr;
  QLabel* StaticText30 = nullptr;
  QLabel* StaticText31 = nullptr;
  QLabel* StaticText32 = nullptr;
  QLabel* StaticText33 = nullptr;
  QLabel* StaticText34 = nullptr;
  QLabel* StaticText35 = nullptr;
  QLabel* StaticText36 = nullptr;
  QLabel* StaticText37 = nullptr;
  QLabel* StaticText38 = nullptr;
  QLabel* StaticText39 = nullptr;

  void AboutOKButton_Action();
  // A click on the background (not on a control) closes the window; returns false.
  bool Event_MouseDown(int x, int y);

  void Show();  // modal; returns at once

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
};
