#pragma once
// The main window: every control of the teacher's work, reached by name, and every handler the
// layout binds to them. The controls are built from one table (Window1_Layout.cpp) in their
// order of creation; the handlers live in small files, one job each.
//
// Conventions other code relies on:
// - A change made from code to a check box's value, a pop-up menu's row or a field's text runs
//   the control's handler at once, as a user's change does (see platform/Controls.h).
// - Radio buttons run their action on clicks only; platform::ClearRadio clears one silently.
// - A static text's colour is read and written with TextColor / SetTextColor.
// - Setting the preview's "backdrop to nothing" is Canvas1->Invalidate().

#include <QColor>
#include <QMainWindow>
#include <QString>

#include "generators/SumOptions.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace platform {
class Canvas;
class Graphics;
}  // namespace platform

// What the window asks of the application shell, which sits above it and which it does not
// include. The shell sets these at start-up, before the window is created; where one is unset
// (a window tested alone) the window does without it.
struct Window1ShellHooks {
  QMenuBar* (*MenuBar)() = nullptr;                      // the menu bar the layout installs
  void (*Quit)() = nullptr;                              // quit through every window's cancel-close
  void (*ShowSaveChangesDialog)() = nullptr;             // the save-changes question
  void (*ShowTopicInfo)() = nullptr;                     // the topic information window
  void (*CaptionAddMenuItem)(const QString&) = nullptr;  // the Edit menu's Add item
};

class Window1 : public QMainWindow {
  Q_OBJECT

 public:
  // The open main window, created (layout, controls' opening handlers, Event_Open) when none is.
  static Window1* instance();
  // Whether a main window is open, without creating one.
  static bool exists();

  using ShellHooks = Window1ShellHooks;
  static inline ShellHooks Shell;

  Window1();
  ~Window1() override;

  // Colours of the selection area and the status line.
  static constexpr QRgb kBlack = qRgb(0, 0, 0);
  static constexpr QRgb kRed = qRgb(255, 0, 0);
  static constexpr QRgb kCaptionGrey = qRgb(128, 128, 128);   // type captions, labels as laid out
  static constexpr QRgb kDisabledGrey = qRgb(190, 190, 190);  // label of a disabled check box
  static constexpr QRgb kOrange = qRgb(245, 64, 28);          // label of a ticked or hovered box

  static QColor TextColor(const QLabel* label);
  static void SetTextColor(QLabel* label, const QColor& color);

  // The option controls' values as a generator reads them.
  generators::SumOptions CurrentSumOptions() const;
  // Copies CurrentSumOptions() into generators::Options(); run just before each generator call.
  void FillSumOptions() const;

  // ---- Controls, by table of the layout ----
  // Topic and type selection.
  QComboBox* PopupMenu1 = nullptr;  // topic menu: row = topic 1 ... 31, row 0 none
  QLabel* StaticText5 = nullptr;    // "SELECT TYPE OF SUM:"
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QLabel* StaticText1 = nullptr;  // type captions of RadioButton1 ... 4
  QLabel* StaticText2 = nullptr;
  QLabel* StaticText3 = nullptr;
  QLabel* StaticText4 = nullptr;
  QLabel* StaticText32 = nullptr;  // type caption of RadioButton5
  QFrame* Line1 = nullptr;

  // Topic options.
  QCheckBox* CheckBox1 = nullptr;  // coefficient types of challenging Simple Equations
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QCheckBox* CheckBox5 = nullptr;
  QLabel* StaticText13 = nullptr;  // number labels "1" ... "5" of CheckBox1 ... 5
  QLabel* StaticText14 = nullptr;
  QLabel* StaticText15 = nullptr;
  QLabel* StaticText16 = nullptr;
  QLabel* StaticText18 = nullptr;
  QLabel* StaticText17 = nullptr;   // choice caption of the check boxes
  QComboBox* PopupMenu2 = nullptr;  // fractions option of Simple Equations and Inequalities
  QLabel* StaticText19 = nullptr;   // "Level: "
  QComboBox* PopupMenu4 = nullptr;  // fractions level: Advanced, Average, Easy, Basic
  QLabel* StaticText23 = nullptr;   // "Level:"
  QComboBox* PopupMenu5 = nullptr;  // level: Average, Easy
  QComboBox* NegPopup = nullptr;    // Positive Indices Only, With Negative Indices
  QLabel* TrigoType = nullptr;      // "Type of Sums:"
  QComboBox* TrigoPopup = nullptr;  // Miscellaneous, Tangent, Sine, Cosine Ratio
  QLabel* CurrencyText = nullptr;   // "Currency Symbol:"
  QLineEdit* EditCurrency = nullptr;

