// The program's entry: start-up, documents named on the command line handed over as the system
// hands over a document opened from the desktop, the event loop, and the end of the run.

#include <QApplication>

#include "app/App.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The installed desktop entry, so that the desktop shows the program's windows under its name
  // and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("riridezodavavi"));
  _Startup();
  App::instance()->HandOverAtLaunch(QCoreApplication::arguments().mid(1));
  const int code = QApplication::exec();
  _Shutdown();
  return code;
}
