#include "platform/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace platform {
namespace {

// One handler with its own re-entry flag.
template <typename Fn>
struct Slot {
  Fn fn;
  bool running = false;
};

// The per-control state: handlers, re-entry flags and the event filter. It is a child of the
// control, so it lives and dies with it.
class Hooks : public QObject {
 public:
  explicit Hooks(QWidget* widget) : QObject(widget), widget_(widget) {
    setObjectName(QStringLiteral("platform::Hooks"));
  }

  static Hooks* Of(QWidget* widget) {
    auto* hooks =
        widget->findChild<Hooks*>(QStringLiteral("platform::Hooks"), Qt::FindDirectChildrenOnly);
    return hooks ? hooks : new Hooks(widget);
  }

  void WatchEvents() {
    if (!filtering_) {
      widget_->installEventFilter(this);
      filtering_ = true;
    }
  }

  // Runs a handler unless it is already running for this control. The handler may close the
  // window and so destroy the control and this object: nothing is touched after that.
  template <typename Fn, typename... Args>
  auto Run(Slot<Fn>& slot, Args... args) {
    using Result = decltype(slot.fn(args...));
    if (!slot.fn || slot.running) return Result();
    Fn fn = slot.fn;  // the handler may bind a new one while it runs
    QPointer<Hooks> alive(this);
    slot.running = true;
    struct Reset {
      QPointer<Hooks>& alive;
      bool& flag;
      ~Reset() {
        if (alive) flag = false;
      }
    } reset{alive, slot.running};
    return fn(args...);
  }

  Slot<std::function<void()>> change, action, enter, exit;
  Slot<std::function<bool(int, int)>> mouseDown;
  Slot<std::function<void(int, int)>> mouseUp;
  Slot<std::function<bool(QKeyEvent*)>> keyDown;

  bool inserting = false;  // rows are being added to a combo box
  int rowBeforeInsert = -1;
  bool changeConnected = false;
  bool actionConnected = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_) return false;
    switch (event->type()) {
      case QEvent::Enter:
        if (widget_->isEnabled()) Run(enter);
        return false;
      case QEvent::Leave:
        if (widget_->isEnabled()) Run(exit);
        return false;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The key that cancels a window is no filter's to swallow: it goes on to the window,
        // whose cancel button it presses, and the field's text stays as it is.
        if (key->matches(QKeySequence::Cancel)) return false;
        return Run(keyDown, key);
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        if (!mouseDown.fn) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        // On a window, only a press on the background counts, not one its controls passed on.
        if (widget_->isWindow() && widget_->childAt(pos)) return false;
        QPointer<Hooks> alive(this);
        const bool keep = Run(mouseDown, pos.x(), pos.y());
        if (alive) pressKept_ = keep;
        return keep;
      }
      case QEvent::MouseButtonRelease: {
        if (!pressKept_) return false;
        pressKept_ = false;
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        Run(mouseUp, pos.x(), pos.y());
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QWidget* widget_;
  bool filtering_ = false;
  bool pressKept_ = false;
};

// Connects a control's change signal once; the handler itself can be replaced later.
template <typename Widget, typename Signal>
void BindChange(Widget* widget, Signal signal, std::function<void()> handler) {
  Hooks* hooks = Hooks::Of(widget);
  hooks->change.fn = std::move(handler);
  if (hooks->changeConnected) return;
  hooks->changeConnected = true;
  QObject::connect(widget, signal, hooks, [hooks] {
    if (!hooks->inserting) hooks->Run(hooks->change);
  });
}

}  // namespace

void OnChange(QComboBox* box, std::function<void()> handler) {
  const bool first = !Hooks::Of(box)->changeConnected;
  BindChange(box, &QComboBox::currentIndexChanged, std::move(handler));
  if (!first) return;
  // Qt selects the first row when rows are added to a combo box without a row; the program's
  // menus keep "no row" until code chooses one, so adding rows changes nothing and runs nothing.
  Hooks* hooks = Hooks::Of(box);
  QAbstractItemModel* model = box->model();
  QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, hooks, [hooks, box] {
    hooks->inserting = true;
    hooks->rowBeforeInsert = box->currentIndex();
  });
  QObject::connect(model, &QAbstractItemModel::rowsInserted, hooks, [hooks, box] {
    // Runs after the combo box's own reaction, which was connected when the box was made.
    if (hooks->rowBeforeInsert == -1 && box->currentIndex() != -1) {
      const QSignalBlocker block(box);
      box->setCurrentIndex(-1);
    }
    hooks->inserting = false;
  });
}

