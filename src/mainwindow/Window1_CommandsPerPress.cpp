// The count of sums one press of Add makes, typed into the field between "Add" and
// "New Sum(s)": kept within the room left under 200 sums, with the captions in the singular or
// the plural.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "model/Module1.h"
#include "platform/Numbers.h"

namespace {

QString MostYouCanAdd(int count) {
  return QStringLiteral("The maximum number of sums you can add is ") + platform::Str(count) +
         QStringLiteral(".");
}

// The Edit menu's item that presses Add carries the button's caption.
void CaptionMenuItem(const QString& caption) {
  if (Window1::Shell.CaptionAddMenuItem) Window1::Shell.CaptionAddMenuItem(caption);
}

}  // namespace

bool Window1::EditField4_KeyDown(const QString& Key) {
  if (Key.size() != 1) return true;
  const int code = Key[0].unicode();
  if (Key[0] >= '0' && Key[0] <= '9') return false;
  return !(code == 8 || code == 9 || code == 13 || code == 28 || code == 29 || code == 127);
}

void Window1::EditField4_TextChange() {
  using namespace Module1;
  // Pasted text keeps its digits only, as typed text does.
  const QString digits = commands::DigitsOnly(EditField4->text());
  if (digits != EditField4->text()) EditField4->setText(digits);

  // Bounded before any arithmetic: a count past one more than a worksheet holds means the same.
  NrOfQuestions = std::clamp(platform::ToInt(platform::CDbl(EditField4->text())), 0, kMaxSums + 1);
  const int room = std::max(kMaxSums - N, 0);
  if (room == 0) {
    // A full worksheet: nothing can be added, so no count is offered (the field keeps its text).
    NrOfQuestions = 1;
  } else if (NrOfQuestions > kMaxSums - N) {
    NrOfQuestions = room;
    EditField4->setText(platform::Str(NrOfQuestions));
    commands::CaretToEnd(EditField4);
    RorWStaticText->setText(MostYouCanAdd(NrOfQuestions));
  } else if (EditField4->text() == QStringLiteral("0")) {
    NrOfQuestions = 1;
    EditField4->setText(platform::Str(1));
    commands::CaretToEnd(EditField4);
  } else if (NrOfQuestions == 0) {
    NrOfQuestions = 1;  // an empty field counts as one sum
  }

  const bool one = NrOfQuestions == 1;
  StaticText22->setText(one ? QStringLiteral("New Sum") : QStringLiteral("New Sums"));
  const QString caption = one ? QStringLiteral("Add New Sum") : QStringLiteral("Add New Sums");
  AddButton->setText(caption);
  CaptionMenuItem(caption);
  if (RorWStaticText->text() != MostYouCanAdd(NrOfQuestions) && AddButton->isEnabled())
    RorWStaticText->setText(commands::GuidanceText(*this));
}
