#pragma once
// The application object: the menu commands' handlers, the enabling pass that runs before a
// menu shows or a shortcut acts, documents handed over by the system, and quitting.
//
// It holds no data of its own: the worksheet and the document state live in Module1. Every menu
// handler returns whether it handled the command; all return false, and for the standard quit
// item that means the framework's quit follows.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class App : public QObject {
  Q_OBJECT

 public:
  // The application object, or nullptr before start-up made it.
  static App* instance();

  App();
  ~App() override;

  // ---- Events ----
  // The system hands over a document to open (opened from the desktop or named at launch).
  void Event_OpenDocument(const QString& item);
  // The menu-enabling pass, after the framework's own step (see RunEnablingPass).
  void Event_EnableMenuItems();

  // ---- Menu handlers ----
  bool _AppleAboutOQS_Action();
  bool _FileNew_Action();
  bool _FilePageSetup_Action();
  bool _FilePrint_Action();
  bool _FileQuit_Action();
  bool _EditAdd_Action();
  bool _EditDelete_Action();
  bool _ProgHelp_Action();
  bool _Info_Action();
  bool _FileOpen_Action();
  bool _FileSave_Action();
  bool _FileSaveAs_Action();
  bool _EditReplace_Action();
  bool _EditUndo_Action();

  // ---- What the framework does around them ----
  // Binds the fourteen menu items to their handlers by name.
  void AddMenuHandlers();
  // The framework's step (items enabled by their automatic-enabling flag) and then the pass.
  void RunEnablingPass();
  // A menu item was chosen: its handler runs; the standard quit item quits unless its handler
  // reports the command handled.
  void Choose(const QString& itemName);

  // Asks for the open-file dialog with a filter of type names; a chosen file becomes Document2
  // and is opened. Shared by File > Open and the save-changes dialog.
  static void OpenWithFileDialog(const QString& typeNames);

  // Saves the worksheet under the main window's title (File > Save, Save As, the save-changes
  // dialog's Save), with the header lines the fields show at that moment.
  static void SaveWorksheet(bool saveAs);

  // Quits the application: every open window is offered its cancel-close first (the main
  // window may refuse and ask to save); when none refuses, the windows close and the event
  // loop ends. A quit asked for while one is in progress joins it.
  static void Quit();
  // How the event loop ends; tests replace it to see that a quit happened.
  static inline std::function<void()> EndEventLoop;

  // Documents named on the command line, handed over once the event loop runs, as the system
  // hands over a document opened from the desktop at launch.
  void HandOverAtLaunch(const QStringList& documents);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// ---- Start-up, in the order the program runs them ----
void _NewAppInstance();              // the application object and its menu bar
void InstallShellHooks();            // what the main window asks of the shell
void _ApplicationAddMenuHandlers();  // the fourteen bindings
void _MakeDefaultView();             // opens the main window
// The start-up steps: file types, application object, bindings, main window.
void _Startup();
// The end of the run: the main window and the application object go.
void _Shutdown();
