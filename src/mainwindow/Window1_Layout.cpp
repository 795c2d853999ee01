// The main window's layout: one table of its 87 controls in their order of creation (which is
// also the tab order), built in four steps per control: create it under its name, size its
// text, apply its properties, and last bind its handlers, so that building runs no handler.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QValidator>
#include <cstdlib>
#include <vector>

#include "mainwindow/SelectionTables.h"
#include "mainwindow/Window1.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Text.h"

namespace {

// A new kind needs a case in both MakeControl and ApplyProperties. Without one in MakeControl the
// control comes back null, and CreateControls uses it at once to set its object name. PopupMenu
// and ComboBox are the same Qt class and differ only in the settings ApplyProperties gives them;
// Line and Rectangle likewise are both plain frames.
enum class Kind {
  StaticText,
  PopupMenu,
  ComboBox,
  RadioButton,
  CheckBox,
  TextField,
  PushButton,
  Line,
  Rectangle,
  Canvas,
  ScrollBar,
  GroupBox
};
// Gives the horizontal place only. The vertical one follows from the Wraps flag in ToQt.
enum class Align { Left, Right, Centre };
// Each value is a separate bit, so flags combine with |: Hidden | Ticked is 1 + 8 = 9. The enum is
// unscoped with an unsigned base, so that the combination fits ControlSpec::flags without a cast;
// a new flag must take the next free power of two, 32.
enum Flag : unsigned {
  None = 0,
  Hidden = 1,
  Disabled = 2,
  Wraps = 4,
  Ticked = 8,   // check box ticked, radio button selected
  Default = 16  // the window's default button
};

// One row of the table, written with designated initializers: an entry names just what differs
// from the defaults below. C++ requires such initializers in the order of declaration, so moving a
// field here means reordering it in the entries as well. Which fields count depends on the kind;
// ApplyProperties ignores the others.
struct ControlSpec {
  // Serves three ends: it is the member's own spelling, the widget's object name, and the key
  // under which a container is found again by the controls inside it.
  const char* name = nullptr;
  // Stores the new widget in the matching member of Window1. It is a plain function pointer, which
  // the lambda in C can become because it captures nothing.
  void (*assign)(Window1&, QWidget*) = nullptr;
  Kind kind = Kind::StaticText;
  int order = 0;
  int left = 0, top = 0, width = 0, height = 0;  // window coordinates; a line: its end points
  // The text of a label, button, check box or text field. For a group box it is not used: its
  // title is set empty.
  QString text = {};
  // The rows of a pop-up menu or combo box, in the order shown; other kinds ignore them.
  QStringList rows = {};
  QString font = "System";
  int size = 12;  // one point of the framework is one pixel
  bool bold = false;
  bool underline = false;
  // Colours static texts only, as does align for placing them; other kinds keep the palette and
  // alignment of their widget.
  QRgb color = Window1::kBlack;
  Align align = Align::Left;
  unsigned flags = None;
  // Index of the row selected at the start, counted from 0. The entries leave it at 0, so each
  // list opens on its first row.
  int row = 0;
  int limit = 0;  // at most this many characters typed; 0 for no limit
  // Null means no tool tip.
  const char* tip = nullptr;
  // Name of the group box or rectangle that becomes the parent, or null for the window's content
  // area. The entry still gives window coordinates; they are converted when the control is placed.
  const char* container = nullptr;
};

// Fills in the first two fields from one name, so that the object name and the member cannot drift
// apart. The cast to the member's type is unchecked: the kind in the entry must make a widget of
// the type that member is declared with, or later calls through the member are undefined
// behaviour.
#define C(member)  \
  .name = #member, \
  .assign = [](Window1& w, QWidget* c) { w.member = static_cast<decltype(w.member)>(c); }

// Gives 16 rows in which the row index equals the number of lines: row 0 is "0 Lines", row 1 is "1
// Line", row 15 is "15 Lines". The first two are written out because 1 takes the singular, so the
// loop starts at 2. A row put in between would break the match of index and count.
QStringList WorkingSpaceRows() {
  QStringList rows{"0 Lines", "1 Line"};
  for (int n = 2; n <= 15; ++n) rows << QString::number(n) + " Lines";
  return rows;
}

constexpr QRgb kGreen = qRgb(0x00, 0x80, 0x40);
constexpr QRgb kBlue = qRgb(0x00, 0x00, 0xFF);
constexpr QRgb kDarkBlue = qRgb(0x00, 0x40, 0x80);
// The same grey to which EnterTypeButton and ExitTypeButton return the type captions, so a caption
// looks alike before the first hover and after it.
constexpr QRgb kGrey = Window1::kCaptionGrey;
constexpr QRgb kRedNote = Window1::kRed;

// The table, in order of creation.
// clang-format off
const std::vector<ControlSpec>& Table() {
  // Built on the first call, not at program start, so the row lists from SelectionTables are asked
  // for only once the window is being made. The position in this list decides when a control is
  // created, and a container must stand before the controls that name it. Later siblings are also
  // stacked above earlier ones. Several controls at the left occupy the same area, such as
  // PopupMenu2 and NegPopup near y = 174, and start Hidden for that reason.
  static const std::vector<ControlSpec> table = {
      {C(GroupBox1), .kind = Kind::GroupBox, .order = 1, .left = 189, .top = 185, .width = 48, .height = 25, .flags = Hidden},
      {C(FmButton1), .kind = Kind::RadioButton, .order = 2, .left = 194, .top = 188, .width = 20, .height = 20, .flags = Hidden | Ticked, .container = "GroupBox1"},
      {C(FmButton2), .kind = Kind::RadioButton, .order = 3, .left = 214, .top = 188, .width = 20, .height = 20, .flags = Hidden, .container = "GroupBox1"},
      {C(Rectangle1), .kind = Kind::Rectangle, .order = 4, .left = 27, .top = 238, .width = 599, .height = 329},
      {C(Canvas1), .kind = Kind::Canvas, .order = 5, .left = 28, .top = 239, .width = 580, .height = 327, .container = "Rectangle1"},
      {C(ScrollBar1), .kind = Kind::ScrollBar, .order = 6, .left = 610, .top = 239, .width = 16, .height = 327, .flags = Disabled, .container = "Rectangle1"},
      {C(PopupMenu1), .kind = Kind::PopupMenu, .order = 7, .left = 15, .top = 35, .width = 220, .height = 20, .rows = selection::TopicMenuRows(), .font = "Helvetica"},
      {C(StaticText5), .kind = Kind::StaticText, .order = 8, .left = 35, .top = 61, .width = 195, .height = 15, .text = "SELECT TYPE OF SUM:", .font = "Chicago", .color = kGreen, .flags = Hidden},
      {C(StaticText1), .kind = Kind::StaticText, .order = 9, .left = 58, .top = 80, .width = 190, .height = 15, .font = "Chicago", .color = kGrey},
      {C(RadioButton2), .kind = Kind::RadioButton, .order = 10, .left = 28, .top = 100, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(RadioButton3), .kind = Kind::RadioButton, .order = 11, .left = 28, .top = 122, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(RadioButton4), .kind = Kind::RadioButton, .order = 12, .left = 28, .top = 144, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(RadioButton1), .kind = Kind::RadioButton, .order = 13, .left = 28, .top = 78, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(StaticText2), .kind = Kind::StaticText, .order = 14, .left = 57, .top = 102, .width = 190, .height = 15, .font = "Chicago", .color = kGrey},
      {C(StaticText3), .kind = Kind::StaticText, .order = 15, .left = 57, .top = 124, .width = 190, .height = 15, .font = "Chicago", .color = kGrey},
      {C(StaticText4), .kind = Kind::StaticText, .order = 16, .left = 57, .top = 146, .width = 190, .height = 15, .font = "Chicago", .color = kGrey},
      {C(CheckBox1), .kind = Kind::CheckBox, .order = 17, .left = 57, .top = 138, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(CheckBox2), .kind = Kind::CheckBox, .order = 18, .left = 79, .top = 138, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(CheckBox3), .kind = Kind::CheckBox, .order = 19, .left = 101, .top = 138, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(CheckBox4), .kind = Kind::CheckBox, .order = 20, .left = 123, .top = 138, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(StaticText13), .kind = Kind::StaticText, .order = 21, .left = 62, .top = 153, .width = 15, .height = 15, .text = "1", .color = kGrey, .flags = Hidden},
      {C(StaticText14), .kind = Kind::StaticText, .order = 22, .left = 84, .top = 153, .width = 15, .height = 15, .text = "2", .color = kGrey, .flags = Hidden},
      {C(StaticText15), .kind = Kind::StaticText, .order = 23, .left = 106, .top = 153, .width = 15, .height = 15, .text = "3", .color = kGrey, .flags = Hidden},
      {C(StaticText17), .kind = Kind::StaticText, .order = 24, .left = 45, .top = 173, .width = 130, .height = 22, .font = "Helvetica", .size = 10, .color = kBlue, .align = Align::Centre, .flags = Wraps},
      {C(StaticText16), .kind = Kind::StaticText, .order = 25, .left = 128, .top = 153, .width = 15, .height = 15, .text = "4", .color = kGrey, .flags = Hidden},
      {C(CheckBox5), .kind = Kind::CheckBox, .order = 26, .left = 145, .top = 138, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(StaticText18), .kind = Kind::StaticText, .order = 27, .left = 150, .top = 153, .width = 15, .height = 15, .text = "5", .color = kGrey, .flags = Hidden},
      {C(PopupMenu2), .kind = Kind::PopupMenu, .order = 28, .left = 32, .top = 174, .width = 140, .height = 20, .rows = selection::FractionsOptionRows(), .size = 10, .flags = Hidden},
      {C(RorWStaticText), .kind = Kind::StaticText, .order = 29, .left = 17, .top = 579, .width = 618, .height = 22, .font = "Helvetica", .bold = true, .align = Align::Centre, .flags = Wraps},
      {C(Line1), .kind = Kind::Line, .order = 30, .left = 249, .top = 35, .width = 249, .height = 222},
      {C(SchoolField), .kind = Kind::TextField, .order = 31, .left = 340, .top = 35, .width = 409, .height = 22, .font = "Helvetica"},
      {C(StaticText6), .kind = Kind::StaticText, .order = 32, .left = 273, .top = 35, .width = 60, .height = 20, .text = "School:", .font = "Helvetica", .bold = true, .align = Align::Right},
      {C(WSTField), .kind = Kind::TextField, .order = 33, .left = 340, .top = 69, .width = 409, .height = 22, .text = "Mathematics Worksheet #1", .font = "Helvetica"},
      {C(StaticText7), .kind = Kind::StaticText, .order = 34, .left = 273, .top = 69, .width = 60, .height = 20, .text = "Title:", .font = "Helvetica", .bold = true, .align = Align::Right},
      {C(InstrField), .kind = Kind::TextField, .order = 35, .left = 340, .top = 102, .width = 409, .height = 22, .text = "Do all the sums.", .font = "Times"},
      {C(NameSpField), .kind = Kind::TextField, .order = 36, .left = 260, .top = 134, .width = 240, .height = 22, .text = "Name: " + QString(65, '.'), .font = "Times", .limit = 80},
      {C(ClassSpField), .kind = Kind::TextField, .order = 37, .left = 513, .top = 134, .width = 132, .height = 22, .text = "Class: " + QString(30, '.'), .font = "Times", .limit = 38},
      {C(DateSpField), .kind = Kind::TextField, .order = 38, .left = 658, .top = 134, .width = 128, .height = 22, .text = "Date: " + QString(30, '.'), .font = "Times", .limit = 35},
      {C(MarksField), .kind = Kind::TextField, .order = 39, .left = 731, .top = 179, .width = 55, .height = 22, .font = "Times", .limit = 8},
      {C(MxMkField), .kind = Kind::TextField, .order = 40, .left = 731, .top = 205, .width = 55, .height = 22, .font = "Times", .limit = 8},
      {C(EditField4), .kind = Kind::TextField, .order = 41, .left = 679, .top = 378, .width = 38, .height = 18, .text = "1", .font = "Helvetica", .limit = 3},
      {C(StaticText8), .kind = Kind::StaticText, .order = 42, .left = 253, .top = 102, .width = 80, .height = 20, .text = "Instructions:", .font = "Helvetica", .bold = true, .align = Align::Right},
      {C(Line2), .kind = Kind::Line, .order = 43, .left = 16, .top = 232, .width = 785, .height = 232},
      {C(PopupMenu3), .kind = Kind::PopupMenu, .order = 44, .left = 560, .top = 206, .width = 80, .height = 20, .rows = WorkingSpaceRows()},
      {C(StaticText9), .kind = Kind::StaticText, .order = 45, .left = 456, .top = 206, .width = 100, .height = 20, .text = "Working Space:", .font = "Helvetica", .bold = true, .align = Align::Right},
      {C(CheckBox6), .kind = Kind::CheckBox, .order = 46, .left = 259, .top = 206, .width = 20, .height = 20, .font = "Helvetica", .bold = true, .flags = Ticked},
      {C(AddButton), .kind = Kind::PushButton, .order = 47, .left = 653, .top = 347, .width = 120, .height = 20, .text = "Add New Sum", .flags = Disabled | Default},
      {C(DeleteButton), .kind = Kind::PushButton, .order = 48, .left = 653, .top = 309, .width = 120, .height = 20, .text = "Delete Last Sum", .flags = Disabled},
      {C(InfoButton), .kind = Kind::PushButton, .order = 49, .left = 653, .top = 237, .width = 120, .height = 20, .text = "Info"},
      {C(QuitButton), .kind = Kind::PushButton, .order = 50, .left = 653, .top = 574, .width = 120, .height = 20, .text = "Quit"},
      {C(PrintButton), .kind = Kind::PushButton, .order = 51, .left = 653, .top = 269, .width = 120, .height = 20, .text = "Print Worksheet", .flags = Disabled},
      {C(StaticText10), .kind = Kind::StaticText, .order = 52, .left = 666, .top = 177, .width = 60, .height = 20, .text = "Marks:", .font = "Helvetica", .bold = true, .align = Align::Right},
      {C(StaticText20), .kind = Kind::StaticText, .order = 53, .left = 280, .top = 206, .width = 166, .height = 20, .text = "Include Working Spaces", .font = "Helvetica", .bold = true},
      {C(StaticText21), .kind = Kind::StaticText, .order = 54, .left = 666, .top = 190, .width = 60, .height = 16, .text = "(Optional)", .font = "Helvetica", .size = 10, .align = Align::Right},
      {C(Line3), .kind = Kind::Line, .order = 55, .left = 638, .top = 404, .width = 788, .height = 404},
      {C(EditField1), .kind = Kind::TextField, .order = 56, .left = 735, .top = 436, .width = 54, .height = 22, .font = "Helvetica", .flags = Disabled, .limit = 3},
      {C(EditField2), .kind = Kind::TextField, .order = 57, .left = 735, .top = 465, .width = 54, .height = 22, .font = "Helvetica", .flags = Disabled, .limit = 2},
      {C(EditField3), .kind = Kind::TextField, .order = 58, .left = 735, .top = 495, .width = 54, .height = 22, .font = "Helvetica", .flags = Disabled, .limit = 8},
      {C(EditButton), .kind = Kind::PushButton, .order = 59, .left = 653, .top = 531, .width = 120, .height = 20, .text = "Confirm Edit", .flags = Disabled, .tip = "Key in a Question Number."},
      {C(StaticText26), .kind = Kind::StaticText, .order = 60, .left = 628, .top = 466, .width = 100, .height = 20, .text = "Working Space:", .font = "Helvetica", .bold = true, .color = kDarkBlue, .align = Align::Right},
      {C(StaticText27), .kind = Kind::StaticText, .order = 61, .left = 668, .top = 496, .width = 60, .height = 20, .text = "Marks:", .font = "Helvetica", .bold = true, .color = kDarkBlue, .align = Align::Right},
      {C(StaticText28), .kind = Kind::StaticText, .order = 62, .left = 621, .top = 435, .width = 106, .height = 23, .text = "Question No:", .font = "Helvetica", .bold = true, .color = kDarkBlue, .align = Align::Right},
      {C(StaticText25), .kind = Kind::StaticText, .order = 63, .left = 637, .top = 410, .width = 149, .height = 20, .text = "Edit", .font = "Helvetica", .size = 14, .bold = true, .underline = true, .color = kDarkBlue, .align = Align::Centre},
      {C(MaxMarksText), .kind = Kind::StaticText, .order = 64, .left = 626, .top = 161, .width = 157, .height = 19, .font = "Helvetica", .align = Align::Right},
      {C(AlertText), .kind = Kind::StaticText, .order = 65, .left = 260, .top = 161, .width = 360, .height = 19, .font = "Helvetica", .color = kRedNote},
      {C(StaticText11), .kind = Kind::StaticText, .order = 66, .left = 280, .top = 181, .width = 160, .height = 20, .text = "Provide Answer Spaces", .font = "Helvetica", .bold = true},
      {C(CheckBox7), .kind = Kind::CheckBox, .order = 67, .left = 259, .top = 181, .width = 20, .height = 20, .font = "Helvetica", .bold = true, .flags = Ticked},
      {C(StaticText19), .kind = Kind::StaticText, .order = 68, .left = 40, .top = 74, .width = 79, .height = 21, .text = "Level: ", .align = Align::Right, .flags = Hidden},
      {C(PopupMenu4), .kind = Kind::PopupMenu, .order = 69, .left = 124, .top = 76, .width = 90, .height = 20, .rows = selection::FractionsLevelRows(), .flags = Hidden},
      {C(StaticText12), .kind = Kind::StaticText, .order = 70, .left = 625, .top = 378, .width = 48, .height = 20, .text = "Add", .font = "Helvetica", .bold = true, .color = kDarkBlue, .align = Align::Right},
      {C(StaticText22), .kind = Kind::StaticText, .order = 71, .left = 721, .top = 378, .width = 68, .height = 20, .text = "New Sum", .font = "Helvetica", .bold = true, .color = kDarkBlue},
      {C(PushButton1), .kind = Kind::PushButton, .order = 72, .left = 794, .top = 155, .width = 69, .height = 20, .text = "Replace", .flags = Hidden},
      {C(PopupMenu5), .kind = Kind::PopupMenu, .order = 73, .left = 98, .top = 165, .width = 73, .height = 20, .rows = selection::LevelRows(), .font = "Helvetica", .size = 11, .flags = Hidden},
      {C(StaticText23), .kind = Kind::StaticText, .order = 74, .left = 29, .top = 166, .width = 64, .height = 17, .text = "Level:", .font = "Helvetica", .align = Align::Right, .flags = Hidden},
      {C(StaticText24), .kind = Kind::StaticText, .order = 75, .left = 626, .top = 206, .width = 100, .height = 20, .text = "Max. Marks:", .font = "Helvetica", .bold = true, .align = Align::Right},
      {C(ComboBox2), .kind = Kind::ComboBox, .order = 76, .left = 32, .top = 205, .width = 76, .height = 22, .rows = {".", ",", "(Space)", "'", "(None)"}, .flags = Hidden},
      {C(StaticText29), .kind = Kind::StaticText, .order = 77, .left = -134, .top = -63, .width = 98, .height = 16, .text = "Separator:", .font = "Helvetica", .size = 11, .flags = Hidden},
      {C(StaticText30), .kind = Kind::StaticText, .order = 78, .left = 131, .top = 190, .width = 51, .height = 16, .text = "Format:", .font = "Helvetica", .size = 11, .align = Align::Right, .flags = Hidden},
      {C(StaticText31), .kind = Kind::StaticText, .order = 79, .left = 152, .top = 211, .width = 85, .height = 18, .font = "Helvetica", .align = Align::Right, .flags = Hidden},
      {C(NegPopup), .kind = Kind::PopupMenu, .order = 80, .left = 33, .top = 173, .width = 170, .height = 20, .rows = {"Positive Indices Only", "With Negative Indices"}, .flags = Hidden},
      {C(CurrencyText), .kind = Kind::StaticText, .order = 81, .left = 28, .top = 197, .width = 112, .height = 20, .text = "Currency Symbol:", .align = Align::Right, .flags = Hidden},
      {C(EditCurrency), .kind = Kind::TextField, .order = 82, .left = 146, .top = 197, .width = 80, .height = 22, .flags = Hidden, .limit = 6},
      {C(RadioButton5), .kind = Kind::RadioButton, .order = 83, .left = 28, .top = 166, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(StaticText32), .kind = Kind::StaticText, .order = 84, .left = 57, .top = 168, .width = 190, .height = 15, .text = "By Grouping", .font = "Chicago", .color = kGrey, .flags = Hidden},
      {C(CheckBox8), .kind = Kind::CheckBox, .order = 85, .left = 464, .top = 181, .width = 190, .height = 21, .text = "Print Answer Key", .font = "Helvetica", .bold = true, .flags = Ticked},
      {C(TrigoType), .kind = Kind::StaticText, .order = 86, .left = 1, .top = 180, .width = 112, .height = 20, .text = "Type of Sums:", .font = "Helvetica", .align = Align::Right, .flags = Hidden},
      {C(TrigoPopup), .kind = Kind::PopupMenu, .order = 87, .left = 116, .top = 180, .width = 118, .height = 20, .rows = selection::RatioRows(), .font = "Helvetica", .flags = Hidden},
  };
  return table;
}
// clang-format on

#undef C

// A typing limit that, unlike QLineEdit's maxLength, never cuts a text that the program itself
// puts into the field (setText is not validated): the Date line starts one character over its
// limit and keeps its whole text.
// A text field that knows whether what changes its text comes from the user (an event delivered
// to it: a key, a paste by key, menu or mouse, a drop) or from the program (setText).
class TextField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // True from the moment an event is delivered to the field until QLineEdit has finished with it.
  bool InUserEvent() const { return depth_ > 0; }

