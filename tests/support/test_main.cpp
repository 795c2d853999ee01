#include <gtest/gtest.h>

#include <QApplication>

// Every test program runs headless and owns one QApplication, which fonts, widgets and
// printing need.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A test expects a "." system unless it sets other separators (or a C library locale) itself,
  // so the machine's own locale must not reach the program's number texts.
  qputenv("LC_ALL", "C.UTF-8");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
