// A bare Qt Widgets program that shows one empty main window: what start-up costs before a
// program does anything of its own.

#include <QApplication>
#include <QMainWindow>

#include "ShownSignal.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(822, 630);
  window.show();
  ShownSignal shown;
  shown.Watch(window.windowHandle());
  return QApplication::exec();
}
