#include "app/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "platform/Controls.h"

namespace {

QPointer<MenuBar1> g_bar;

constexpr char kAutoEnable[] = "autoEnable";

struct ItemSpec {
  const char* menu;      // the menu's name
  const char* name;      // the item's name, by which handlers are bound
  const char* caption;   // "-" for a separator; "&" marks the access key
  const char* shortcut;  // portable text, "" for none ("Ctrl" is the command key here)
  bool autoEnable;
  QAction* MenuBar1::*member;
  QAction::MenuRole role = QAction::NoRole;
};

// The menu tree in display order.
const ItemSpec kItems[] = {
    {"FileMenu", "FileNew", "New Worksheet", "Ctrl+N", true, &MenuBar1::FileNew},
    {"FileMenu", "FileOpen", "Open...", "Ctrl+O", true, &MenuBar1::FileOpen},
    {"FileMenu", "UntitledMenu5", "-", "", true, &MenuBar1::UntitledMenu5},
    {"FileMenu", "FileSave", "Save", "Ctrl+S", false, &MenuBar1::FileSave},
    {"FileMenu", "FileSaveAs", "Save As...", "", true, &MenuBar1::FileSaveAs},
    {"FileMenu", "UntitledMenu4", "-", "", true, &MenuBar1::UntitledMenu4},
    {"FileMenu", "FilePageSetup", "Page Setup...", "", false, &MenuBar1::FilePageSetup},
    {"FileMenu", "FilePrint", "Print...", "Ctrl+P", false, &MenuBar1::FilePrint},
    {"FileMenu", "UntitledMenu3", "-", "", false, &MenuBar1::UntitledMenu3},
    {"FileMenu", "FileQuit", "Quit", "Ctrl+Q", true, &MenuBar1::FileQuit, QAction::QuitRole},
    {"EditMenu", "EditUndo", "Undo", "Ctrl+Z", true, &MenuBar1::EditUndo},
    {"EditMenu", "UntitledMenu2", "-", "", true, &MenuBar1::UntitledMenu2},
    {"EditMenu", "EditAdd", "Add New Sum", "Ctrl+E", false, &MenuBar1::EditAdd},
    {"EditMenu", "EditDelete", "Delete Last Sum", "Ctrl+L", false, &MenuBar1::EditDelete},
    {"EditMenu", "UntitledMenu1", "-", "", true, &MenuBar1::UntitledMenu1},
    {"EditMenu", "EditReplace", "Replace...", "Ctrl+R", false, &MenuBar1::EditReplace},
    {"EditMenu", "UntitledMenu0", "-", "", false, &MenuBar1::UntitledMenu0},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", true, &MenuBar1::EditCut},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", true, &MenuBar1::EditCopy},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", true, &MenuBar1::EditPaste},
    {"HelpMenu", "Info", "Info...", "Ctrl+I", true, &MenuBar1::Info},
    {"HelpMenu", "ProgHelp", "Riridezodavavi Help...", "Ctrl+?", true, &MenuBar1::ProgHelp},
    {"HelpMenu", "AppleAboutOQS", "About Riridezodavavi...", "", true, &MenuBar1::AppleAboutOQS,
     QAction::AboutRole},
};

struct MenuSpec {
  const char* name;
  const char* caption;
  QMenu* MenuBar1::*member;
};

const MenuSpec kMenus[] = {
    {"FileMenu", "&File", &MenuBar1::FileMenu},
    {"EditMenu", "&Edit", &MenuBar1::EditMenu},
    {"HelpMenu", "Help", &MenuBar1::HelpMenu},
};

// The text field that standard editing acts on: the focused line edit, or the edit part of a
// focused editable combo box.
QLineEdit* FocusedField() {
  QWidget* w = QApplication::focusWidget();
  if (auto* field = qobject_cast<QLineEdit*>(w)) return field;
  if (auto* box = qobject_cast<QComboBox*>(w)) return box->isEditable() ? box->lineEdit() : nullptr;
  return nullptr;
}

}  // namespace

MenuBar1* MenuBar1::instance() {
  if (!g_bar) g_bar = new MenuBar1();
  return g_bar;
}

bool MenuBar1::exists() { return !g_bar.isNull(); }

MenuBar1::MenuBar1() {
  if (!g_bar) g_bar = this;
  setObjectName("MenuBar1");
  Untitled1();
  Untitled2();
  Untitled3();
  for (QAction* item : {EditCut, EditCopy, EditPaste})
    connect(item, &QAction::triggered, this, [this, item] { StandardEditing(item); });
}

MenuBar1::~MenuBar1() = default;

void MenuBar1::Untitled1() { BuildMenu(FileMenu, "FileMenu"); }
void MenuBar1::Untitled2() { BuildMenu(EditMenu, "EditMenu"); }
void MenuBar1::Untitled3() { BuildMenu(HelpMenu, "HelpMenu"); }

// Creates the menu as a top-level item of the bar, then each of its items: name, automatic
// enabling, caption and shortcut, in that order.
void MenuBar1::BuildMenu(QMenu*& menu, const char* menuName) {
  for (const MenuSpec& m : kMenus) {
    if (qstrcmp(m.name, menuName) != 0) continue;
    menu = addMenu(QString::fromUtf8(m.caption));
    menu->setObjectName(QString::fromUtf8(m.name));
  }
  for (const ItemSpec& s : kItems) {
    if (qstrcmp(s.menu, menuName) != 0) continue;
    auto* item = new QAction(this);
    item->setObjectName(QString::fromUtf8(s.name));
    item->setProperty(kAutoEnable, s.autoEnable);
    const QString caption = QString::fromUtf8(s.caption);
    if (caption == "-") {
      item->setSeparator(true);
    } else {
      item->setText(caption);
      item->setShortcut(QKeySequence(QString::fromUtf8(s.shortcut), QKeySequence::PortableText));
    }
    item->setMenuRole(s.role);
    this->*(s.member) = item;
    menu->addAction(item);
  }
}

QAction* MenuBar1::Item(const QString& name) const {
  for (const ItemSpec& s : kItems)
    if (name == QLatin1String(s.name)) return this->*(s.member);
  return nullptr;
}

QList<QAction*> MenuBar1::Items() const {
  QList<QAction*> items;
  for (const ItemSpec& s : kItems) items << this->*(s.member);
  return items;
}

bool MenuBar1::AutoEnable(const QAction* item) { return item->property(kAutoEnable).toBool(); }

void MenuBar1::PrepareEnabling() {
  for (QAction* item : Items()) item->setEnabled(AutoEnable(item));
  QLineEdit* field = FocusedField();
  const bool editable = field && !field->isReadOnly();
  const bool selection = field && field->hasSelectedText();
  // A password-style field gives nothing away to the clipboard.
  const bool plain = field && field->echoMode() == QLineEdit::Normal;
  EditCut->setEnabled(editable && selection && plain);
  EditCopy->setEnabled(selection && plain);
  // The clipboard is not asked: the pass runs before every shortcut, and asking the system's
  // clipboard can wait on another program. Pasting nothing changes nothing.
  EditPaste->setEnabled(editable);
}

// The item acts as its key does in the field, so that a paste from the menu meets the field's
// typing limit and filters exactly as Ctrl+V does.
void MenuBar1::StandardEditing(QAction* item) {
  QLineEdit* field = FocusedField();
  if (!field) return;
  if (item == EditCut)
    platform::StandardEdit(field, QKeySequence::Cut);
  else if (item == EditCopy)
    platform::StandardEdit(field, QKeySequence::Copy);
  else if (item == EditPaste)
    platform::StandardEdit(field, QKeySequence::Paste);
}
