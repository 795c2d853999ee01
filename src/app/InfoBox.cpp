/*
 * Shows a fixed-size window that lists the worksheet topics, numbered 1 to 31, as rows of static
 * text. The contents are a table: Texts() yields one row per label, and CreateControls() turns
 * each row into a QLabel and stores it in the member the row names. instance() hands out the
 * visible box or makes a new one, and Show() opens it modally. The OK button and a press on the
 * bare background both end in close(), which also deletes the box, so no pointer to it should be
 * kept past that.
 */
#include "app/InfoBox.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include "app/ModalWindow.h"
#include "mainwindow/Window1.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"

namespace {

// Goes null by itself when the box is deleted, so the functions below can test it without any
// clean-up in the destructor.
QPointer<InfoBox> g_box;

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kTitleBlue = qRgb(24, 34, 205);

// Indents the second line of a two-line text: Blanks(5) follows the line break in topics 1 and 2,
// Blanks(90) pushes the second equation of topic 6 far to the right.
QString Blanks(int n) { return QString(n, u' '); }

// One row of the table. Rows are filled in field order, so one that stops after the text gets
// plain black 12-point Helvetica, left aligned.
struct Text {
  // A pointer to member, not a label: it says which field of the box receives the label once it is
  // made.
  QLabel* InfoBox::*member;
  const char* name;
  QRect place;
  QString text;
  const char* font = "Helvetica";
  int size = 12;
  bool bold = false;
  QRgb color = kBlack;
  // Horizontal part only; CreateControls() adds the vertical one.
  Qt::Alignment align = Qt::AlignLeft;
};

// Every static text in order of creation (the OK button is made after the first). The gaps of
// three blanks after "x" in the lines of topics 3 and 4 are where the raised squares sit: each
// square's left is its line's left plus the width of the line's text up to its "x".
QList<Text> Texts() {
  // A QString and not a bare literal, because two literals cannot be added with +, while a literal
  // plus a QString gives a QString.
  const QString nl = QStringLiteral("\n");
  // Places are left, top, width and height within the window, so a row's position in the list does
  // not decide where it appears. The square of topic 3 has left 428 on a line starting at 46, so
  // 382 pixels of text precede it. Rewording that line before its "x", or changing its font, means
  // moving the square too.
  return {
      {&InfoBox::StaticText1,
       "StaticText1",
       {31, 31, 688, 34},
       "This program generates worksheets and test papers for any one or combination of the "
       "topics below:",
       "Helvetica",
       12,
       true},
      {&InfoBox::StaticText2,
       "StaticText2",
       {277, 5, 190, 26},
       "Riridezodavavi",
       "System",
       16,
       false,
       kTitleBlue,
       Qt::AlignHCenter},
      {&InfoBox::StaticText3,
       "StaticText3",
       {39, 743, 385, 20},
       "Each topic offers several types of sum and levels of difficulty.",
       "Charcoal",
       10,
       false,
       kTitleBlue},
      {&InfoBox::StaticText4,
       "StaticText4",
       {46, 54, 688, 35},
       "1.  Integers - Includes sums on addition, subtraction, multiplication and division of "
       "positive and negative integers, removal of " +
           nl + Blanks(5) + "brackets and order of calculations."},
      {&InfoBox::StaticText5,
       "StaticText5",
       {46, 88, 688, 35},
       "2.  Basic algebraic expressions - Includes sums on addition, subtraction, multiplication "
       "and division of algebraic terms " +
           nl + Blanks(5) + "such as 2a + 3a, removal of brackets and order of calculations."},
      {&InfoBox::StaticText6,
       "StaticText6",
       {46, 120, 574, 24},
       "3.  Expansion of algebraic factors such as (x - 3)(5x + 6) and (2x + 3)(4x   - 5x + 7)."},
      {&InfoBox::StaticText7, "StaticText7", {428, 118, 16, 16}, "2", "Helvetica", 10},
      {&InfoBox::StaticText12,
       "StaticText12",
       {46, 143, 688, 24},
       "4.  Factorisation of algebraic expressions such as x   + 3x + 2, 4x   - 20x + 25 and x   "
       "- 16."},
      {&InfoBox::StaticText8, "StaticText8", {318, 141, 16, 16}, "2", "Helvetica", 10},
      {&InfoBox::StaticText13, "StaticText13", {391, 141, 16, 16}, "2", "Helvetica", 10},
      {&InfoBox::StaticText14, "StaticText14", {487, 141, 16, 16}, "2", "Helvetica", 10},
      {&InfoBox::StaticText15,
       "StaticText15",
       {46, 169, 688, 35},
       "5.  Simple linear equations such as 2x - 4 = 9. You can choose to include equations with "
       "fractions and decimals."},
      {&InfoBox::StaticText16,
       "StaticText16",
       {46, 189, 688, 35},
       "6.  Simultaneous equations with two unknowns such as 4x + 3y = 18" + nl + Blanks(90) +
           "x + 6y = -27"},
      {&InfoBox::StaticText17,
       "StaticText17",
       {46, 221, 688, 35},
       "7.  Quadratic equations - Includes equations that can be solved by factors and those "
       "that can only be solved by " +
           nl + Blanks(5) + "\"completing the square\" or by formula."},
      {&InfoBox::StaticText11,
       "StaticText11",
       {46, 253, 688, 26},
       "8.  Indices - Includes addition, subtraction and multiplication of indices."},
      {&InfoBox::StaticText21,
       "StaticText21",
       {46, 273, 688, 25},
       "9.  Simple inequalities, including those with fractions."},
      {&InfoBox::StaticText22,
       "StaticText22",
       {39, 293, 688, 25},
       "10.  Addition, subtraction, multiplication and division of simple algebraic fractions."},
      {&InfoBox::StaticText23,
       "StaticText23",
       {39, 313, 688, 25},
       "11.  Fractions - Equivalent fractions, addition, subtraction, multiplication and division "
       "of fractions. " +
           nl + Blanks(6) + "(Advanced Level includes negative fractions)"},
      {&InfoBox::StaticText24,
       "StaticText24",
       {39, 343, 688, 25},
       "12.  Decimals - Includes addition, subtraction, multiplication and division."},
      {&InfoBox::StaticText20,
       "StaticText20",
       {39, 362, 688, 25},
       "13.  Significant Figures - giving answers correct to the number of significant figures "
       "specified."},
      {&InfoBox::StaticText25,
       "StaticText25",
       {39, 382, 688, 30},
       "14.  Standard Form (Scientific Notation) - Includes conversion between standard and "
       "ordinary forms, addition, subtraction, " +
           nl + Blanks(7) + "multiplication and division."},
      {&InfoBox::StaticText18, "StaticText18", {39, 411, 688, 21}, "15.  Whole Numbers"},
      {&InfoBox::StaticText19, "StaticText19", {39, 428, 688, 21}, "16.  Ratio and Proportion"},
      {&InfoBox::StaticText26,
       "StaticText26",
       {52, 726, 688, 24},
       "* The answer key will be printed at the end of the paper."},
      {&InfoBox::StaticText9, "StaticText9", {39, 444, 688, 21}, "17.  Percentages"},
      {&InfoBox::StaticText10,
       "StaticText10",
       {39, 461, 688, 21},
       "18.  Angle Properties of Polygons"},
      {&InfoBox::StaticText27,
       "StaticText27",
       {39, 478, 688, 21},
       "19.  Problems (Simple Equations, Simultaneous Equations and Quadratic Equations)"},
      {&InfoBox::StaticText28,
       "StaticText28",
       {39, 495, 688, 21},
       "20.  Problems (Rate, Ratio, Proportion)"},
      {&InfoBox::StaticText29,
       "StaticText29",
       {39, 511, 688, 21},
       "21.  Problems - Percentages (Profit and Loss, Commission, Discount, Simple Interest, Hire "
       "Purchase)"},
      {&InfoBox::StaticText30,
       "StaticText30",
       {39, 527, 688, 21},
       "22.  Problems - Perimeter (Squares, Rectangles, Triangles, Parallelograms, Trapeziums, "
       "Circumference of a Circle)"},
      {&InfoBox::StaticText31,
       "StaticText31",
       {39, 543, 751, 21},
       "23.  Problems - Area (Squares, Rectangles, Triangles, Parallelograms, Trapeziums, Circles, "
       "Miscellaneous problems including perimeters)"},
      {&InfoBox::StaticText32,
       "StaticText32",
       {39, 639, 688, 21},
       "29.  Problems - Spheres (Surface Area and Volume)"},
      {&InfoBox::StaticText33,
       "StaticText33",
       {39, 622, 688, 21},
       "28.  Problems - Cones (Surface Area and Volume)"},
      {&InfoBox::StaticText34,
       "StaticText34",
       {39, 607, 688, 21},
       "27.  Problems - Pyramids (Surface Area and Volume)"},
      {&InfoBox::StaticText35,
       "StaticText35",
       {39, 575, 688, 21},
       "25.  Problems - Prisms (Surface Area and Volume)"},
      {&InfoBox::StaticText36,
       "StaticText36",
       {39, 559, 688, 21},
       "24.  Problems - Cubes and Cuboids (Surface Area and Volume)"},
      {&InfoBox::StaticText37,
       "StaticText37",
       {39, 591, 688, 21},
       "26.  Problems - Cylinders (Surface Area and Volume)"},
      {&InfoBox::StaticText38,
       "StaticText38",
       {39, 656, 688, 21},
       "30.  Problems - Pythagoras' Theorem"},
      {&InfoBox::StaticText39,
       "StaticText39",
       {39, 672, 688, 21},
       "31.  Problems - Trigonometrical Ratios"},
  };
}

}  // namespace

