#pragma once
// The one menu bar: File, Edit and Help. It is installed as the main window's menu bar and
// built from one table of items (name, caption, shortcut, automatic enabling) in display order.
//
// An item with automatic enabling is enabled by the framework itself before every enabling
// pass; an item without it is disabled before every pass and shows enabled only when the pass
// (App::Event_EnableMenuItems) enables it. Cut, Copy and Paste act on the focused text field
// and follow the standard editing rules; every other item is bound to an App handler by name.

#include <QList>
#include <QMenuBar>
#include <QString>

class QAction;
class QMenu;

class MenuBar1 : public QMenuBar {
  Q_OBJECT

 public:
  // The one menu bar, built on first use. The main window owns it once installed, so a run
  // that destroys its main window (a test) gets a fresh one on the next use.
  static MenuBar1* instance();
  static bool exists();

  MenuBar1();
  ~MenuBar1() override;

  // The item of that name, or nullptr.
  QAction* Item(const QString& name) const;
  // Every item, separators included, in display order.
  QList<QAction*> Items() const;
  // Whether the framework enables the item by itself.
  static bool AutoEnable(const QAction* item);
  // The framework's step before each enabling pass: items with automatic enabling on are
  // enabled, the others disabled; the editing items follow the focused text field.
  void PrepareEnabling();

  QMenu* FileMenu = nullptr;
  QAction* FileNew = nullptr;
  QAction* FileOpen = nullptr;
  QAction* UntitledMenu5 = nullptr;
  QAction* FileSave = nullptr;
  QAction* FileSaveAs = nullptr;
  QAction* UntitledMenu4 = nullptr;
  QAction* FilePageSetup = nullptr;
  QAction* FilePrint = nullptr;
  QAction* UntitledMenu3 = nullptr;
  QAction* FileQuit = nullptr;  // the standard quit item

  QMenu* EditMenu = nullptr;
  QAction* EditUndo = nullptr;
  QAction* UntitledMenu2 = nullptr;
  QAction* EditAdd = nullptr;
  QAction* EditDelete = nullptr;
  QAction* UntitledMenu1 = nullptr;
  QAction* EditReplace = nullptr;
  QAction* UntitledMenu0 = nullptr;
  QAction* EditCut = nullptr;
  QAction* EditCopy = nullptr;
  QAction* EditPaste = nullptr;

  QMenu* HelpMenu = nullptr;
  QAction* Info = nullptr;
  QAction* ProgHelp = nullptr;
  QAction* AppleAboutOQS = nullptr;  // shown in the application's own menu where there is one

 private:
  void Untitled1();  // builds File
  void Untitled2();  // builds Edit
  void Untitled3();  // builds Help
  void BuildMenu(QMenu*& menu, const char* menuName);
  void StandardEditing(QAction* item);
};
