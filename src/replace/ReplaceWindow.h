#pragma once
// The replace window: the teacher picks a sum of the worksheet by its number, looks at freshly
// made candidates of the topic and type selected in the main window, and puts one in the sum's
// place (Edit > Undo takes it back) or cancels.
//
// The candidate lives in the slot after the last sum (the slot that otherwise holds the marks
// pending for the next new sum). Module1::N keeps counting the worksheet's own sums while the
// window is open, so the preview, the marks total, printing, saving and the menus never see the
// candidate; only the main window's hidden Replace button raises N for the generator's call, so
// that the generator writes that slot and compares it with every sum of the worksheet.
//
// The window keeps its workflow in its controls (enabled, visible, read-only, the guidance line),
// in NrChanged, in Module1::Nbr and in the candidate slot. It closes only through Replace or
// Cancel; a close by the window manager (Escape, Alt+F4, quitting) is a Cancel.

#include <QDialog>
#include <QString>

class LittleArrows;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
class Graphics;
}  // namespace platform

class ReplaceWindow : public QDialog {
  Q_OBJECT

 public:
  // The open replace window, or a new one in its opening state (not yet shown).
  static ReplaceWindow* instance();
  // The open replace window, or nullptr; never creates one.
  static ReplaceWindow* shown();

  // The slot of the candidate: the one after the last sum.
  static int CandidateSlot();
  // Whether the candidate slot holds a sum (a question text of its own).
  static bool CandidateExists();

  // The guidance line's texts.
  static const QString kEnterNumber;      // at opening and after Change Number
  static const QString kNumberDisplayed;  // after an arrow key changed the number
  static const QString kChangeChoices;    // after OK (two lines)
  static const QString kDifferentTopic;   // after Change Question

  ReplaceWindow();
  ~ReplaceWindow() override;

  // Modal over the main window; returns at once.
  void Show();

  // ---- Controls, in their order of creation ----
  QFrame* Rectangle2 = nullptr;
  QFrame* Rectangle1 = nullptr;
  QPushButton* PushButton1 = nullptr;   // "OK", the default button
  QPushButton* PushButton2 = nullptr;   // "Change Number"
  QLabel* StaticText1 = nullptr;        // "Enter the question number:"
  QLabel* StaticText2 = nullptr;        // "With this new question:"
  QLineEdit* EditField4 = nullptr;      // the number of the sum to replace
  platform::Canvas* Canvas1 = nullptr;  // question of the chosen sum
  platform::Canvas* Canvas2 = nullptr;  // question of the candidate
  QPushButton* PushButton3 = nullptr;   // "Replace"
  QPushButton* PushButton4 = nullptr;   // "Change Question"
  QLabel* StaticText3 = nullptr;        // the guidance line
  QPushButton* PushButton5 = nullptr;   // "Cancel"
  QLabel* StaticText4 = nullptr;        // "Replace this question:"
  QLabel* StaticText5 = nullptr;        // "Answer: " of the chosen sum
  QLabel* StaticText6 = nullptr;        // "Answer: " of the candidate
  platform::Canvas* Canvas3 = nullptr;  // answer of the chosen sum
  platform::Canvas* Canvas4 = nullptr;  // answer of the candidate
  LittleArrows* LittleArrows1 = nullptr;
  QPushButton* CopyButton = nullptr;  // copies the candidate's question
  QPushButton* CpButton = nullptr;    // copies the chosen sum's question

  // Whether OK must make a candidate: 0 until a candidate exists; Change Number and every step of
  // the number once a candidate exists count up.
  int NrChanged = 0;

  // ---- Handlers ----
  void PushButton1_Action();  // OK
  void PushButton2_Action();  // Change Number
  void EditField4_TextChange();
  // Given the key as a one-character text (editing keys as their codes: backspace 8, tab 9,
  // return 13, left 28, right 29, up 30, down 31, delete 127); true swallows it.
  bool EditField4_KeyDown(const QString& Key);
  void Canvas1_Paint(platform::Graphics& g);
  void Canvas2_Paint(platform::Graphics& g);
  void PushButton3_Action();  // Replace
  void PushButton4_Action();  // Change Question
  void PushButton5_Action();  // Cancel
  void Canvas3_Paint(platform::Graphics& g);
  void Canvas4_Paint(platform::Graphics& g);
  void LittleArrows1_Up();
  void LittleArrows1_Down();
  void CopyButton_Action();
  void CpButton_Action();
  void Event_Close();
  void Event_Open();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape

 private:
  void Layout();
  void CreateControls();
  void BindHandlers();

  // The step of the number shared by the arrow keys and the little arrows.
  void Step(bool up, bool arrowKey);
  // Empties the candidate slot (its pending marks stay) and has the main window's hidden button
  // make a new candidate there; then shows it, or says why there is none.
  void MakeCandidate();
  // Replace is offered only for a number confirmed with OK and a candidate that exists.
  void OfferReplace();
  // The candidate's copy button shows while a candidate of a topic with a question sentence
  // (18 and above) stands; when the candidates run out it goes with the candidate.
  void OfferCopy();
  // What every close does, once: the candidate goes, the chosen number is forgotten.
  void Finish();
  void RepaintPanes();

  bool numberConfirmed_ = false;  // OK confirmed the number shown, no step or change since
  bool finished_ = false;
};