// Only a visible box is reused. A closed one may still await deletion with g_box set, and must not
// be handed out again. Show() should follow at once, since a second call before the box is visible
// makes another.
InfoBox* InfoBox::instance() {
  if (!g_box || !g_box->isVisible()) g_box = new InfoBox();
  return g_box;
}

InfoBox* InfoBox::shown() { return g_box && g_box->isVisible() ? g_box.data() : nullptr; }

// With the main window as parent, the box is destroyed along with it at the latest; without one it
// stands alone. Deletion on close requires that the box be created with new.
InfoBox::InfoBox() : QDialog(Window1::exists() ? Window1::instance() : nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
}

// The labels and the button are children of the box, so Qt deletes them with it.
InfoBox::~InfoBox() = default;

void InfoBox::Layout() {
  setObjectName("InfoBox");
  app::MakeMovableWithoutCloseBox(this);
  setWindowTitle("Riridezodavavi - Info");
  // Room for the whole table: the widest row, topic 23, ends at 39 + 751 = 790, and the lowest row
  // and the button both end at 743 + 20 = 763.
  setFixedSize(800, 780);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(240, 240, 240));
  setPalette(p);
}

void InfoBox::CreateControls() {
  // The button is made inside the loop, after the first label, so the table must never be empty:
  // the connection at the end needs the button.
  bool first = true;
  for (const Text& t : Texts()) {
    auto* l = new QLabel(t.text, this);
    l->setObjectName(t.name);
    l->setGeometry(t.place);
    // Font and word wrap must be set before the height check below, as heightForWidth() depends on
    // both.
    l->setFont(platform::MakeFont(t.font, t.size, t.bold, false, false));
    // Plain text keeps runs of blanks and the line breaks; rich text would collapse them and lose
    // the indents and the gaps for the squares.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    // Top alignment replaces QLabel's vertical centring, so text starts at the top of its place
    // however tall the label is.
    l->setAlignment(t.align | Qt::AlignTop);
    platform::SetTextColor(l, QColor(t.color));
    // A description laid out on two lines shows both, though its place is a little short for
    // the second in these fonts; there is room below it.
    if (l->heightForWidth(l->width()) > l->height())
      l->resize(l->width(), l->heightForWidth(l->width()));
    // For the first row this sets StaticText1.
    this->*(t.member) = l;
    if (first) {
      first = false;
      AboutOKButton = new QPushButton("OK", this);
      AboutOKButton->setObjectName("AboutOKButton");
      AboutOKButton->setGeometry(688, 743, 60, 20);
      AboutOKButton->setFont(platform::MakeFont("System", 12, false, false, false));
      AboutOKButton->setDefault(true);
    }
  }
  // The raised squares lie over their lines.
  for (QLabel* square : {StaticText7, StaticText8, StaticText13, StaticText14}) square->raise();
  platform::OnAction(AboutOKButton, [this] { AboutOKButton_Action(); });
}

void InfoBox::Show() { app::ShowModal(this); }

// Closing also deletes the box, through the attribute set in the constructor.
void InfoBox::AboutOKButton_Action() { close(); }

bool InfoBox::Event_MouseDown(int, int) {
  close();
  return false;
}

// A press reaches the window itself on its background, or on a text that does not take
// presses; only the background closes it.
void InfoBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A label counts over its whole rectangle, blank parts included. A press at (10, 10) hits no
  // child and closes the box; one at (300, 10) lies in the title's place, 277 to 467 across, and
  // goes on to QDialog.
  if (childAt(at) == nullptr) {
    Event_MouseDown(at.x(), at.y());
    return;
  }
  QDialog::mousePressEvent(event);
}
