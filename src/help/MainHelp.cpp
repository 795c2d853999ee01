// The help window itself: the accessor, its layout (one table of its 51 controls in their order
// of creation, which is also the focus order), the binding of the handlers, Show and Close.

#include "help/MainHelp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <vector>

#include "help/HelpInstructions.h"
#include "help/InstructionLabel.h"
#include "mainwindow/SelectionTables.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"

namespace {

// The window last built by instance(). The QPointer turns null by itself when the window is
// deleted, but it still points to a closed window that waits for its deletion.
QPointer<MainHelp> g_open;

// Decides which widget class MakeControl builds and which properties ApplyProperties sets; a new
// kind needs a case in both.
enum class Kind {
  Label,
  Instructions,
  PopupMenu,
  RadioButton,
  CheckBox,
  TextField,
  PushButton,
  Canvas
};
enum class Align { Left, Right, Centre };
// Each value is one bit, so a control can combine them: Hidden | Disabled is 1 + 2 = 3, and flags
// & Disabled is then 2, which counts as true.
enum Flag : unsigned {
  None = 0,
  Hidden = 1,
  Disabled = 2,
  Wraps = 4,    // a label that wraps its text
  Ticked = 8,   // a check box ticked
  Default = 16  // drawn as the default button
};

// The window-level controls are on no tab (tab 0).
struct ControlSpec {
  // An entry of the table names only what differs from these defaults; designated initializers
  // must follow the order in which the fields are declared here.
  const char* name = nullptr;
  // Stores the new widget in its MainHelp member, so that one loop can fill members of different
  // types.
  void (*assign)(MainHelp&, QWidget*) = nullptr;
  Kind kind = Kind::Label;
  int tab = 0;
  // Used unchanged as the place on the tab's sheet, since SheetAligner keeps the sheet's origin on
  // the window's.
  int left = 0, top = 0, width = 0, height = 0;  // window coordinates
  QString text = {};
  QStringList rows = {};
  const char* font = "System";
  int size = 12;  // one point of the framework is one pixel
  bool bold = false;
  bool underline = false;
  QRgb color = MainHelp::kBlack;
  Align align = Align::Left;
  unsigned flags = None;
  int limit = 0;  // at most this many characters; 0 for no limit
};

// Fills name and assign from the member's own name. The static_cast is not checked at run time, so
// an entry's kind must make the class its member is declared with: a QComboBox* member needs
// Kind::PopupMenu. It has to come first in an entry, as name and assign are the first fields.
#define C(member)  \
  .name = #member, \
  .assign = [](MainHelp& w, QWidget* c) { w.member = static_cast<decltype(w.member)>(c); }

constexpr QRgb kGreen = qRgb(0, 128, 64);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kDarkBlue = qRgb(0, 64, 128);
constexpr QRgb kGrey = MainHelp::kCaptionGrey;
const char* const kIllustration = "This button is for illustration only.";

// Every control but the tab panel and TrigoType (made by _CreateControls1), in creation order:
// tab 2, tab 1, tab 4, tab 3. Each tab's instructions come first and lie beneath its controls.
// clang-format off
const std::vector<ControlSpec>& Tabs() {
  using selection::FractionsLevelRows;
  using selection::FractionsOptionRows;
  using selection::LevelRows;
  using selection::RatioRows;
  using selection::TopicMenuRows;
  // Built on the first call and kept, so the instruction texts and menu rows are fetched once,
  // however often the window is opened. The order of entries matters: siblings created later lie
  // above earlier ones and come later in the focus order.
  static const std::vector<ControlSpec> table = {
      {C(StaticText11), .kind = Kind::Instructions, .tab = 2, .left = 36, .top = 50, .width = 585, .height = 400, .text = help::InstructionText(2), .font = "Helvetica"},
      {C(PopupMenu1), .kind = Kind::PopupMenu, .tab = 2, .left = 46, .top = 73, .width = 220, .height = 20, .rows = TopicMenuRows(), .font = "Helvetica"},
      {C(StaticText5), .tab = 2, .left = 71, .top = 102, .width = 195, .height = 15, .text = "SELECT TYPE OF SUM:", .font = "Chicago", .color = kGreen, .flags = Hidden},
      {C(RadioButton2), .kind = Kind::RadioButton, .tab = 2, .left = 64, .top = 148, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(RadioButton3), .kind = Kind::RadioButton, .tab = 2, .left = 64, .top = 172, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(RadioButton4), .kind = Kind::RadioButton, .tab = 2, .left = 64, .top = 196, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(RadioButton1), .kind = Kind::RadioButton, .tab = 2, .left = 64, .top = 124, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(StaticText2), .tab = 2, .left = 93, .top = 150, .width = 190, .height = 15, .font = "Chicago", .color = kGrey},
      {C(StaticText3), .tab = 2, .left = 93, .top = 174, .width = 190, .height = 15, .font = "Chicago", .color = kGrey},
      {C(StaticText4), .tab = 2, .left = 93, .top = 198, .width = 190, .height = 15, .font = "Chicago", .color = kGrey},
      {C(CheckBox1), .kind = Kind::CheckBox, .tab = 2, .left = 93, .top = 190, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(CheckBox2), .kind = Kind::CheckBox, .tab = 2, .left = 115, .top = 190, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(CheckBox3), .kind = Kind::CheckBox, .tab = 2, .left = 137, .top = 190, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(CheckBox4), .kind = Kind::CheckBox, .tab = 2, .left = 159, .top = 190, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(StaticText13), .tab = 2, .left = 98, .top = 205, .width = 15, .height = 15, .text = "1", .color = kGrey, .flags = Hidden},
      {C(StaticText14), .tab = 2, .left = 120, .top = 205, .width = 15, .height = 15, .text = "2", .color = kGrey, .flags = Hidden},
      {C(StaticText15), .tab = 2, .left = 142, .top = 205, .width = 15, .height = 15, .text = "3", .color = kGrey, .flags = Hidden},
      {C(StaticText17), .tab = 2, .left = 81, .top = 225, .width = 130, .height = 22, .font = "Helvetica", .size = 10, .color = kBlue, .align = Align::Centre, .flags = Wraps},
      {C(StaticText16), .tab = 2, .left = 164, .top = 205, .width = 15, .height = 15, .text = "4", .color = kGrey, .flags = Hidden},
      {C(CheckBox5), .kind = Kind::CheckBox, .tab = 2, .left = 181, .top = 190, .width = 18, .height = 18, .flags = Hidden | Disabled},
      {C(StaticText18), .tab = 2, .left = 186, .top = 205, .width = 15, .height = 15, .text = "5", .color = kGrey, .flags = Hidden},
      {C(PopupMenu2), .kind = Kind::PopupMenu, .tab = 2, .left = 68, .top = 226, .width = 140, .height = 20, .rows = FractionsOptionRows(), .size = 10, .flags = Hidden},
      {C(StaticText1), .tab = 2, .left = 93, .top = 125, .width = 190, .height = 15, .font = "Chicago", .color = kGrey},
      {C(AddButton), .kind = Kind::PushButton, .tab = 2, .left = 459, .top = 325, .width = 120, .height = 20, .text = "Add New Sum", .flags = Disabled | Default},
      {C(Canvas1), .kind = Kind::Canvas, .tab = 2, .left = 304, .top = 105, .width = 305, .height = 135},
      {C(StaticText19), .tab = 2, .left = 77, .top = 118, .width = 79, .height = 21, .text = "Level: ", .align = Align::Right, .flags = Hidden},
      {C(PopupMenu4), .kind = Kind::PopupMenu, .tab = 2, .left = 161, .top = 120, .width = 90, .height = 20, .rows = FractionsLevelRows(), .flags = Hidden},
      {C(PopupMenu5), .kind = Kind::PopupMenu, .tab = 2, .left = 129, .top = 220, .width = 73, .height = 20, .rows = LevelRows(), .size = 10, .flags = Hidden},
      {C(StaticText23), .tab = 2, .left = 60, .top = 222, .width = 64, .height = 17, .text = "Level:", .font = "Helvetica", .align = Align::Right, .flags = Hidden},
      {C(RadioButton5), .kind = Kind::RadioButton, .tab = 2, .left = 64, .top = 220, .width = 18, .height = 18, .font = "Arial", .bold = true, .flags = Hidden},
      {C(StaticText32), .tab = 2, .left = 93, .top = 222, .width = 190, .height = 15, .text = "By Grouping", .font = "Chicago", .color = kGrey, .flags = Hidden},
      {C(TrigoPopup), .kind = Kind::PopupMenu, .tab = 2, .left = 147, .top = 213, .width = 118, .height = 20, .rows = RatioRows(), .font = "Helvetica", .flags = Hidden},

      {C(StaticText20), .kind = Kind::Instructions, .tab = 1, .left = 35, .top = 50, .width = 576, .height = 400, .text = help::InstructionText(1), .font = "Helvetica"},
      {C(CheckBox6), .kind = Kind::CheckBox, .tab = 1, .left = 396, .top = 203, .width = 20, .height = 20, .font = "Helvetica", .bold = true, .flags = Ticked},
      {C(StaticText6), .tab = 1, .left = 417, .top = 203, .width = 166, .height = 20, .text = "Include Working Spaces", .font = "Helvetica", .bold = true},
      {C(StaticText8), .tab = 1, .left = 417, .top = 179, .width = 160, .height = 20, .text = "Provide Answer Spaces", .font = "Helvetica", .bold = true},
      {C(CheckBox7), .kind = Kind::CheckBox, .tab = 1, .left = 396, .top = 179, .width = 20, .height = 20, .font = "Helvetica", .bold = true, .flags = Ticked},

      {C(StaticText12), .kind = Kind::Instructions, .tab = 4, .left = 36, .top = 50, .width = 513, .height = 363, .text = help::InstructionText(4), .font = "Helvetica"},

      {C(StaticText7), .kind = Kind::Instructions, .tab = 3, .left = 35, .top = 50, .width = 585, .height = 400, .text = help::InstructionText(3), .font = "Helvetica"},
      {C(EditField1), .kind = Kind::TextField, .tab = 3, .left = 294, .top = 179, .width = 54, .height = 22, .font = "Helvetica", .limit = 3},
      {C(StaticText28), .tab = 3, .left = 180, .top = 178, .width = 106, .height = 23, .text = "Question No:", .font = "Helvetica", .bold = true, .color = kDarkBlue, .align = Align::Right},
      {C(StaticText25), .tab = 3, .left = 199, .top = 153, .width = 149, .height = 20, .text = "Edit", .font = "Helvetica", .size = 14, .bold = true, .underline = true, .color = kDarkBlue, .align = Align::Centre},
      {C(EditField2), .kind = Kind::TextField, .tab = 3, .left = 294, .top = 250, .width = 54, .height = 22, .font = "Helvetica", .flags = Disabled, .limit = 2},
      {C(EditField3), .kind = Kind::TextField, .tab = 3, .left = 294, .top = 284, .width = 54, .height = 22, .font = "Helvetica", .flags = Disabled, .limit = 8},
      {C(StaticText26), .tab = 3, .left = 187, .top = 253, .width = 100, .height = 20, .text = "Working Space:", .font = "Helvetica", .bold = true, .color = kDarkBlue, .align = Align::Right},
      {C(StaticText27), .tab = 3, .left = 229, .top = 284, .width = 60, .height = 20, .text = "Marks:", .font = "Helvetica", .bold = true, .color = kDarkBlue, .align = Align::Right},
      {C(EditButton), .kind = Kind::PushButton, .tab = 3, .left = 453, .top = 353, .width = 120, .height = 20, .text = "Confirm Edit", .flags = Disabled | Default},
      {C(PrintButton), .kind = Kind::PushButton, .tab = 3, .left = 453, .top = 387, .width = 120, .height = 20, .text = "Print Worksheet", .flags = Disabled},
  };
  return table;
}

// Kept out of Tabs() so that this label is created after every entry there, which puts it last in
// the focus order and on top of its sheet. It ends at 32 + 112 = 144, just left of TrigoPopup at
// 147.
const ControlSpec& TrigoTypeSpec() {
  static const ControlSpec control =
      {C(TrigoType), .tab = 2, .left = 32, .top = 213, .width = 112, .height = 20, .text = "Type of Sums:", .font = "Helvetica", .align = Align::Right, .flags = Hidden};
  return control;
}
// clang-format on

#undef C

// The parent owns the new widget, so nobody deletes it by hand. Only the class is settled here;
// apart from the instruction label's font, everything else comes from ApplyProperties.
QWidget* MakeControl(const ControlSpec& s, QWidget* parent) {
  switch (s.kind) {
    case Kind::Label:
      return new QLabel(parent);
    case Kind::Instructions:
      // The label paints with the font name and size given here, not with the widget font that
      // ApplyProperties sets, so both are taken from the same entry.
      return new help::InstructionLabel(parent, s.font, s.size);
    case Kind::PopupMenu:
      return new QComboBox(parent);
    case Kind::RadioButton:
      return new QRadioButton(parent);
    case Kind::CheckBox:
      return new QCheckBox(parent);
    case Kind::TextField:
      return new QLineEdit(parent);
    case Kind::PushButton:
      return new QPushButton(parent);
    case Kind::Canvas:
      return new platform::Canvas(parent);
  }
  // Reached only by a value outside the enum, as every Kind returns above.
  return nullptr;
}

// Wrapped text starts at the top of its box, while a single line is centred in its height.
// StaticText17, with Wraps and Align::Centre, gets AlignTop | AlignHCenter.
Qt::Alignment ToQt(Align a, bool wraps) {
  const Qt::Alignment v = wraps ? Qt::AlignTop : Qt::AlignVCenter;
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

// The text size first, then the other properties; the handlers are bound after every control
// exists, so that building runs none of them.
void ApplyProperties(const ControlSpec& s, QWidget* c) {
  // The canvas entry names no font, so its "System" 12 is just the struct's default and is not
  // applied.
  if (s.kind != Kind::Canvas)
    c->setFont(platform::MakeFont(s.font, s.size, s.bold, false, s.underline));
  // The sheet is the widget's parent, so these window coordinates hold only while the sheet stands
  // on the window's origin.
  c->setGeometry(s.left, s.top, s.width, s.height);
  switch (s.kind) {
    case Kind::Label:
    case Kind::Instructions: {
      auto* label = static_cast<QLabel*>(c);
      label->setText(s.text);
      // Without this QLabel guesses the format, and a text that looks like markup would be shown
      // as rich text.
      label->setTextFormat(Qt::PlainText);
      // The bit test gives 4 or 0, which turns into true or false. Instruction labels do not
      // depend on it, since their own paintEvent wraps the text.
      label->setWordWrap(s.flags & Wraps);
      label->setAlignment(ToQt(s.align, s.flags & Wraps));
      platform::SetTextColor(label, QColor(s.color));
      break;
    }
    case Kind::PopupMenu: {
      auto* box = static_cast<QComboBox*>(c);
      box->addItems(s.rows);
      // The rows must be in place first; on a box without rows the index would stay at -1.
      box->setCurrentIndex(0);
      break;
    }
    case Kind::RadioButton:
    case Kind::CheckBox:
      // Both classes derive from QAbstractButton, so one cast serves them. No radio button in the
      // table carries Ticked, so all of them start unselected.
      static_cast<QAbstractButton*>(c)->setChecked(s.flags & Ticked);
      break;
    case Kind::TextField: {
      auto* field = static_cast<QLineEdit*>(c);
      // A limit of 0 leaves Qt's own maximum length in place. EditField1's limit of 3 allows
      // question numbers up to 999.
      if (s.limit > 0) field->setMaxLength(s.limit);
      platform::SetTextColor(field, Qt::black);
      break;
    }
    case Kind::PushButton: {
      auto* button = static_cast<QPushButton*>(c);
      button->setText(s.text);
      button->setAutoDefault(false);
      // This changes only how the button is drawn: Qt lets Return press a default button only
      // inside a QDialog, and this window is none.
      button->setDefault(s.flags & Default);
      // Every button on the tabs only shows what the main window's does.
      button->setToolTip(kIllustration);
      break;
    }
    case Kind::Canvas:
      // The pane never takes the focus; its background is erased before every paint.
      c->setFocusPolicy(Qt::NoFocus);
      break;
  }
  // An explicit hide() lasts: when the window or the tab is shown later, Qt leaves such a child
  // hidden until something shows it by name.
  if (s.flags & Hidden) c->hide();
  if (s.flags & Disabled) c->setEnabled(false);
}

// The key as the key filters receive it: one character, the editing keys as their codes, Return
// and Enter as 13. Shortcuts and keys that type nothing pass unfiltered (an empty text).
QString TypedKey(const QKeyEvent* e) {
  // Qt reports the Command key of macOS as ControlModifier and its Control key as MetaModifier, so
  // testing both covers the shortcuts on each platform.
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return QString();
  return platform::FilterKey(e);
}

// The filter is copied into the lambda because it is called long after this function has returned.
// A key with an empty text yields false without reaching the filter.
void BindKeyDown(QLineEdit* field, std::function<bool(const QString&)> filter) {
  platform::OnKeyDown(field, [filter](QKeyEvent* e) {
    const QString key = TypedKey(e);
    return !key.isEmpty() && filter(key);
  });
}

// Keeps a tab's sheet on the window's origin whatever the tab panel's frame and tab bar take:
// control places stay window coordinates. It watches the pages and their stack.
class SheetAligner : public QObject {
 public:
  // Being a child of the window, the aligner is deleted with it. The guarded pointers matter
  // because the sheets belong to the tab pages and may be gone before the aligner is.
  SheetAligner(QWidget* window, const QList<QWidget*>& sheets) : QObject(window), window_(window) {
    for (QWidget* sheet : sheets) sheets_ << sheet;
  }

  // Moves each sheet back by the distance of its page from the window's origin. If a page starts
  // at (23, 40), its sheet goes to (-23, -40), and a control at (36, 50) on the sheet appears at
  // (36, 50) in the window, which is (13, 10) on the page.
  void Align() {
    for (const QPointer<QWidget>& sheet : sheets_)
      if (sheet) sheet->move(-sheet->parentWidget()->mapTo(window_, QPoint(0, 0)));
  }

 protected:
  // All sheets are placed again whichever watched widget sent the event, because a move of the
  // stack shifts every page. Moving a sheet cannot call this again, as the sheets themselves are
  // not watched. Returning false lets the event go on to its widget.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show)
      Align();
    return false;
  }

 private:
  QWidget* window_;
  QList<QPointer<QWidget>> sheets_;  // a sheet goes with its tab panel, before the window
};

}  // namespace