 protected:
  bool event(QEvent* e) override {
    // A counter and not a flag, because handling one event can deliver another to the same field:
    // when the inner one ends, the outer is still running and must still count. Slots run directly
    // by the text change are inside this span too, so a setText made there is treated as the
    // user's.
    ++depth_;
    const bool done = QLineEdit::event(e);
    --depth_;
    return done;
  }

 private:
  int depth_ = 0;
};

// The typing limit: typing past it adds nothing, and a paste is cut to the room left, as a
// field's maximum length does (pos is the caret after the insertion, so the cut comes off the
// inserted text's end). The cut falls between characters: where the room ends inside one (an
// emoji is two units), that character goes too. QLineEdit's own maximum length, which a field
// without a limit of its own has, cuts a paste by units before this sees it; what it leaves of a
// split character goes as well. Text the program sets is never cut: a document's header line or
// the Date line, which starts one over its limit, keeps its whole text and may only shrink.
class TypingLimit : public QValidator {
 public:
  // The field is the parent and so deletes the validator. The starting length is read from the
  // field, which is why ApplyProperties sets the text first: the Date line begins with length_ at
  // 36 (6 characters and 30 dots) against a limit of 35.
  TypingLimit(int limit, TextField* field)
      : QValidator(field), field_(field), limit_(limit), length_(field->text().size()) {
    // The signal comes after a change has been made, so while the next one is validated length_
    // still holds the size from before it. That is what tells a text that was already too long
    // from one that is growing past the limit.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& t) { length_ = t.size(); });
  }
  // Works by editing input and pos in place and returning Acceptable, upon which QLineEdit takes
  // over the shortened text and the caret. Invalid makes the field reject the change whole.
  // Intermediate is never returned, since a text within the limit is complete as far as this class
  // cares.
  State validate(QString& input, int& pos) const override {
    // A change made outside any event of the field comes from the program and is accepted at
    // whatever length it has.
    if (!field_->InUserEvent()) return Acceptable;
    qsizetype cut = pos;
    if (input.size() > limit_) {
      // The text was over the limit before this change, so cutting to the limit would destroy what
      // the program put there. It may stay as long as it was or get shorter: with the Date line at
      // 36, replacing one selected character passes and adding a 37th is refused. At 35 or less,
      // the ordinary limit applies again.
      if (length_ > limit_) return input.size() <= length_ ? Acceptable : Invalid;
      // With limit 3 and the field holding "12", pasting "345" at the end gives "12345" with pos
      // 5: the excess is 2, the cut falls at 3, and "123" remains. Pasted after the 1 instead, it
      // gives "13452" with pos 4: the cut falls at 2, and "132" remains, the old 2 behind the
      // caret being kept.
      const qsizetype excess = input.size() - limit_;
      // The cut would otherwise start before the beginning of the text.
      if (excess > pos) return Invalid;
      cut = pos - excess;
    } else if (input.size() < field_->maxLength()) {
      // Below QLineEdit's maximum length nothing can have been trimmed beforehand, so the text is
      // complete. At exactly that length the end of the insertion may be half a character, and the
      // code goes on with cut still at pos, to let CutPoint look at it.
      return Acceptable;
    }
    // Only what was inserted up to the caret may be cut off.
    cut = platform::CutPoint(input.left(pos), cut);
    // Removes from the cut up to the caret and leaves what follows the caret alone. If cut equals
    // pos, nothing goes. With limit 3, "ab" and a pasted emoji of two units, the cut at 3 lies
    // inside the emoji and moves back to 2, leaving "ab".
    input.remove(cut, pos - cut);
    pos = int(cut);
    return Acceptable;
  }

