#pragma once
// Tells the benchmark that started this program that its window is on the screen, then quits.
// The window counts as shown once its first expose has been handled: every widget painted into
// the window's backing store and flushed.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>
#include <cstdio>

class ShownSignal : public QObject {
 public:
  // Watches the window of a widget that has been shown.
  void Watch(QWindow* window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
      return QObject::eventFilter(watched, event);
    // Handled here, to know when it is done.
    const bool handled = watched->event(event);
    if (static_cast<QWindow*>(watched)->isExposed()) {
      done_ = true;
      std::fputs("shown\n", stdout);
      std::fflush(stdout);
      QCoreApplication::exit(0);
    }
    return handled;
  }

 private:
  bool done_ = false;
};
