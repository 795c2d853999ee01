#pragma once
// The help window: four tabs of instructions beside mock-ups of the main window's controls. The
// second tab holds a working copy of the selection panel (topic menu, type buttons, equation
// option boxes, level and ratio menus) and the description pane, which explains whatever is
// chosen in that copy; the third tab holds a mock edit panel whose fields answer typing.
//
// Nothing chosen here reaches the main window or the worksheet: the window keeps its selection
// in its own controls and in LevelGuide, and reads only the system decimal separator. One
// window at a time; closing it discards it, and the next Help command builds a fresh one.
//
// Control places are window coordinates, also for the controls on the tabs: each tab page holds
// a sheet whose origin stays on the window's origin.

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class Canvas;
class Graphics;
}  // namespace platform

class MainHelp : public QWidget {
  Q_OBJECT

 public:
  // The open help window, or a new one in its initial state.
  static MainHelp* instance();
  // Whether a help window is open, without creating one.
  static bool exists();

  MainHelp();
  ~MainHelp() override;

  // Shows the window, or brings the open one to the front as the user left it.
  void Show();

  // Colours of the selection copy.
  static constexpr QRgb kBlack = qRgb(0, 0, 0);
  static constexpr QRgb kCaptionGrey = qRgb(128, 128, 128);
  static constexpr QRgb kDisabledGrey = qRgb(190, 190, 190);
  static constexpr QRgb kOrange = qRgb(245, 64, 28);
  static constexpr QRgb kPaneBlue = qRgb(0, 0, 200);

  static QColor TextColor(const QLabel* label);

  // The type of sum last chosen on the second tab: 0 for none (at creation and after every
  // change of topic), else the number of the type button, 1 ... 5, whatever the topic.
  int LevelGuide = 0;

  // ---- Controls, in their order of creation ----
  QPushButton* PushButton1 = nullptr;  // "Close", the window's cancel button
  QTabWidget* TabPanel1 = nullptr;

  // Tab 2 "Generating a Worksheet".
  QLabel* StaticText11 = nullptr;   // instructions
  QComboBox* PopupMenu1 = nullptr;  // topic menu: row = topic 1 ... 31, row 0 none
  QLabel* StaticText5 = nullptr;    // "SELECT TYPE OF SUM:"
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QLabel* StaticText2 = nullptr;  // captions of RadioButton2 ... 4
  QLabel* StaticText3 = nullptr;
  QLabel* StaticText4 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // coefficient types of challenging Simple Equations
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QLabel* StaticText13 = nullptr;  // number labels "1", "2", "3" of CheckBox1 ... 3
  QLabel* StaticText14 = nullptr;
  QLabel* StaticText15 = nullptr;
  QLabel* StaticText17 = nullptr;  // the option the boxes name
  QLabel* StaticText16 = nullptr;  // number label "4"
  QCheckBox* CheckBox5 = nullptr;
  QLabel* StaticText18 = nullptr;       // number label "5"
  QComboBox* PopupMenu2 = nullptr;      // fractions option, an illustration
  QLabel* StaticText1 = nullptr;        // caption of RadioButton1
  QPushButton* AddButton = nullptr;     // "Add New Sum", an illustration
  platform::Canvas* Canvas1 = nullptr;  // the description pane
  QLabel* StaticText19 = nullptr;       // "Level: "
  QComboBox* PopupMenu4 = nullptr;      // Fractions level: Advanced, Average, Easy, Basic
  QComboBox* PopupMenu5 = nullptr;      // level: Average, Easy
  QLabel* StaticText23 = nullptr;       // "Level:"
  QRadioButton* RadioButton5 = nullptr;
  QLabel* StaticText32 = nullptr;   // caption of RadioButton5
  QComboBox* TrigoPopup = nullptr;  // Miscellaneous, Tangent, Sine, Cosine Ratio
  QLabel* TrigoType = nullptr;      // "Type of Sums:"

  // Tab 1 "Getting Started".
  QLabel* StaticText20 = nullptr;  // instructions
  QCheckBox* CheckBox6 = nullptr;  // working spaces, an illustration
  QLabel* StaticText6 = nullptr;   // "Include Working Spaces"
  QLabel* StaticText8 = nullptr;   // "Provide Answer Spaces"
  QCheckBox* CheckBox7 = nullptr;  // answer spaces, an illustration

  // Tab 4 "Support".
  QLabel* StaticText12 = nullptr;  // information

  // Tab 3 "Editing and Printing".
  QLabel* StaticText7 = nullptr;    // instructions
  QLineEdit* EditField1 = nullptr;  // "Question No:"
  QLabel* StaticText28 = nullptr;
  QLabel* StaticText25 = nullptr;   // "Edit"
  QLineEdit* EditField2 = nullptr;  // "Working Space:"
  QLineEdit* EditField3 = nullptr;  // "Marks:"
  QLabel* StaticText26 = nullptr;
  QLabel* StaticText27 = nullptr;
  QPushButton* EditButton = nullptr;   // "Confirm Edit", an illustration
  QPushButton* PrintButton = nullptr;  // "Print Worksheet", an illustration

  // ---- Handlers ----
  void PushButton1_Action();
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
  void Canvas1_Paint(platform::Graphics& g);
  void PopupMenu4_Open();
  void PopupMenu4_Change();
  void PopupMenu5_Change();
  void TrigoPopup_Open();
  void TrigoPopup_Change();
  void EditField1_TextChange();
  void EditField2_TextChange();
  void EditField3_TextChange();
  // Key filters: given the typed key as a one-character string (editing keys as their codes:
  // backspace 8, tab 9, left 28, right 29, up 30, down 31, delete 127); true swallows the key.
  bool EditField1_KeyDown(const QString& Key);
  bool EditField2_KeyDown(const QString& Key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void BindHandlers();
  void RunOpenHandlers();

  // Shared steps of the selection copy's handlers.
  void EnterTypeButton(QRadioButton* button, QLabel* caption);
  void ExitTypeButton(QRadioButton* button);
  void ShowLevelMenu(bool shown);
  void EnterBox(QCheckBox* box, QLabel* number, const QString& option);
  void ExitBox(QCheckBox* box, QLabel* number);
  void ColourOwnNumber(QCheckBox* box, QLabel* number);
  void FallBackToBox1();

  // The sheets of the four tabs, whose origin is the window's.
  QWidget* sheets_[4] = {};
};