 private:
  TextField* field_;
  int limit_;
  qsizetype length_;  // the field's text before the change being validated
};

// Only creates the widget; name, member and properties follow in CreateControls and
// ApplyProperties. The parent owns the result.
QWidget* MakeControl(Kind kind, QWidget* parent) {
  switch (kind) {
    case Kind::StaticText:
      return new QLabel(parent);
    case Kind::PopupMenu:
    case Kind::ComboBox:
      // A pop-up menu is a combo box left uneditable; ApplyProperties makes the ComboBox kind
      // editable.
      return new QComboBox(parent);
    case Kind::RadioButton:
      return new QRadioButton(parent);
    case Kind::CheckBox:
      return new QCheckBox(parent);
    case Kind::TextField:
      // It has to be this subclass and not a plain QLineEdit, because ApplyProperties casts the
      // widget to TextField for the validator without a check.
      return new TextField(parent);
    case Kind::PushButton:
      return new QPushButton(parent);
    case Kind::Line:
    case Kind::Rectangle:
      return new QFrame(parent);
    case Kind::Canvas:
      return new platform::Canvas(parent);
    case Kind::ScrollBar:
      return new QScrollBar(Qt::Vertical, parent);
    case Kind::GroupBox:
      return new QGroupBox(parent);
  }
  return nullptr;
}