// A closed window waits for its deletion hidden; the next Help command builds a fresh one.
MainHelp* MainHelp::instance() {
  // g_open is set only once the constructor has returned. Code run from the constructor must
  // therefore not call instance(), which would find no window and start building another.
  if (!exists()) g_open = new MainHelp();
  return g_open;
}

// Both tests are needed: the pointer is null before the first window and after a deletion, and a
// closed window that is still waiting for deletion is not visible.
bool MainHelp::exists() { return g_open && g_open->isVisible(); }

// The order matters. BindHandlers reads the control pointers that CreateControls sets, the open
// handlers need their controls to exist, and showing the window last keeps the half-built state
// off the screen.
MainHelp::MainHelp() {
  // The window has no parent to delete it, so closing it is what frees it.
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
  BindHandlers();
  RunOpenHandlers();
  show();
}

MainHelp::~MainHelp() {
  // An old window may be deleted after instance() has already built its successor. The test keeps
  // the old one from clearing the pointer to the new one.
  if (g_open == this) g_open = nullptr;
}

QColor MainHelp::TextColor(const QLabel* label) {
  // The same palette role that InstructionLabel::paintEvent draws with.
  return label->palette().color(QPalette::WindowText);
}

// A document window beside the main window, of a fixed size, with a close box only.
void MainHelp::Layout() {
  setObjectName("MainHelp");
  // CustomizeWindowHint switches off the default title bar buttons, so only the hints named here
  // remain.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Riridezodavavi Help");
  // The sheets are given this same size in _CreateControls0; a change here must be made there too,
  // or controls near the edge could be cut off.
  setFixedSize(650, 500);
}

