#pragma once

// The desktop seam: everything that talks to the user outside the windows (message boxes, the
// beep, file, page-setup and print dialogs, the browser, the clipboard) goes through one
// interface, so that tests can install a scripted desktop and no modal dialog ever blocks a test.

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <deque>

class QPrinter;

namespace platform {

class Desktop {
 public:
  virtual ~Desktop();
  virtual void MsgBox(const QString& text) = 0;
  virtual void Beep() = 0;
  // A filter is a Qt name filter ("Worksheets (*.wsh)"); both return "" when cancelled. The open
  // dialog starts in startFolder; the save dialog starts at proposedPath, the folder it opens in
  // followed by the name it proposes.
  virtual QString OpenFileDialog(const QString& startFolder, const QString& filter) = 0;
  virtual QString SaveFileDialog(const QString& proposedPath, const QString& filter) = 0;
  // setup is the printer set-up string (see PageSetupToString); it is read in and, when the user
  // confirms, written back. Returns whether the user confirmed.
  virtual bool PageSetupDialog(QString& setup) = 0;
  virtual bool PrintDialog(QPrinter& printer) = 0;  // false = cancelled
  virtual void OpenUrl(const QString& url) = 0;
  virtual void SetClipboardText(const QString& text) = 0;
  virtual QString ClipboardText() = 0;

  // The file dialogs as the program asks for them, starting where a teacher expects. Every file
  // chosen in one of them makes its folder the folder last used in this run (a document handed
  // over by the desktop does not: it is the current document, whose folder the dialogs offer).
  // A start folder that no longer exists gives way to the next one, down to the home folder.
  // Open: the folder last used, else the current document's folder, else Documents.
  QString ChooseFileToOpen(const QString& currentDocument, const QString& filter);
  // Save: proposedName in the current document's folder; for an untitled worksheet
  // (currentDocument "") in the folder last used, else in Documents.
  QString ChooseFileToSave(const QString& proposedName, const QString& currentDocument,
                           const QString& filter);
  QString LastUsedFolder() const { return lastUsedFolder_; }  // "" before the first choice

 private:
  QString lastUsedFolder_;
};

// The desktop in use: the Qt one unless a test installed another.
Desktop& desktop();
void SetDesktop(Desktop* d);  // nullptr restores the Qt one

// The printer set-up string: a page layout written as text, e.g.
// "page=A4;orientation=portrait;margins=36,36,36,36" (margins left, top, right, bottom in points).
// Reading accepts what writing gives; an empty or unreadable string reads as false and leaves
// layout unchanged.
QString PageSetupToString(const QPageLayout& layout);
bool PageSetupFromString(const QString& setup, QPageLayout& layout);
// Gives a printer the page layout of a set-up string (nothing when the string is unreadable).
void ApplyPageSetup(QPrinter& printer, const QString& setup);

// The desktop of the program: Qt's dialogs, QApplication::beep, QDesktopServices, QClipboard.
class QtDesktop : public Desktop {
 public:
  void MsgBox(const QString& text) override;
  void Beep() override;
  QString OpenFileDialog(const QString& startFolder, const QString& filter) override;
  QString SaveFileDialog(const QString& proposedPath, const QString& filter) override;
  bool PageSetupDialog(QString& setup) override;
  bool PrintDialog(QPrinter& printer) override;
  void OpenUrl(const QString& url) override;
  void SetClipboardText(const QString& text) override;
  QString ClipboardText() override;
};

// A desktop for tests: records everything shown and answers dialogs from queues the test fills.
// A dialog with no answer queued is cancelled; nothing ever waits for input.
class ScriptedDesktop : public Desktop {
 public:
  struct PageSetupAnswer {
    bool confirmed = false;
    QString setup;  // written back when confirmed (kept as given when empty)
  };

  // What was shown, in order.
  QStringList messages;  // MsgBox texts
  int beeps = 0;
  QStringList dialogs;      // "open", "save", "pagesetup", "print" in the order shown
  QStringList openFilters;  // filter of each open dialog
  QStringList openFolders;  // the folder each open dialog started in
  QStringList saveNames;    // the file name each save dialog proposed
  QStringList savePaths;    // the whole path each save dialog proposed (folder and name)
  QStringList saveFilters;
  QStringList pageSetupsIn;  // set-up string given to each page-setup dialog
  QStringList urls;          // addresses opened
  QString clipboard;         // what the program put on (or the test left on) the clipboard

  // Answers, taken from the front. "" in the file queues means cancel.
  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;
  std::deque<PageSetupAnswer> pageSetupAnswers;
  std::deque<bool> printAnswers;

  void MsgBox(const QString& text) override;
  void Beep() override;
  QString OpenFileDialog(const QString& startFolder, const QString& filter) override;
  QString SaveFileDialog(const QString& proposedPath, const QString& filter) override;
  bool PageSetupDialog(QString& setup) override;
  bool PrintDialog(QPrinter& printer) override;
  void OpenUrl(const QString& url) override;
  void SetClipboardText(const QString& text) override;
  QString ClipboardText() override;
};

// Installs a desktop for the lifetime of the guard and restores the previous one.
class ScopedDesktop {
 public:
  explicit ScopedDesktop(Desktop* d);
  ~ScopedDesktop();
  ScopedDesktop(const ScopedDesktop&) = delete;
  ScopedDesktop& operator=(const ScopedDesktop&) = delete;

 private:
  Desktop* previous_;
};

}  // namespace platform
