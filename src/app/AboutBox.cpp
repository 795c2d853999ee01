/*
 * Builds and runs the About box, a dialog of fixed size with a few texts, an icon, a Close button
 * and a web address that opens when clicked. The constructor calls Layout and then CreateControls,
 * which makes the labels through one shared helper and connects the handlers at the end.
 * File-level state holds the current box and the loaded icon, the latter shared with other callers
 * through OQIcon48.
 */
#include "app/AboutBox.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "app/ModalWindow.h"
#include "mainwindow/Window1.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"

#ifndef RIRIDEZODAVAVI_WEB_ADDRESS
// Stands in when the build does not define the address. A build's own value must be a quoted
// string literal too, since MakerWebAddress passes it to QStringLiteral.
#define RIRIDEZODAVAVI_WEB_ADDRESS "https://example.org/riridezodavavi"
#endif

namespace {

// Becomes null by itself when the box is deleted on closing, so it can be tested at any time.
QPointer<AboutBox> g_box;

bool g_iconTried = false;
QImage g_icon;

constexpr QRgb kTitleBlue = qRgb(24, 34, 205);
constexpr QRgb kLinkBlue = qRgb(0, 0, 255);
constexpr QRgb kLinkRed = qRgb(255, 0, 0);

}  // namespace

QImage OQIcon48() {
  if (!g_iconTried) {
    g_iconTried = true;
    g_icon = QImage();
  }
  // Loads only while the image is null: a loaded icon is kept until ForgetOQIcon48, and a failed
  // load is tried again at the next call.
  if (g_icon.isNull()) g_icon.load(OQIcon48Path);
  return g_icon;
}

void ForgetOQIcon48() {
  g_iconTried = false;
  g_icon = QImage();
}

QString MakerWebAddress() { return QStringLiteral(RIRIDEZODAVAVI_WEB_ADDRESS); }

AboutBox* AboutBox::instance() {
  // Only a visible box is reused. Until the box is shown each call builds another one, so a caller
  // should keep the pointer it got.
  if (!g_box || !g_box->isVisible()) g_box = new AboutBox();
  return g_box;
}

AboutBox* AboutBox::shown() { return g_box && g_box->isVisible() ? g_box.data() : nullptr; }

AboutBox::AboutBox() : QDialog(Window1::exists() ? Window1::instance() : nullptr) {
  // Closing deletes the box, so pointers to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  // Layout comes first because CreateControls reads the width of the box to limit the address
  // label.
  Layout();
  CreateControls();
}

AboutBox::~AboutBox() = default;

void AboutBox::Layout() {
  setObjectName("AboutBox");
  app::MakeMovableWithoutCloseBox(this);
  setWindowTitle(QString());
  setFixedSize(388, 328);
}

void AboutBox::CreateControls() {
  struct Text {
    QLabel* AboutBox::*member;
    const char* name;
    QRect place;
    QString text;
    const char* font;
    int size;
    bool bold, underline;
    QRgb color;
  };
  // The controls in order of creation; the button and the icon take their places between.
  const Text texts[] = {
      {&AboutBox::StaticText1,
       "StaticText1",
       {93, 75, 201, 30},
       "Riridezodavavi",
       "Helvetica",
       16,
       true,
       false,
       kTitleBlue},
      {&AboutBox::StaticText3,
       "StaticText3",
       {88, 175, 209, 23},
       "Worksheets for the maths class",
       "Helvetica",
       12,
       false,
       false,
       qRgb(0, 0, 0)},
      {&AboutBox::StaticText6,
       "StaticText6",
       {12, 275, 364, 19},
       "Free to use and share. Check each worksheet before you hand it out.",
       "System",
       10,
       false,
       false,
       kTitleBlue},
  };
  auto make = [this](const Text& t) {
    auto* l = new QLabel(t.text, this);
    l->setObjectName(t.name);
    l->setGeometry(t.place);
    l->setFont(platform::MakeFont(t.font, t.size, t.bold, false, t.underline));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platform::SetTextColor(l, QColor(t.color));
    // The pointer to member lets one helper fill whichever label field the entry names;
    // StaticText2 and StaticText4 use it too, outside the table.
    this->*(t.member) = l;
  };
  for (const Text& t : texts) make(t);

  PushButton1 = new QPushButton("Close", this);
  PushButton1->setObjectName("PushButton1");
  PushButton1->setGeometry(299, 298, 69, 20);
  PushButton1->setFont(platform::MakeFont("System", 12, false, false, false));

  Canvas1 = new QLabel(this);
  Canvas1->setObjectName("Canvas1");
  Canvas1->setGeometry(167, 24, 48, 48);
  const QImage icon = OQIcon48();
  // Without an icon the label simply stays empty.
  if (!icon.isNull()) Canvas1->setPixmap(QPixmap::fromImage(icon));

  make({&AboutBox::StaticText2,
        "StaticText2",
        {125, 246, 143, 17},
        MakerWebAddress(),
        "System",
        10,
        false,
        true,
        kLinkBlue});
  StaticText2->setWordWrap(false);
  // The address is a build setting and may be longer than the place laid out for it: the label
  // widens about its centre so that the whole address shows.
  const int needed = StaticText2->fontMetrics().horizontalAdvance(StaticText2->text()) + 4;
  if (needed > StaticText2->width()) {
    // The limit leaves 12 on each side in total, 388 - 24 = 364. The place laid out has its centre
    // at 196, so an address needing 243 gets its left edge at 196 - 121 = 75, and the widest label
    // runs from 14 to 378.
    const int width = std::min(needed, this->width() - 2 * 12);
    const int centre = StaticText2->geometry().center().x();
    StaticText2->setGeometry(centre - width / 2, StaticText2->y(), width, StaticText2->height());
  }
  StaticText2->setCursor(Qt::PointingHandCursor);
  make({&AboutBox::StaticText4,
        "StaticText4",
        {88, 109, 209, 23},
        "Version 4.3.2",
        "Helvetica",
        11,
        false,
        false,
        kLinkBlue});

  platform::OnAction(PushButton1, [this] { PushButton1_Action(); });
  platform::OnMouseEnter(StaticText2, [this] { StaticText2_MouseEnter(); });
  platform::OnMouseExit(StaticText2, [this] { StaticText2_MouseExit(); });
  platform::OnMouseDown(StaticText2, [this](int x, int y) { return StaticText2_MouseDown(x, y); });
  platform::OnMouseUp(StaticText2, [this](int x, int y) { StaticText2_MouseUp(x, y); });
}

void AboutBox::Show() { app::ShowModal(this); }

void AboutBox::PushButton1_Action() { close(); }

// Taking the press is what brings the release to the label.
bool AboutBox::StaticText2_MouseDown(int, int) { return true; }

// The address opens on release, and the coordinates are not looked at.
void AboutBox::StaticText2_MouseUp(int, int) { platform::desktop().OpenUrl(MakerWebAddress()); }

void AboutBox::StaticText2_MouseEnter() { platform::SetTextColor(StaticText2, QColor(kLinkRed)); }

// Returns to the colour the label was created with.
void AboutBox::StaticText2_MouseExit() { platform::SetTextColor(StaticText2, QColor(kLinkBlue)); }