// A wrapped text starts at the top of its box, so that one line and two lines begin at the same
// height; a text on one line is centred vertically. Centre with wrapping, for example, becomes
// AlignTop | AlignHCenter.
Qt::Alignment ToQt(Align a, bool wraps) {
  Qt::Alignment v = wraps ? Qt::AlignTop : Qt::AlignVCenter;
  switch (a) {
    case Align::Left:
      return v | Qt::AlignLeft;
    case Align::Right:
      return v | Qt::AlignRight;
    case Align::Centre:
      return v | Qt::AlignHCenter;
  }
  return v;
}

// Position and font come first, then what belongs to the kind, and the Hidden and Disabled flags
// last. The origin is the window position of the container, or 0,0: Canvas1 at 28,239 inside
// Rectangle1 at 27,238 is placed at 1,1, which keeps the frame's top and left border visible.
void ApplyProperties(const ControlSpec& s, QWidget* c, QPoint origin) {
  if (s.kind == Kind::Line) {
    // A line of one black pixel between its two end points.
    const int x = std::min(s.left, s.width), y = std::min(s.top, s.height);
    // Both end points belong to the line, hence the + 1. Line1 runs from 249,35 to 249,222 and
    // becomes 1 wide and 188 high; Line2 from 16,232 to 785,232 becomes 770 wide and 1 high.
    // Taking the minimum and the absolute difference lets the ends be given in either order.
    c->setGeometry(x - origin.x(), y - origin.y(), std::abs(s.width - s.left) + 1,
                   std::abs(s.height - s.top) + 1);
    // The line is simply the widget's filled background, so only horizontal and vertical lines can
    // be made this way; a slanted one would come out as a solid block.
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, Qt::black);
    c->setPalette(p);
    // Lines end here, so font and flags given in a line's entry have no effect.
    return;
  }
  c->setGeometry(s.left - origin.x(), s.top - origin.y(), s.width, s.height);
  if (s.kind != Kind::Rectangle && s.kind != Kind::Canvas && s.kind != Kind::ScrollBar)
    c->setFont(platform::MakeFont(s.font, s.size, s.bold, false, s.underline));

  switch (s.kind) {
    case Kind::StaticText: {
      auto* label = static_cast<QLabel*>(c);
      label->setText(s.text);
      // The flag's bit turns into a bool, here and in the calls below: 4 & Wraps is nonzero and
      // counts as true.
      label->setWordWrap(s.flags & Wraps);
      label->setAlignment(ToQt(s.align, s.flags & Wraps));
      // Goes through the same function as the hover highlighting, so the two replace each other's
      // colour instead of setting it in two different ways.
      Window1::SetTextColor(label, QColor(s.color));
      break;
    }
    case Kind::PopupMenu:
    case Kind::ComboBox: {
      auto* box = static_cast<QComboBox*>(c);
      box->addItems(s.rows);
      if (s.kind == Kind::ComboBox) {
        // Must come before the completer is removed: the edit line to which a completer belongs
        // exists only in an editable box. Without a completer, typed text is not extended to a
        // matching row, and with NoInsert a typed separator is used without becoming a new row of
        // the list.
        box->setEditable(true);
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
      }
      box->setCurrentIndex(s.row);
      break;
    }
    case Kind::RadioButton:
    case Kind::CheckBox:
      static_cast<QAbstractButton*>(c)->setText(s.text);
      // The ticks are set before the button groups exist and before handlers are bound. FmButton1
      // is the only radio button ticked here; the five type buttons all start unselected.
      static_cast<QAbstractButton*>(c)->setChecked(s.flags & Ticked);
      break;
    case Kind::TextField: {
      auto* field = static_cast<QLineEdit*>(c);
      // Comes before the validator so that TypingLimit starts from this text's length.
      field->setText(s.text);
      // A field without a limit of its own is held to QLineEdit's maximum length the same way.
      field->setValidator(new TypingLimit(s.limit > 0 ? s.limit : field->maxLength(),
                                          static_cast<TextField*>(field)));
      // Only a field with a limit of its own gets this property; for the others, reading it gives
      // an invalid QVariant, not 0.
      if (s.limit > 0) field->setProperty("LimitText", s.limit);
      break;
    }
    case Kind::PushButton: {
      auto* button = static_cast<QPushButton*>(c);
      button->setText(s.text);
      // Keeps a button from becoming the default by merely having the focus. Only AddButton
      // carries the Default flag.
      button->setAutoDefault(false);
      button->setDefault(s.flags & Default);
      if (s.tip) button->setToolTip(s.tip);
      break;
    }
    case Kind::Rectangle: {
      auto* frame = static_cast<QFrame*>(c);
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      frame->setLineWidth(1);
      // A child widget otherwise lets its parent's background show through, here the window's
      // grey. The palette's Window colour fills the rectangle, and WindowText draws its one-pixel
      // border.
      frame->setAutoFillBackground(true);
      QPalette p = frame->palette();
      p.setColor(QPalette::Window, Qt::white);
      p.setColor(QPalette::WindowText, Qt::black);
      frame->setPalette(p);
      break;
    }
    case Kind::Canvas:
      // Keeps keyboard focus from moving to the preview; of the two, the scroll bar takes it, by
      // click or Tab.
      c->setFocusPolicy(Qt::NoFocus);
      break;
    case Kind::ScrollBar: {
      auto* bar = static_cast<QScrollBar*>(c);
      bar->setRange(0, 200);
      bar->setValue(0);
      bar->setSingleStep(1);
      bar->setPageStep(20);
      // The value changes while the slider is being dragged, not only on release, so the preview
      // can follow the drag.
      bar->setTracking(true);
      bar->setFocusPolicy(Qt::StrongFocus);
      break;
    }
    case Kind::GroupBox:
      static_cast<QGroupBox*>(c)->setTitle(QString());
      break;
    case Kind::Line:
      break;
  }
  // A control hidden here stays hidden when its parent is shown. FmButton1 and FmButton2 carry the
  // flag themselves, so showing GroupBox1 is not enough; each must be shown too.
  if (s.flags & Hidden) c->hide();
  if (s.flags & Disabled) c->setEnabled(false);
}