// The two steps run in this order because creation order is focus order, and the second step adds
// the last control.
void MainHelp::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void MainHelp::_CreateControls0() {
  // Created before the tab panel, so Close comes first in the focus order although it stands at
  // the bottom of the window. It lies on the window itself, not on a sheet, and so stays visible
  // on every tab.
  PushButton1 = new QPushButton(this);
  PushButton1->setObjectName("PushButton1");
  PushButton1->setFont(platform::MakeFont("System", 12, false, false, false));
  PushButton1->setGeometry(551, 466, 69, 20);
  PushButton1->setText("Close");
  PushButton1->setAutoDefault(false);

  TabPanel1 = new QTabWidget(this);
  TabPanel1->setObjectName("TabPanel1");
  TabPanel1->setFont(platform::MakeFont("System", 12, false, false, false));
  TabPanel1->setGeometry(21, 10, 610, 450);
  const char* titles[] = {"Getting Started", "Generating a Worksheet", "Editing and Printing",
                          "Support"};
  for (int i = 0; i < 4; ++i) {
    auto* page = new QWidget;
    // The tab panel sizes and places the page, so the controls go on a separate sheet inside it.
    // The page has no layout, which leaves the sheet free to be moved to a negative position.
    sheets_[i] = new QWidget(page);
    sheets_[i]->setObjectName(QStringLiteral("Sheet%1").arg(i + 1));
    // As large as the window, so that every window coordinate falls on the sheet; the page cuts
    // off what lies outside it.
    sheets_[i]->resize(650, 500);
    TabPanel1->addTab(page, titles[i]);
  }
  // Made after all four sheets, since it copies the list it is given and would not learn of a
  // sheet added later.
  auto* aligner = new SheetAligner(this, {sheets_[0], sheets_[1], sheets_[2], sheets_[3]});
  for (int i = 0; i < 4; ++i) TabPanel1->widget(i)->installEventFilter(aligner);
  // A move of the stack shifts the pages within the window without a move event for the pages,
  // since their place in the stack stays the same.
  TabPanel1->widget(0)->parentWidget()->installEventFilter(aligner);  // the pages' stack
  TabPanel1->setCurrentIndex(0);

  for (const ControlSpec& s : Tabs()) {
    // Tabs count from 1 and sheets_ from 0, so tab 2 goes to sheets_[1]. An entry left at tab 0
    // would index before the array, so every entry must name its tab.
    QWidget* c = MakeControl(s, sheets_[s.tab - 1]);
    c->setObjectName(s.name);
    // From here on the handlers can reach the widget through its member, which has no usable value
    // before.
    s.assign(*this, c);
    ApplyProperties(s, c);
  }
  // The first alignment does not wait for an event, as the window is not shown yet. The controls
  // are children of the sheets and move along with them.
  aligner->Align();
}

