#include "generators/Exponents.h"

#include "generators/common/TimesWidth.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace generators {

namespace {

const QString kEnDash = QStringLiteral("\u2013");

struct Exponent {
  QString shown;  // the exponent's text, empty for 0 and 1
  int length;     // characters of its digits in the question
};

// The exponent at the start of the text after a "^". The question holds it as plain digits,
// so it is read directly rather than through the locale's number reading, and exactly the
// digits that stand there are cut out.
Exponent ReadExponent(const QString& after) {
  int digits = 0;
  while (digits < after.size() && after[digits].isDigit()) ++digits;
  const QString text = platform::CStr(after.left(digits).toInt());
  return {text == "0" || text == "1" ? QString() : text, digits};
}

// The text before an exponent, then the blanks that stand for it, then what follows its digits.
QString CutOut(const QString& before, const Exponent& e, const QString& after) {
  return before + QString(e.shown.size() + 1, ' ') + platform::Mid(after, e.length + 1);
}

}  // namespace

void MakeDisplayedQuestion(int n) {
  const QString t = platform::ReplaceAll(Module1::Q[n], "-", kEnDash);
  const int powers = int(t.count('^'));
  if (powers == 0) {
    Module1::Q1[n] = t;
    Module1::sdist1[n].clear();
    Module1::sdist2[n].clear();
    return;
  }
  const int first = platform::InStr(t, "^");
  const QString f1 = platform::Left(t, first - 1);
  const QString rest = platform::Mid(t, first + 1);
  if (powers == 1) {
    const Exponent e1 = ReadExponent(rest);
    Module1::QPow1[n] = e1.shown;
    Module1::QPow2[n].clear();
    Module1::Q1[n] = CutOut(f1, e1, rest);
    Module1::sdist1[n] = f1;
    Module1::sdist2[n].clear();
    return;
  }
  const int second = platform::InStr(rest, "^");
  const QString f2 = platform::Left(rest, second - 1);
  const QString f3 = platform::Mid(rest, second + 1);
  const Exponent e1 = ReadExponent(f2);
  const QString s = CutOut(f1, e1, f2);
  const Exponent e2 = ReadExponent(f3);
  Module1::QPow1[n] = e1.shown;
  Module1::QPow2[n] = e2.shown;
  Module1::Q1[n] = CutOut(s, e2, f3);
  Module1::sdist1[n] = f1;
  Module1::sdist2[n] = s;
}

void MeasureExponentOffsets(int n) {
  Module1::Qp1Dist[n] = TimesWidth(Module1::sdist1[n]);
  Module1::Qp2Dist[n] = TimesWidth(Module1::sdist2[n]);
}

}  // namespace generators