// Binds a field's key filter. The filters see the keys that type a character, the editing keys
// and Return (as character 13): a Return the filter lets pass reaches the window, where it
// presses the default button, and one it swallows adds nothing. Shortcuts (with Ctrl or the
// command key) and keys that type nothing (Shift, Home …) pass unfiltered.
void BindKeyDown(QLineEdit* field, std::function<bool(const QString&)> filter) {
  platform::OnKeyDown(field, [filter](QKeyEvent* e) {
    // Tested before the modifiers, so Return and the keypad's Enter reach the filter even with
    // Ctrl held.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return filter(QString(QChar(13)));
    // Both modifiers are tested because Qt exchanges them on macOS, where the command key is
    // reported as Control. Alt is not in the mask: a character typed with it still has to pass the
    // filter.
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString key = platform::FilterKey(e);
    if (key.isEmpty()) return false;
    return filter(key);
  });
}

}  // namespace

// Must run before CreateControls, which uses content_ as the parent of the controls without a
// container.
void Window1::Layout() {
  setWindowTitle("Untitled");
  content_ = new QWidget(this);
  content_->setObjectName("Window1Content");
  content_->setAutoFillBackground(true);
  QPalette p = content_->palette();
  p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  content_->setPalette(p);
  content_->setMinimumSize(800, 600);
  content_->setMaximumSize(32000, 32000);
  setCentralWidget(content_);
  // The menu bar is optional: the window works without one if the shell provides no function for
  // it. It is installed before the sizes are worked out because its height enters into them.
  if (Shell.MenuBar) setMenuBar(Shell.MenuBar());
  const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
  // The menu bar's height is added so that the content keeps its 605 pixels: a bar 22 high makes
  // the window 627 high. Without a bar, the height added is 0.
  resize(822, 605 + menuHeight);
  // Set directly as well, since the main window lays out its central widget only later.
  // FollowBottomEdge takes 605 as the height at which nothing is moved.
  content_->resize(822, 605);
}