// Needs the sheets made by _CreateControls0. The sheet may have been moved by now, but the place
// is relative to the sheet, so the same coordinates still fit.
void MainHelp::_CreateControls1() {
  const ControlSpec& s = TrigoTypeSpec();
  QWidget* c = MakeControl(s, sheets_[s.tab - 1]);
  c->setObjectName(s.name);
  s.assign(*this, c);
  ApplyProperties(s, c);
}

// Runs once, after both creation steps, as it reads the member pointers. The lambdas hold a bare
// this, which works because the controls they are bound to are children of the window. The Add,
// Edit and Print buttons get no action here.
void MainHelp::BindHandlers() {
  using namespace platform;
  OnAction(PushButton1, [this] { PushButton1_Action(); });
  OnChange(PopupMenu1, [this] { PopupMenu1_Change(); });

  // The five type buttons are one group, apart from every other radio button.
  auto* types = new QButtonGroup(this);
  // In the order of their numbers, not of creation (RadioButton1 is created after RadioButton4),
  // because each place must match the same row of typeHandlers.
  QRadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  // A QButtonGroup is exclusive by default, so selecting one button clears the other four. The
  // group does not own the buttons; they stay with their sheet.
  for (QRadioButton* b : buttons) types->addButton(b);
  // Each row holds the action, the mouse enter and the mouse exit handler of one button, in that
  // order. A sixth button would need an entry in both arrays.
  const Handlers<MainHelp> typeHandlers[] = {
      {&MainHelp::RadioButton1_Action, &MainHelp::RadioButton1_MouseEnter,
       &MainHelp::RadioButton1_MouseExit},
      {&MainHelp::RadioButton2_Action, &MainHelp::RadioButton2_MouseEnter,
       &MainHelp::RadioButton2_MouseExit},
      {&MainHelp::RadioButton3_Action, &MainHelp::RadioButton3_MouseEnter,
       &MainHelp::RadioButton3_MouseExit},
      {&MainHelp::RadioButton4_Action, &MainHelp::RadioButton4_MouseEnter,
       &MainHelp::RadioButton4_MouseExit},
      {&MainHelp::RadioButton5_Action, &MainHelp::RadioButton5_MouseEnter,
       &MainHelp::RadioButton5_MouseExit},
  };
  BindRow(this, buttons, typeHandlers);

  // These boxes join no button group, so Qt itself lets several be ticked at once. As with the
  // radio buttons, place i here goes with row i of boxHandlers.
  QCheckBox* boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
  const Handlers<MainHelp> boxHandlers[] = {
      {&MainHelp::CheckBox1_Action, &MainHelp::CheckBox1_MouseEnter,
       &MainHelp::CheckBox1_MouseExit},
      {&MainHelp::CheckBox2_Action, &MainHelp::CheckBox2_MouseEnter,
       &MainHelp::CheckBox2_MouseExit},
      {&MainHelp::CheckBox3_Action, &MainHelp::CheckBox3_MouseEnter,
       &MainHelp::CheckBox3_MouseExit},
      {&MainHelp::CheckBox4_Action, &MainHelp::CheckBox4_MouseEnter,
       &MainHelp::CheckBox4_MouseExit},
      {&MainHelp::CheckBox5_Action, &MainHelp::CheckBox5_MouseEnter,
       &MainHelp::CheckBox5_MouseExit},
  };
  BindRow(this, boxes, boxHandlers);

  // The canvas holds no picture of its own here: each paint calls Canvas1_Paint, which has to draw
  // from the window's current state.
  Canvas1->onPaint = [this](Graphics& g) { Canvas1_Paint(g); };
  OnChange(PopupMenu4, [this] { PopupMenu4_Change(); });
  OnChange(PopupMenu5, [this] { PopupMenu5_Change(); });
  OnChange(TrigoPopup, [this] { TrigoPopup_Change(); });

  // All three fields report text changes, but only the first two also get a key filter and a
  // validator. EditField3 is held by its limit of 8 characters alone.
  OnChange(EditField1, [this] { EditField1_TextChange(); });
  OnChange(EditField2, [this] { EditField2_TextChange(); });
  OnChange(EditField3, [this] { EditField3_TextChange(); });
  // The filter sees one key at a time, before the text changes, while the validator below judges
  // the whole resulting text. Its pattern also accepts an empty text, so a field can be cleared.
  BindKeyDown(EditField1, [this](const QString& k) { return EditField1_KeyDown(k); });
  BindKeyDown(EditField2, [this](const QString& k) { return EditField2_KeyDown(k); });
  // The key filters let digits only into the two number fields; a paste, which no key filter
  // sees, is held to digits as well.
  for (QLineEdit* field : {EditField1, EditField2})
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
}

