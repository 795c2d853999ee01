#pragma once
// The save-changes dialog: asks whether to save the worksheet before the action waiting in
// Module1::Flag2 (1 new worksheet, 2 open with the file dialog, 3 close and quit, 4 open the
// document handed over by the system) discards it, and finishes or drops that action.

#include <QDialog>

class QLabel;
class QPushButton;

class QuitDialogBox : public QDialog {
  Q_OBJECT

 public:
  // The open dialog, or a new one (its opening event sets the question for Flag2). Each button
  // closes it, so every showing gets a fresh one.
  static QuitDialogBox* instance();
  // The open dialog, or nullptr; never creates one.
  static QuitDialogBox* shown();

  QuitDialogBox();
  ~QuitDialogBox() override;

  QPushButton* DontSavebutton = nullptr;
  QPushButton* SaveButton = nullptr;  // the default button (Return)
  QLabel* QuitDialogText = nullptr;
  QLabel* StaticText1 = nullptr;
  QPushButton* CancelButton = nullptr;  // the cancel button (Escape)

  void DontSavebutton_Action();
  void SaveButton_Action();
  void CancelButton_Action();
  void Event_Open();

  // Shows the dialog (modal; returns at once).
  void Show();

  void reject() override;  // Escape is the Cancel button

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void CloseDialog();
};
