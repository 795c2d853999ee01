#include <initializer_list>

#include "generators/expressions/ExpressionLayout.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace generators::expressions {

namespace {

using platform::NthField;
using platform::ReplaceAll;

const QString kEnDash = QStringLiteral("\u2013");
const QString kTwoBlanks = QStringLiteral("  ");

QString ReplaceEach(QString text, std::initializer_list<std::pair<const char*, QString>> steps) {
  for (const auto& [find, with] : steps) text = ReplaceAll(text, QString::fromUtf8(find), with);
  return text;
}

// The exponent that opens the text after a "^". The generators write plain digits there, so
// they are read directly rather than through the locale's number reading.
struct Exponent {
  QString stored;  // the exponent's text; empty for 0, which is not raised
  int cut;         // characters of the exponent's text taken out of the piece
};

Exponent ReadExponent(const QString& piece) {
  int digits = 0;
  while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9') ++digits;
  const QString text = platform::CStr(piece.left(digits).toInt());
  return {text == "0" ? QString() : text, int(text.size())};
}

// The piece after a "^" with its exponent replaced by the blanks that stand for it: one blank
// more than the raised text has characters, so "^2" keeps its two places.
QString WithoutExponent(const Exponent& e, const QString& piece) {
  return QString(e.stored.size() + 1, ' ') + platform::Mid(piece, e.cut + 1);
}

// What lifting the exponents out of a text gives.
struct Lifted {
  QString text, anchor1, anchor2, power1, power2;
};

// Splits the text at its "^"s. With exactly two, both exponents are lifted; with one (or, which
// no generator writes, three or more) only the first, and the text from a second "^" on is
// dropped. anchorOf turns a display text into the anchor stored for it.
Lifted LiftExponents(const QString& text, QString (*anchorOf)(const QString&)) {
  const int marks = int(text.count('^'));
  const QString piece1 = NthField(text, "^", 1);
  const QString piece2 = NthField(text, "^", 2);
  const Exponent e1 = ReadExponent(piece2);
  const QString head = piece1 + WithoutExponent(e1, piece2);
  Lifted out;
  out.anchor1 = anchorOf(piece1);
  out.power1 = e1.stored;
  if (marks == 2) {
    const QString piece3 = NthField(text, "^", 3);
    const Exponent e2 = ReadExponent(piece3);
    out.anchor2 = anchorOf(head);
    out.power2 = e2.stored;
    out.text = head + WithoutExponent(e2, piece3);
  } else {
    out.text = head;
  }
  return out;
}

QString DisplayedAnchor(const QString& text) { return ReplaceAll(text, "*", kTwoBlanks); }
QString SameAnchor(const QString& text) { return text; }

// The drawing surface the expression is measured on: Times 12 italic, as the preview draws it.
void SetExpressionFont(platform::Graphics& g) {
  g.ForeColor = Qt::black;
  g.TextFont = "Times";
  g.TextSize = 12;
  g.Italic = true;
  g.Bold = false;  // measured without bold whatever a surface was last used for
}

}  // namespace

QString SpaceQuestionSigns(const QString& raw) {
  return ReplaceEach(raw, {{" +", " + "},
                           {" +  ", " + "},
                           {" -", " " + kEnDash + " "},
                           {" \u2013  ", " " + kEnDash + " "},
                           {"-", kEnDash}});
}

QString SpaceAnswerSigns(const QString& raw) {
  QString text = raw.startsWith('+') ? platform::Mid(raw, 2) : raw;
  text = ReplaceAll(text, "+", " + ");
  text = ReplaceAll(text, "-", " - ");
  if (text.startsWith(" -")) text = "-" + platform::Mid(text, 4);
  return text;
}

void LiftQuestionExponents(int n) {
  if (!Module1::Q1[n].contains('^')) return;
  const Lifted l = LiftExponents(Module1::Q1[n], DisplayedAnchor);
  Module1::sdist1[n] = l.anchor1;
  Module1::sdist2[n] = l.anchor2;
  Module1::QPow1[n] = l.power1;
  Module1::QPow2[n] = l.power2;
  Module1::Q1[n] = l.text;
}

void PlaceMultiplicationSigns(int n) {
  const int signs = int(Module1::Q1[n].count('*'));
  if (signs == 0) return;
  QString* anchors[] = {&Module1::tq1[n], &Module1::tq2[n], &Module1::tq3[n]};
  for (QString* anchor : anchors) {
    *anchor = NthField(Module1::Q1[n], "*", 1);
    Module1::Q1[n] = platform::Replace(Module1::Q1[n], "*", kTwoBlanks);
  }
  platform::MeasureGraphics g;
  SetExpressionFont(g);
  Module1::dist1[n] = platform::ToInt(g.StringWidth(Module1::tq1[n]));
  Module1::dist2[n] = platform::ToInt(g.StringWidth(Module1::tq2[n]));
  Module1::dist3[n] = platform::ToInt(g.StringWidth(Module1::tq3[n]));
  Module1::xsign1[n] = "x";
  Module1::xsign2[n] = signs >= 2 ? "x" : "";
  Module1::xsign3[n] = signs >= 3 ? "x" : "";
}

void LiftAnswerExponents(int n) {
  if (!Module1::Ans1[n].contains('^')) return;
  const Lifted l = LiftExponents(Module1::Ans1[n], SameAnchor);
  Module1::sd1[n] = l.anchor1;
  Module1::sd2[n] = l.anchor2;
  Module1::APow1[n] = l.power1;
  Module1::APow2[n] = l.power2;
  Module1::Ans1[n] = l.text;
}

void MeasureExponentAnchors(int n) {
  platform::MeasureGraphics g;
  SetExpressionFont(g);
  Module1::Qp1Dist[n] = platform::ToInt(g.StringWidth(Module1::sdist1[n]) + 1);
  Module1::Qp2Dist[n] = platform::ToInt(g.StringWidth(Module1::sdist2[n]) + 1);
}

}  // namespace generators::expressions
