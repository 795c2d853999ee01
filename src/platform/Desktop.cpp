/*
 * Routes the program's dialogs, beep, browser and clipboard calls through one replaceable Desktop
 * object, and turns page layouts into text and back. Callers reach the current object through
 * desktop(), which reads a single file-wide pointer that SetDesktop and ScopedDesktop change. The
 * Choose methods work out a start folder, then call the virtual dialog methods, so the Qt and the
 * scripted desktop share the same folder rules and each object remembers its own last folder. The
 * page-setup dialog passes its layout through the text form on the way in and out.
 */
#include "platform/Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>

namespace platform {
namespace {

// Not owned: whoever installs a desktop keeps it alive until it is replaced. Null stands for the
// Qt desktop.
Desktop* installed = nullptr;

// Built on first use and kept until the program exits, so its last used folder survives while
// another desktop is installed.
QtDesktop& qtDesktop() {
  static QtDesktop d;
  return d;
}

// Twelve significant digits, with "." as the decimal point whatever the locale: 36 gives "36" and
// 595.5 gives "595.5". A decimal comma would clash with the commas between margins.
QString Number(double v) { return QString::number(v, 'g', 12); }

bool ReadNumber(const QString& text, double& v) {
  bool ok = false;
  v = text.trimmed().toDouble(&ok);  // toDouble reads "." whatever the locale
  return ok && std::isfinite(v);
}

}  // namespace

Desktop::~Desktop() = default;

Desktop& desktop() { return installed ? *installed : qtDesktop(); }

void SetDesktop(Desktop* d) { installed = d; }

// --- where the file dialogs start -------------------------------------------------------------

namespace {

// An empty name stays empty, so that FirstExistingFolder passes over it and tries the next
// candidate.
QString FolderOf(const QString& file) {
  return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

// The first candidate that is a folder on disk; the home folder when none is.
QString FirstExistingFolder(const QStringList& candidates) {
  for (const QString& folder : candidates)
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
  return QDir::homePath();
}

QString DocumentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace

QString Desktop::ChooseFileToOpen(const QString& currentDocument, const QString& filter) {
  const QString start =
      FirstExistingFolder({lastUsedFolder_, FolderOf(currentDocument), DocumentsFolder()});
  const QString chosen = OpenFileDialog(start, filter);
  // A cancelled dialog leaves the remembered folder as it was.
  if (!chosen.isEmpty()) lastUsedFolder_ = FolderOf(chosen);
  return chosen;
}

QString Desktop::ChooseFileToSave(const QString& proposedName, const QString& currentDocument,
                                  const QString& filter) {
  const QString start =
      FirstExistingFolder({FolderOf(currentDocument), lastUsedFolder_, DocumentsFolder()});
  // filePath joins folder and name, but returns an absolute proposedName unchanged, in which case
  // start has no effect.
  const QString chosen = SaveFileDialog(QDir(start).filePath(proposedName), filter);
  if (!chosen.isEmpty()) lastUsedFolder_ = FolderOf(chosen);
  return chosen;
}

// --- the set-up string -----------------------------------------------------------------------

// The page is named by Qt's key for a standard size ("A4", "Letter"), with its size in points
// kept too, so that a custom size reads back as well.
QString PageSetupToString(const QPageLayout& layout) {
  const QPageSize page = layout.pageSize();
  // pageSize() is the size before orientation is applied, so a landscape A4 page is still written
  // as 595x842, with the turn recorded only under "orientation".
  const QSizeF size = page.size(QPageSize::Point);
  const QMarginsF m = layout.margins(QPageLayout::Point);
  QStringList parts;
  parts << QStringLiteral("page=") +
               (page.id() == QPageSize::Custom ? QStringLiteral("Custom") : page.key());
  parts << QStringLiteral("size=") + Number(size.width()) + QLatin1Char('x') +
               Number(size.height());
  parts << QStringLiteral("orientation=") + (layout.orientation() == QPageLayout::Landscape
                                                 ? QStringLiteral("landscape")
                                                 : QStringLiteral("portrait"));
  parts << QStringLiteral("margins=") + Number(m.left()) + QLatin1Char(',') + Number(m.top()) +
               QLatin1Char(',') + Number(m.right()) + QLatin1Char(',') + Number(m.bottom());
  return parts.join(QLatin1Char(';'));
}

// Values are gathered in locals and layout is assigned only at the end, so any failure leaves it
// untouched. Keys may come in any order, and a repeated key takes its last value.
bool PageSetupFromString(const QString& setup, QPageLayout& layout) {
  QString pageKey;
  QSizeF size;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins;
  bool haveMargins = false;
  for (const QString& part : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const int eq = part.indexOf(QLatin1Char('='));
    // One part without "=" rejects the whole string, while empty parts, such as after a trailing
    // ";", are skipped.
    if (eq < 0) return false;
    const QString key = part.left(eq).trimmed();
    const QString value = part.mid(eq + 1).trimmed();
    if (key == QLatin1String("page")) {
      pageKey = value;
    } else if (key == QLatin1String("size")) {
      const QStringList wh = value.split(QLatin1Char('x'));
      double w = 0, h = 0;
      if (wh.size() != 2 || !ReadNumber(wh[0], w) || !ReadNumber(wh[1], h) || w <= 0 || h <= 0)
        return false;
      size = QSizeF(w, h);
    } else if (key == QLatin1String("orientation")) {
      if (value == QLatin1String("landscape")) {
        orientation = QPageLayout::Landscape;
      } else if (value != QLatin1String("portrait")) {
        return false;
      }
    } else if (key == QLatin1String("margins")) {
      const QStringList v = value.split(QLatin1Char(','));
      double l = 0, t = 0, r = 0, b = 0;
      if (v.size() != 4 || !ReadNumber(v[0], l) || !ReadNumber(v[1], t) || !ReadNumber(v[2], r) ||
          !ReadNumber(v[3], b) || l < 0 || t < 0 || r < 0 || b < 0)
        return false;
      margins = QMarginsF(l, t, r, b);
      haveMargins = true;
    }
    // Unknown keys are skipped, so that a later program's additions still read.
  }

  QPageSize page;
  // Looks for the standard size whose key matches exactly, case included. Custom is passed over
  // because it has no size of its own, so "page=Custom" goes on to the "size" value below.
  for (int id = 0; id <= int(QPageSize::LastPageSize) && !pageKey.isEmpty(); ++id) {
    const auto pageId = QPageSize::PageSizeId(id);
    if (pageId != QPageSize::Custom && QPageSize::key(pageId) == pageKey) {
      page = QPageSize(pageId);
      break;
    }
  }
  // Size counts only when the name is absent or unknown; with "page=A4;size=100x100" the page is
  // A4. A default QSizeF is invalid, so having neither fails here, as an empty string does.
  if (!page.isValid()) {
    if (!size.isValid()) return false;
    // ExactMatch keeps a size that is merely close to a standard one as custom instead of snapping
    // to it.
    page = QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch);
  }
  // Without a "margins" part the caller's margins are carried over, converted to points.
  QPageLayout result(page, orientation, haveMargins ? margins : layout.margins(QPageLayout::Point),
                     QPageLayout::Point);
  if (!result.isValid()) return false;
  layout = result;
  return true;
}

void ApplyPageSetup(QPrinter& printer, const QString& setup) {
  // Starting from the printer's own layout lets a string without margins keep the printer's.
  QPageLayout layout = printer.pageLayout();
  if (PageSetupFromString(setup, layout)) {
    // Margins the printer cannot print are brought within its limits rather than refused.
    layout.setMode(QPageLayout::StandardMode);
    printer.setPageLayout(layout);
  }
}

// --- the Qt desktop ---------------------------------------------------------------------------

namespace {
// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }
}  // namespace

void QtDesktop::MsgBox(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                  QMessageBox::Ok, DialogParent());
  box.exec();
}

void QtDesktop::Beep() { QApplication::beep(); }

QString QtDesktop::OpenFileDialog(const QString& startFolder, const QString& filter) {
  return QFileDialog::getOpenFileName(DialogParent(), QString(), startFolder, filter);
}

QString QtDesktop::SaveFileDialog(const QString& proposedPath, const QString& filter) {
  return QFileDialog::getSaveFileName(DialogParent(), QString(), proposedPath, filter);
}

// Starts from a default printer, which keeps its own layout if setup is empty or unreadable. On
// cancel, setup is not written.
bool QtDesktop::PageSetupDialog(QString& setup) {
  QPrinter printer;
  if (!setup.isEmpty()) ApplyPageSetup(printer, setup);
  QPageSetupDialog dialog(&printer, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return false;
  setup = PageSetupToString(printer.pageLayout());
  return true;
}

bool QtDesktop::PrintDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, DialogParent());
  return dialog.exec() == QDialog::Accepted;
}