// Runs through the table once and binds the handlers at the end. The member is assigned before the
// properties are applied, and the button groups and BindHandlers come after the loop because they
// use members that are set only when their entries have been reached.
void Window1::CreateControls() {
  // Maps a container's name to its widget and its position in the window, the origin its children
  // subtract.
  QHash<QString, std::pair<QWidget*, QPoint>> containers;
  for (const ControlSpec& s : Table()) {
    QWidget* parent = content_;
    QPoint origin(0, 0);
    if (s.container) {
      // An unknown name, or a container listed after its child, would yield a null parent, and the
      // control would become a window of its own.
      const auto& [box, at] = containers.value(s.container);
      parent = box;
      origin = at;
    }
    QWidget* c = MakeControl(s.kind, parent);
    c->setObjectName(s.name);
    s.assign(*this, c);
    ApplyProperties(s, c, origin);
    // Only these two kinds are recorded, so only they can be named as a container.
    if (s.kind == Kind::GroupBox || s.kind == Kind::Rectangle)
      containers.insert(s.name, {c, QPoint(s.left, s.top)});
  }
  // Each set of radio buttons is exclusive on its own. Qt's automatic exclusivity would span
  // every radio button under the window, the format buttons inside the group box included.
  auto* types = new QButtonGroup(this);
  for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
    types->addButton(b);
  // FmButton1 and FmButton2 exclude each other but not the type buttons: choosing a format leaves
  // the selected type as it is.
  auto* formats = new QButtonGroup(this);
  formats->addButton(FmButton1);
  formats->addButton(FmButton2);
  BindHandlers();
}

