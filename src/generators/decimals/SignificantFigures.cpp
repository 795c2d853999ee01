// Topic 13: rounding to significant figures, and the three kinds of number to round.

#include "generators/common/GapsBetweenDigits.h"
#include "generators/decimals/Decimals.h"
#include "generators/decimals/ExactDecimal.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

QString Zeros(int count) { return QString(count > 0 ? count : 0, QLatin1Char('0')); }

// Adds one in the last place of a string of digits; false when it carries out of the first.
bool Increment(QString& digits) {
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    if (digits[i] != QLatin1Char('9')) {
      digits[i] = QChar(digits[i].unicode() + 1);
      return true;
    }
    digits[i] = QLatin1Char('0');
  }
  return false;
}

// The figures asked for a number of D significant digits: fewer than it has, but 1 for one.
int FiguresBelow(int drawn, int digits) {
  if (drawn < digits) return drawn;
  return digits >= 2 ? digits - 1 : 1;
}

// Writes the sum: the number and the figures first, then the answer from the ungrouped number,
// and last the number's own groups.
void WriteSum(const QString& number, int figures) {
  const int n = Module1::N;
  Module1::Q[n] = number;
  Module1::Q1[n] = platform::CStr(figures);
  Module1::Ans1[n] = L913FindAnsSF(Module1::Q[n]);
  Module1::Q[n] = GapsBetweenDigits(Module1::Q[n]);
}

}  // namespace

QString L913FindAnsSF(const QString& number) {
  int k = platform::ToInt(platform::Val(Module1::Q1[Module1::N]));
  if (k < 1) k = 1;
  const QString& point = Module1::DecPt;
  const qsizetype at = point.isEmpty() ? -1 : number.indexOf(point);
  const QString whole = at < 0 ? number : number.left(at);
  const QString digits = at < 0 ? number : whole + number.mid(at + point.size());
  qsizetype first = 0;
  while (first < digits.size() && digits[first] == QLatin1Char('0')) ++first;
  if (first == digits.size()) return QStringLiteral("0");  // no caller asks to round zero

  // X is the power of ten of the first significant digit. The rounding works on the digits
  // themselves, half up: only the first dropped digit decides, and a carry past the first digit
  // moves to the next power of ten.
  int x = int(whole.size() - 1 - first);
  const QString significant = digits.mid(first);
  QString g = significant.left(k) + Zeros(k - int(significant.size()));
  if (significant.size() > k && significant[k] >= QLatin1Char('5') && !Increment(g)) {
    g = QStringLiteral("1") + Zeros(k - 1);
    ++x;
  }

  // Ordinary notation showing exactly k figures: k - X - 1 decimals when that is positive,
  // otherwise zeros holding the places of a whole number.
  QString text;
  if (x < 0)
    text = QStringLiteral("0") + point + Zeros(-x - 1) + g;
  else if (k <= x + 1)
    text = g + Zeros(x + 1 - k);
  else
    text = g.left(x + 1) + point + g.mid(x + 1);
  return GapsBetweenDigits(text);
}

void L913SFigWholeNos() {
  platform::Random random;
  const int t = random.InRange(1, 10);
  const int number = t <= 2 ? random.InRange(10, 100000000) : random.InRange(10, 1000000);
  const QString text = platform::CStr(number);
  // A whole number counts all its digits, trailing zeros included.
  const int digits = int(text.size());
  int k = random.InRange(1, 5);
  if (digits <= k) k = digits - 1;
  WriteSum(text, k);
}

void L913SFigDecimal() {
  platform::Random random;
  const int t = random.InRange(1, 3);
  const int m = t == 1 ? random.InRange(1, 10000) : random.InRange(1, 10000000);
  const int p = m < 10000 ? random.InRange(5, 9) : random.InRange(7, 9);
  ExactDecimal x = ExactDecimal::Scaled(m, p);
  while (!(x < ExactDecimal(1, 0))) x = x.ShiftedBy(-1);
  const int k = FiguresBelow(random.InRange(1, 5), x.SignificantDigits());
  WriteSum(x.Text(), k);
}

void L913SFigMixedNos() {
  platform::Random random;
  const int t = random.InRange(1, 3);
  const int m = t == 1   ? random.InRange(1000, 10000)
                : t == 2 ? random.InRange(10000, 100000)
                         : random.InRange(100000, 10000000);
  const int p = m < 10000    ? random.InRange(1, 3)
                : m < 100000 ? random.InRange(1, 4)
                             : random.InRange(1, 6);
  ExactDecimal x = ExactDecimal::Scaled(m, p);
  while (!(ExactDecimal(1, 0) < x)) x = x.ShiftedBy(1);
  const int k = FiguresBelow(random.InRange(1, 5), x.SignificantDigits());
  // A whole value is still a mixed number: it is written with one zero decimal (12.0).
  WriteSum(x.IsWhole() ? x.Text() + Module1::DecPt + QStringLiteral("0") : x.Text(), k);
}

}  // namespace generators