  // Number format.
  QComboBox* ComboBox2 = nullptr;  // digit-group separator (editable)
  QLabel* StaticText29 = nullptr;  // "Separator:" (lies outside the window)
  QLabel* StaticText30 = nullptr;  // "Format:"
  QLabel* StaticText31 = nullptr;  // format sample
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* FmButton1 = nullptr;  // decimals grouped too
  QRadioButton* FmButton2 = nullptr;  // decimals not grouped

  // Worksheet header fields.
  QLabel* StaticText6 = nullptr;  // "School:"
  QLineEdit* SchoolField = nullptr;
  QLabel* StaticText7 = nullptr;  // "Title:"
  QLineEdit* WSTField = nullptr;
  QLabel* StaticText8 = nullptr;  // "Instructions:"
  QLineEdit* InstrField = nullptr;
  QLineEdit* NameSpField = nullptr;
  QLineEdit* ClassSpField = nullptr;
  QLineEdit* DateSpField = nullptr;

  // Marks, layout switches and working space.
  QLabel* StaticText10 = nullptr;  // "Marks:"
  QLabel* StaticText21 = nullptr;  // "(Optional)"
  QLineEdit* MarksField = nullptr;
  QCheckBox* CheckBox7 = nullptr;   // answer spaces
  QLabel* StaticText11 = nullptr;   // "Provide Answer Spaces"
  QCheckBox* CheckBox8 = nullptr;   // "Print Answer Key"
  QCheckBox* CheckBox6 = nullptr;   // working spaces
  QLabel* StaticText20 = nullptr;   // "Include Working Spaces"
  QLabel* StaticText9 = nullptr;    // "Working Space:"
  QComboBox* PopupMenu3 = nullptr;  // "0 Lines" ... "15 Lines"
  QLabel* StaticText24 = nullptr;   // "Max. Marks:"
  QLineEdit* MxMkField = nullptr;
  QFrame* Line2 = nullptr;

  // Edit panel.
  QFrame* Line3 = nullptr;
  QLabel* StaticText25 = nullptr;  // "Edit"
  QLabel* StaticText28 = nullptr;  // "Question No:"
  QLineEdit* EditField1 = nullptr;
  QLabel* StaticText26 = nullptr;  // "Working Space:"
  QLineEdit* EditField2 = nullptr;
  QLabel* StaticText27 = nullptr;  // "Marks:"
  QLineEdit* EditField3 = nullptr;
  QPushButton* EditButton = nullptr;  // "Confirm Edit"

  // Preview.
  QFrame* Rectangle1 = nullptr;
  platform::Canvas* Canvas1 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;

  // Buttons and sums per press.
  QPushButton* InfoButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* DeleteButton = nullptr;
  QPushButton* AddButton = nullptr;  // the default button: Return presses it while enabled
  QLabel* StaticText12 = nullptr;    // "Add"
  QLineEdit* EditField4 = nullptr;   // sums per press
  QLabel* StaticText22 = nullptr;    // "New Sum"
  QPushButton* QuitButton = nullptr;
  QPushButton* PushButton1 = nullptr;  // hidden "Replace", pressed by the replace window

  // Status and note lines.
  QLabel* RorWStaticText = nullptr;  // status line
  QLabel* AlertText = nullptr;       // note on sums without marks
  QLabel* MaxMarksText = nullptr;    // total marks

  // ---- Window events ----
  void Event_Open();
  void Event_Close();
  bool Event_CancelClose(bool appQuitting);  // true refuses the close
  void Event_Resized();