// Needs every control it names to exist, and is meant to run once: a second call would connect
// ComboBox2's text signal again and run that handler twice per change.
void Window1::BindHandlers() {
  using namespace platform;
  OnChange(PopupMenu1, [this] { PopupMenu1_Change(); });

  // Paired by position with typeHandlers below, and in the same order as the button and caption
  // arrays in ExitTypeButton. A sixth type button would need an entry in all of these, and a place
  // in the button group.
  QRadioButton* types[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  const Handlers<Window1> typeHandlers[] = {
      {&Window1::RadioButton1_Action, &Window1::RadioButton1_MouseEnter,
       &Window1::RadioButton1_MouseExit},
      {&Window1::RadioButton2_Action, &Window1::RadioButton2_MouseEnter,
       &Window1::RadioButton2_MouseExit},
      {&Window1::RadioButton3_Action, &Window1::RadioButton3_MouseEnter,
       &Window1::RadioButton3_MouseExit},
      {&Window1::RadioButton4_Action, &Window1::RadioButton4_MouseEnter,
       &Window1::RadioButton4_MouseExit},
      {&Window1::RadioButton5_Action, &Window1::RadioButton5_MouseEnter,
       &Window1::RadioButton5_MouseExit},
  };
  BindRow(this, types, typeHandlers);

  // Paired by position with boxHandlers in the same way; here, too, the two arrays must keep the
  // same order and length.
  QCheckBox* boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
  const Handlers<Window1> boxHandlers[] = {
      {&Window1::CheckBox1_Action, &Window1::CheckBox1_MouseEnter, &Window1::CheckBox1_MouseExit},
      {&Window1::CheckBox2_Action, &Window1::CheckBox2_MouseEnter, &Window1::CheckBox2_MouseExit},
      {&Window1::CheckBox3_Action, &Window1::CheckBox3_MouseEnter, &Window1::CheckBox3_MouseExit},
      {&Window1::CheckBox4_Action, &Window1::CheckBox4_MouseEnter, &Window1::CheckBox4_MouseExit},
      {&Window1::CheckBox5_Action, &Window1::CheckBox5_MouseEnter, &Window1::CheckBox5_MouseExit},
  };
  BindRow(this, boxes, boxHandlers);

  OnAction(FmButton1, [this] { FmButton1_Action(); });
  OnAction(FmButton2, [this] { FmButton2_Action(); });
  OnChange(ComboBox2, [this] { ComboBox2_Change(); });
  // The box's text: a row chosen from the list and a text typed alike.
  connect(ComboBox2, &QComboBox::editTextChanged, this, [this] { ComboBox2_TextChanged(); });
  OnChange(PopupMenu4, [this] { PopupMenu4_Change(); });
  OnChange(NegPopup, [this] { NegPopup_Change(); });
  OnChange(EditCurrency, [this] { EditCurrency_TextChange(); });

  Canvas1->onPaint = [this](platform::Graphics& g) { Canvas1_Paint(g); };
  // The wheel over the preview scrolls it as the wheel over its scroll bar does.
  Canvas1->onMouseWheel = [this](int, int, int, int notches) {
    // Returns false when nothing was scrolled, which is also the case at the start, when the
    // scroll bar is still disabled.
    if (!ScrollBar1->isEnabled() || notches == 0) return false;
    // Positive notches lower the value, towards the top of the preview; negative ones raise it.
    const auto step =
        notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    // One single step per notch: with the step of 1 set at creation, 3 notches take a value of 50
    // to 47. Going through triggerAction keeps the value within the bar's range and announces the
    // change as if the bar itself had been used, so the preview needs no separate update here.
    for (int i = 0; i < std::abs(notches); ++i) ScrollBar1->triggerAction(step);
    return true;
  };
  OnMouseDown(ScrollBar1, [this](int x, int y) { return ScrollBar1_MouseDown(x, y); });
  OnChange(ScrollBar1, [this] { ScrollBar1_ValueChanged(); });

  OnChange(SchoolField, [this] { SchoolField_TextChange(); });
  OnChange(WSTField, [this] { WSTField_TextChange(); });
  OnChange(InstrField, [this] { InstrField_TextChange(); });
  OnChange(NameSpField, [this] { NameSpField_TextChange(); });
  OnChange(ClassSpField, [this] { ClassSpField_TextChange(); });
  OnChange(DateSpField, [this] { DateSpField_TextChange(); });

  // These six fields have a key filter as well as a change handler. The filter judges a single key
  // before it takes effect, the change handler the text that results. Shortcuts go past the
  // filters, so a paste made with one is not judged key by key.
  OnChange(MarksField, [this] { MarksField_TextChange(); });
  OnChange(MxMkField, [this] { MxMkField_TextChange(); });
  OnChange(EditField4, [this] { EditField4_TextChange(); });
  OnChange(EditField1, [this] { EditField1_TextChange(); });
  OnChange(EditField2, [this] { EditField2_TextChange(); });
  OnChange(EditField3, [this] { EditField3_TextChange(); });
  BindKeyDown(MarksField, [this](const QString& k) { return MarksField_KeyDown(k); });
  BindKeyDown(MxMkField, [this](const QString& k) { return MxMkField_KeyDown(k); });
  BindKeyDown(EditField4, [this](const QString& k) { return EditField4_KeyDown(k); });
  BindKeyDown(EditField1, [this](const QString& k) { return EditField1_KeyDown(k); });
  BindKeyDown(EditField2, [this](const QString& k) { return EditField2_KeyDown(k); });
  BindKeyDown(EditField3, [this](const QString& k) { return EditField3_KeyDown(k); });

  // PopupMenu2, PopupMenu5, TrigoPopup and CheckBox8 get no handler in this method: changing them
  // starts nothing by itself.
  OnChange(PopupMenu3, [this] { PopupMenu3_Change(); });
  OnChange(CheckBox6, [this] { CheckBox6_Action(); });
  OnChange(CheckBox7, [this] { CheckBox7_Action(); });

  OnAction(AddButton, [this] { AddButton_Action(); });
  OnAction(DeleteButton, [this] { DeleteButton_Action(); });
  OnAction(InfoButton, [this] { InfoButton_Action(); });
  OnAction(QuitButton, [this] { QuitButton_Action(); });
  OnAction(EditButton, [this] { EditButton_Action(); });
  OnAction(PrintButton, [this] { PrintButton_Action(); });
  OnAction(PushButton1, [this] { PushButton1_Action(); });
}

// The preview and its scroll bar follow the window's bottom edge; the status line and the Quit
// button keep their distance from it. Nothing follows the right edge.
void Window1::FollowBottomEdge() {
  // Covers a resize that arrives before Layout and CreateControls have set these members.
  if (!content_ || !Rectangle1) return;
  // Measured from the original height each time, not from the last one, so repeated calls add up
  // to nothing. At a content height of 705, dy is 100, and at the minimum of 600 it is -5.
  const int dy = content_->height() - 605;
  // The numbers here and below repeat the sizes and positions in the table and must be changed
  // together with it. With dy at 100 the rectangle becomes 429 high and the preview and scroll bar
  // 427. Those two are only resized, because they lie inside the rectangle, whose top does not
  // move.
  Rectangle1->resize(599, 329 + dy);
  Canvas1->resize(580, 327 + dy);
  ScrollBar1->resize(16, 327 + dy);
  // Moved and not resized: with dy at 100 the status line goes to y = 679 and the Quit button to
  // 674.
  RorWStaticText->move(17, 579 + dy);
  QuitButton->move(653, 574 + dy);
}
