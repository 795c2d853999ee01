// The program's own start-up, as main() runs it, up to its main window on the screen.

#include <QApplication>

#include "ShownSignal.h"
#include "app/App.h"
#include "mainwindow/Window1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  _Startup();
  ShownSignal shown;
  shown.Watch(Window1::instance()->windowHandle());
  const int code = QApplication::exec();
  _Shutdown();
  return code;
}
