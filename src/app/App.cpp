// The application object as a whole: start-up, the bindings of the menu items, the enabling
// pass's triggers, documents handed over by the system, and quitting.

#include "app/App.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/InfoBox.h"
#include "app/MenuBar1.h"
#include "app/QuitDialogBox.h"
#include "help/MainHelp.h"
#include "mainwindow/Module1Window.h"
#include "mainwindow/Window1.h"
#include "model/FileTypes.h"
#include "model/Module1.h"
#include "platform/Desktop.h"

namespace {

App* g_app = nullptr;
bool g_quitting = false;
bool g_iconSet = false;  // the window icon is set once the main window has first been painted

struct Binding {
  const char* item;
  bool (App::*handler)();
};

// The fourteen bindings, in the order they are made. Cut, Copy and Paste have none: they are
// the framework's standard editing.
const Binding kBindings[] = {
    {"AppleAboutOQS", &App::_AppleAboutOQS_Action},
    {"FileNew", &App::_FileNew_Action},
    {"FilePageSetup", &App::_FilePageSetup_Action},
    {"FilePrint", &App::_FilePrint_Action},
    {"FileQuit", &App::_FileQuit_Action},
    {"EditAdd", &App::_EditAdd_Action},
    {"EditDelete", &App::_EditDelete_Action},
    {"ProgHelp", &App::_ProgHelp_Action},
    {"Info", &App::_Info_Action},
    {"FileOpen", &App::_FileOpen_Action},
    {"FileSave", &App::_FileSave_Action},
    {"FileSaveAs", &App::_FileSaveAs_Action},
    {"EditReplace", &App::_EditReplace_Action},
    {"EditUndo", &App::_EditUndo_Action},
};

}  // namespace

App* App::instance() { return g_app; }

App::App() {
  if (!g_app) g_app = this;
  // Before a shortcut acts the enabling pass runs, as it does before a menu shows; a
  // document opened from the desktop arrives as an application event.
  qApp->installEventFilter(this);
}

App::~App() {
  qApp->removeEventFilter(this);
  // A menu bar that no window took over is ours to release.
  if (MenuBar1::exists() && !MenuBar1::instance()->parent()) delete MenuBar1::instance();
  if (g_app == this) g_app = nullptr;
}

void App::AddMenuHandlers() {
  MenuBar1* bar = MenuBar1::instance();
  for (const Binding& b : kBindings) {
    const QString name = QString::fromUtf8(b.item);
    connect(bar->Item(name), &QAction::triggered, this, [this, name] { Choose(name); });
  }
  for (QMenu* menu : {bar->FileMenu, bar->EditMenu, bar->HelpMenu})
    connect(menu, &QMenu::aboutToShow, this, &App::RunEnablingPass);
}

void App::Choose(const QString& itemName) {
  for (const Binding& b : kBindings) {
    if (itemName != QLatin1String(b.item)) continue;
    const bool handled = (this->*(b.handler))();
    QAction* item = MenuBar1::instance()->Item(itemName);
    if (!handled && item && item->menuRole() == QAction::QuitRole) Quit();
    return;
  }
}

void App::RunEnablingPass() {
  if (!MenuBar1::exists() || !Window1::exists()) return;
  MenuBar1::instance()->PrepareEnabling();
  Event_EnableMenuItems();
}

namespace {

// Whether the key is the shortcut of an enabled item that a text field must not take for its
// own editing (Ctrl+Z is the worksheet's Undo, not the field's). Cut, Copy and Paste are the
// field's editing anyway.
bool MenuTakesKey(const QKeyEvent* key) {
  if (!MenuBar1::exists()) return false;
  MenuBar1* bar = MenuBar1::instance();
  const QKeyCombination typed = key->keyCombination();
  // A symbol typed with Shift ("?") matches its shortcut with or without Shift.
  const QKeyCombination unshifted(typed.keyboardModifiers() & ~Qt::ShiftModifier, typed.key());
  for (QAction* item : bar->Items()) {
    if (item->isSeparator() || !item->isEnabled() || item->shortcut().isEmpty()) continue;
    if (item == bar->EditCut || item == bar->EditCopy || item == bar->EditPaste) continue;
    const QKeySequence shortcut = item->shortcut();
    if (shortcut[0] == typed || shortcut[0] == unshifted) return true;
  }
  return false;
}

}  // namespace