void OnChange(QLineEdit* field, std::function<void()> handler) {
  BindChange(field, &QLineEdit::textChanged, std::move(handler));
}

void OnChange(QCheckBox* box, std::function<void()> handler) {
  BindChange(box, &QCheckBox::toggled, std::move(handler));
}

void OnChange(QScrollBar* bar, std::function<void()> handler) {
  BindChange(bar, &QScrollBar::valueChanged, std::move(handler));
}

void OnAction(QAbstractButton* button, std::function<void()> handler) {
  Hooks* hooks = Hooks::Of(button);
  hooks->action.fn = std::move(handler);
  if (hooks->actionConnected) return;
  hooks->actionConnected = true;
  QObject::connect(button, &QAbstractButton::clicked, hooks,
                   [hooks] { hooks->Run(hooks->action); });
}

void OnMouseEnter(QWidget* widget, std::function<void()> handler) {
  Hooks* hooks = Hooks::Of(widget);
  hooks->enter.fn = std::move(handler);
  hooks->WatchEvents();
}

void OnMouseExit(QWidget* widget, std::function<void()> handler) {
  Hooks* hooks = Hooks::Of(widget);
  hooks->exit.fn = std::move(handler);
  hooks->WatchEvents();
}

void OnMouseDown(QWidget* widget, std::function<bool(int, int)> handler) {
  Hooks* hooks = Hooks::Of(widget);
  hooks->mouseDown.fn = std::move(handler);
  hooks->WatchEvents();
}

void OnMouseUp(QWidget* widget, std::function<void(int, int)> handler) {
  Hooks* hooks = Hooks::Of(widget);
  hooks->mouseUp.fn = std::move(handler);
  hooks->WatchEvents();
}

void OnKeyDown(QWidget* widget, std::function<bool(QKeyEvent*)> handler) {
  Hooks* hooks = Hooks::Of(widget);
  hooks->keyDown.fn = std::move(handler);
  hooks->WatchEvents();
}

void StandardEdit(QWidget* field, QKeySequence::StandardKey edit) {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(edit);
  if (keys.isEmpty() || keys.first().isEmpty()) return;
  const QKeyCombination key = keys.first()[0];
  QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
  QApplication::sendEvent(field, &press);
  QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
  QApplication::sendEvent(field, &release);
}

void Push(QAbstractButton* button) {
  if (button->isEnabled()) {
    button->click();  // emits clicked() for a hidden button too
  } else {
    emit button->clicked(button->isChecked());  // click() ignores a disabled button
  }
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, color);  // labels, check boxes
    palette.setColor(group, QPalette::Text, color);        // fields
    palette.setColor(group, QPalette::ButtonText, color);  // buttons
  }
  widget->setPalette(palette);
}

void ClearRadio(QRadioButton* button) {
  if (!button->isChecked()) return;
  const QSignalBlocker block(button);
  // Both kinds of exclusivity refuse to uncheck the checked button; lift them for the moment.
  QButtonGroup* group = button->group();
  const bool groupExclusive = group && group->exclusive();
  if (groupExclusive) group->setExclusive(false);
  const bool autoExclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(autoExclusive);
  if (groupExclusive) group->setExclusive(true);
}

QString FilterKey(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QString(QChar(13));
    case Qt::Key_Backspace:
      return QString(QChar(8));
    case Qt::Key_Tab:
      return QString(QChar(9));
    case Qt::Key_Left:
      return QString(QChar(28));
    case Qt::Key_Right:
      return QString(QChar(29));
    case Qt::Key_Up:
      return QString(QChar(30));
    case Qt::Key_Down:
      return QString(QChar(31));
    case Qt::Key_Delete:
      return QString(QChar(127));
    default:
      return e->text().left(1);
  }
}

}  // namespace platform