void QtDesktop::OpenUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void QtDesktop::SetClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

QString QtDesktop::ClipboardText() { return QApplication::clipboard()->text(); }

// --- the scripted desktop ---------------------------------------------------------------------

void ScriptedDesktop::MsgBox(const QString& text) { messages << text; }

void ScriptedDesktop::Beep() { ++beeps; }

// The call is recorded before the queue is looked at, so cancelled dialogs are counted too.
QString ScriptedDesktop::OpenFileDialog(const QString& startFolder, const QString& filter) {
  dialogs << QStringLiteral("open");
  openFilters << filter;
  openFolders << startFolder;
  if (openAnswers.empty()) return QString();
  QString answer = openAnswers.front();
  openAnswers.pop_front();
  return answer;
}

QString ScriptedDesktop::SaveFileDialog(const QString& proposedPath, const QString& filter) {
  dialogs << QStringLiteral("save");
  saveNames << QFileInfo(proposedPath).fileName();
  savePaths << proposedPath;
  saveFilters << filter;
  if (saveAnswers.empty()) return QString();
  QString answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

bool ScriptedDesktop::PageSetupDialog(QString& setup) {
  dialogs << QStringLiteral("pagesetup");
  pageSetupsIn << setup;
  if (pageSetupAnswers.empty()) return false;
  PageSetupAnswer answer = pageSetupAnswers.front();
  pageSetupAnswers.pop_front();
  // An answer that is not confirmed is still used up, and its setup is ignored.
  if (answer.confirmed && !answer.setup.isEmpty()) setup = answer.setup;
  return answer.confirmed;
}

bool ScriptedDesktop::PrintDialog(QPrinter&) {
  dialogs << QStringLiteral("print");
  if (printAnswers.empty()) return false;
  const bool answer = printAnswers.front();
  printAnswers.pop_front();
  return answer;
}

void ScriptedDesktop::OpenUrl(const QString& url) { urls << url; }

void ScriptedDesktop::SetClipboardText(const QString& text) { clipboard = text; }

QString ScriptedDesktop::ClipboardText() { return clipboard; }

// Saves the raw pointer before replacing it, so a null is restored as null. Nested guards must end
// in reverse order, or an outer desktop is put back too early.
ScopedDesktop::ScopedDesktop(Desktop* d) : previous_(installed) { SetDesktop(d); }

ScopedDesktop::~ScopedDesktop() { SetDesktop(previous_); }

}  // namespace platform