bool App::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    RunEnablingPass();
    if (MenuTakesKey(static_cast<QKeyEvent*>(event))) {
      event->ignore();  // no widget overrides it: the menu item's shortcut acts
      return true;
    }
  } else if (event->type() == QEvent::FileOpen && watched == qApp) {
    const QString file = static_cast<QFileOpenEvent*>(event)->file();
    if (!file.isEmpty()) Event_OpenDocument(file);
    return true;
  } else if (event->type() == QEvent::Paint && !g_iconSet) {
    // The main window is being painted for the first time: its icon, a picture to decode, is
    // not needed to show it and follows in the next turn of the event loop.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && Window1::exists() && widget->window() == Window1::instance()) {
      g_iconSet = true;
      QTimer::singleShot(0, qApp, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/OQIcon256.png")));
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

void App::OpenWithFileDialog(const QString& typeNames) {
  const QString file =
      platform::desktop().ChooseFileToOpen(Module1::Document, FileTypes::QtFilter(typeNames));
  if (file.isEmpty()) return;  // cancelled: nothing happens
  Module1::Document2 = file;
  Module1::OpenTheFile();
}

void App::Quit() {
  if (g_quitting) return;  // a window closing during the quit asked again
  g_quitting = true;
  struct Done {
    ~Done() { g_quitting = false; }
  } done;

  // Every open window is offered its cancel-close before any window closes.
  if (Window1::exists() && Window1::instance()->isVisible() &&
      Window1::instance()->Event_CancelClose(true))
    return;
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isWindow() && w->isVisible() && w->windowType() != Qt::Popup) windows << w;
  for (const QPointer<QWidget>& w : windows)
    if (w && w->isVisible() && !w->close()) return;  // refused: the quit stops here
  if (EndEventLoop)
    EndEventLoop();
  else
    QCoreApplication::exit(0);
}

void App::HandOverAtLaunch(const QStringList& documents) {
  for (const QString& document : documents) {
    const QString item = QFileInfo(document).absoluteFilePath();
    // Queued: the document arrives from the running event loop, after the main window opened.
    QMetaObject::invokeMethod(
        this, [this, item] { Event_OpenDocument(item); }, Qt::QueuedConnection);
  }
}

void _NewAppInstance() {
  new App();
  MenuBar1::instance();
  InstallShellHooks();
}

void InstallShellHooks() {
  Window1::ShellHooks& shell = Window1::Shell;
  // The main window installs the same menu bar as its own.
  shell.MenuBar = [] { return static_cast<QMenuBar*>(MenuBar1::instance()); };
  shell.Quit = [] { App::Quit(); };
  shell.ShowSaveChangesDialog = [] { QuitDialogBox::instance()->Show(); };
  shell.ShowTopicInfo = [] { InfoBox::instance()->Show(); };
  shell.CaptionAddMenuItem = [](const QString& caption) {
    if (MenuBar1::exists() && MenuBar1::instance()->EditAdd)
      MenuBar1::instance()->EditAdd->setText(caption);
  };
}

void _ApplicationAddMenuHandlers() { App::instance()->AddMenuHandlers(); }

void _MakeDefaultView() {
  Window1* w = Window1::instance();
  w->show();
  App::instance()->RunEnablingPass();
}

// The pictures are compiled into the program's core library; a static library's resources
// must be registered by hand.
static void InitResources() { Q_INIT_RESOURCE(resources); }

void _Startup() {
  InitResources();
  QApplication::setApplicationName(QStringLiteral("Riridezodavavi"));
  // The main window's close quits, through the save-changes protocol; Qt must not end the run
  // by itself when the last window goes.
  QApplication::setQuitOnLastWindowClosed(false);
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
  _MakeDefaultView();
}

void _Shutdown() {
  if (MainHelp::exists()) delete MainHelp::instance();
  if (Window1::exists()) delete Window1::instance();
  delete App::instance();
  Window1::Shell = {};
}
