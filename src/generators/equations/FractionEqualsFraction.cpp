// Fraction = fraction: each side a numerator x + v or 2x + v over a whole number, both equal to
// the same whole number k at the seeded solution. The two fractions are drawn stacked; Q holds
// only the "=" between them.

#include <QString>
#include <algorithm>
#include <cstdlib>

#include "generators/Draws.h"
#include "generators/common/TimesWidth.h"
#include "generators/equations/EquationParts.h"
#include "generators/equations/Equations.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace generators {

using equations::kEnDash;
using platform::CStr;
using platform::Len;
using platform::ReplaceAll;

namespace {

struct Numerator {
  int constant;
  QString text;
};

// The numerator over d whose value at the solution s is k d: 2x + v when k d is odd, else x + v.
Numerator NumeratorOver(int d, int k, int s) {
  const double half = k * d / 2.0;
  const bool odd = half != platform::Round(half);
  const int v = odd ? k * d - 2 * s : k * d - s;
  const QString x = odd ? QStringLiteral("(2x") : QStringLiteral("(x");
  QString text;
  if (v < 0) {
    text = x + " " + CStr(v) + ")";
  } else if (v > 0) {
    text = x + " + " + CStr(v) + ")";
  } else {
    text = QStringLiteral(" x ");  // only in the x form: v of the 2x form is odd
  }
  return {v, ReplaceAll(text, " -", " " + kEnDash + " ")};
}

// The denominator's text with the blanks that centre it under the numerator text.
QString CentredDenominator(const QString& numerator, int v, int d) {
  const QString digits = CStr(d);
  const int p = platform::ToInt(platform::Round((Len(numerator) - Len(digits)) / 2.0));
  const QString centring(std::max(p, 0), ' ');
  QString shown;
  if (v == 0) {
    shown = Len(digits) == 1 ? " " + digits : digits;
  } else if (Len(digits) == 2 && std::abs(v) < 10) {
    shown = centring + digits;
  } else {
    shown = " " + centring + digits;
  }
  if (Len(numerator) == 9) shown = QString(d < 10 ? 2 : 1, ' ') + shown;
  return shown;
}

}  // namespace

void L5Fraction4Sums() {
  const int n = Module1::N;
  const int s = platform::ToInt(Module1::Ans1d[n]);
  Module1::w = 12;
  const int d1 = RndRound(10, 2);
  Module1::A2d[n] = d1;
  Module1::As2[n] = CStr(d1);
  const int k = RndRound(2, 1);
  Module1::B1[n] = k;
  const Numerator left = NumeratorOver(d1, k, s);
  Module1::A1d[n] = left.constant;
  Module1::As1[n] = left.text;
  int d2 = RndRound(10, 2);
  if (d2 == d1) ++d2;  // the sides never share a coefficient of x
  Module1::C2[n] = d2;
  Module1::Cs2[n] = CStr(d2);
  const Numerator right = NumeratorOver(d2, k, s);
  Module1::C1[n] = right.constant;
  Module1::Cs1[n] = right.text;

  Module1::Af1[n] = Module1::As1[n];
  Module1::Af2[n] = CentredDenominator(Module1::As1[n], left.constant, d1);
  Module1::Cf1[n] = Module1::Cs1[n];
  Module1::Cf2[n] = CentredDenominator(Module1::Cs1[n], right.constant, d2);
  // The key text's right numerator gets a second blank after its plus sign; the drawn one not.
  Module1::Cs1[n] = ReplaceAll(Module1::Cs1[n], " +", " + ");
  Module1::Q1[n] =
      Module1::As1[n] + "/" + Module1::As2[n] + "=" + Module1::Cs1[n] + "/" + Module1::Cs2[n];
  Module1::Q[n] = QStringLiteral("=");
  Module1::dist1[n] = TimesWidth(Module1::As1[n] + QString(3, ' '), 9, false);
  Module1::dist2[n] = TimesWidth(Module1::As1[n] + QString(8, ' '), 9, false);
  Module1::Fourth[n] = 1;
  Module1::dp1str[n] = Module1::As1[n] + QString(2, ' ');
  Module1::dp2str[n] = Module1::As1[n] + QString(7, ' ');
}

}  // namespace generators