  // ---- Handlers: sum selection ----
  void PopupMenu1_Change();
  void RadioButton1_Action();
  void RadioButton2_Action();
  void RadioButton3_Action();
  void RadioButton4_Action();
  void RadioButton5_Action();
  void RadioButton1_MouseEnter();
  void RadioButton2_MouseEnter();
  void RadioButton3_MouseEnter();
  void RadioButton4_MouseEnter();
  void RadioButton5_MouseEnter();
  void RadioButton1_MouseExit();
  void RadioButton2_MouseExit();
  void RadioButton3_MouseExit();
  void RadioButton4_MouseExit();
  void RadioButton5_MouseExit();
  void CheckBox1_Action();
  void CheckBox2_Action();
  void CheckBox3_Action();
  void CheckBox4_Action();
  void CheckBox5_Action();
  void CheckBox1_MouseEnter();
  void CheckBox2_MouseEnter();
  void CheckBox3_MouseEnter();
  void CheckBox4_MouseEnter();
  void CheckBox5_MouseEnter();
  void CheckBox1_MouseExit();
  void CheckBox2_MouseExit();
  void CheckBox3_MouseExit();
  void CheckBox4_MouseExit();
  void CheckBox5_MouseExit();

  // ---- Handlers: number format and topic options ----
  void ComboBox2_Change();
  void ComboBox2_TextChanged();
  void FmButton1_Action();
  void FmButton2_Action();
  void StaticText31_Open();
  void PopupMenu4_Open();
  void PopupMenu4_Change();
  void NegPopup_Change();
  void EditCurrency_Open();
  void EditCurrency_TextChange();
  void TrigoPopup_Open();

  // ---- Handlers: preview ----
  void Canvas1_Paint(platform::Graphics& g);
  bool ScrollBar1_MouseDown(int x, int y);  // false lets the bar track the mouse
  void ScrollBar1_ValueChanged();

  // ---- Handlers: worksheet commands ----
  void AddButton_Action();
  void DeleteButton_Action();
  void InfoButton_Action();
  void QuitButton_Action();
  void EditButton_Action();
  void PrintButton_Action();
  void PushButton1_Action();
  void UndoLastOperation();  // the Edit menu's Undo: takes back the last Add, Delete or Replace
  void CheckBox6_Action();
  void CheckBox7_Action();
  void PopupMenu3_Change();
  void SchoolField_TextChange();
  void WSTField_TextChange();
  void InstrField_TextChange();
  void NameSpField_TextChange();
  void ClassSpField_TextChange();
  void DateSpField_TextChange();
  void MarksField_TextChange();
  void MxMkField_TextChange();
  void EditField1_TextChange();
  void EditField2_TextChange();
  void EditField3_TextChange();
  void EditField4_TextChange();
  // Key filters: given the typed key as a one-character string (editing keys as their codes:
  // backspace 8, tab 9, left 28, right 29, up 30, down 31, delete 127); true swallows the key.
  bool MarksField_KeyDown(const QString& Key);
  bool MxMkField_KeyDown(const QString& Key);
  bool EditField1_KeyDown(const QString& Key);
  bool EditField2_KeyDown(const QString& Key);
  bool EditField3_KeyDown(const QString& Key);
  bool EditField4_KeyDown(const QString& Key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void BindHandlers();
  void RunOpenHandlers();
  void FollowBottomEdge();

  // Shared steps of the selection handlers.
  void SeparatorHandling();
  void WriteFormatSample();
  void ShowChoiceOfTickedBoxes();
  void ColourOwnNumberLabel(QCheckBox* box, QLabel* label);
  void EnterTypeButton(QRadioButton* button, QLabel* caption);
  void ExitTypeButton(QRadioButton* button);
  void TypeButtonStatus();
  void RemoveFractionsOnlyRow();
  void WriteFractionsCaptions();

  QWidget* content_ = nullptr;  // the content area; control places are in its coordinates
  bool opened_ = false;         // Event_Open has run
  bool inSeparatorHandling_ = false;
  // What the separator box showed when it last gave the separator in force (TSep starts empty:
  // no grouping), shown again when the box refuses a separator.
  QString separatorInForceText_ = QStringLiteral("(None)");
};