// In the order the controls are created.
void MainHelp::RunOpenHandlers() {
  // Called directly rather than through a signal, and only after the handlers are bound and every
  // control exists, so an open handler may touch other controls too.
  PopupMenu4_Open();
  TrigoPopup_Open();
}

// For a window that is already open, show() changes nothing; raise() and activateWindow() then
// bring it to the front and give it the keyboard.
void MainHelp::Show() {
  show();
  raise();
  activateWindow();
}

// The button can be pressed only in a visible window, so instance() finds the open one and builds
// none. With WA_DeleteOnClose, Qt defers the deletion, so the button's own handler can still
// return normally.
void MainHelp::PushButton1_Action() { instance()->close(); }

// "Close" is the cancel button: Escape presses it, from whichever control has the focus.
void MainHelp::keyPressEvent(QKeyEvent* event) {
  // Key events get here only when the focused control has not accepted them, as Qt then passes
  // them up to the parent. The standard Cancel sequence also covers Command and period on macOS.
  if (event->matches(QKeySequence::Cancel)) {
    platform::Push(PushButton1);
    // The press may have closed the window, so nothing more is done with it, and the event stays
    // accepted.
    return;
  }
  // Other keys get QWidget's usual handling, which ignores what it does not use.
  QWidget::keyPressEvent(event);
}
