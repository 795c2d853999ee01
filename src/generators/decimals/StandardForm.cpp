/*
 * Turns exact decimals into a mantissa and a power of ten by shifting the point by the value's
 * magnitude, and stores results in slot Module1::N. Digits stay exact except in two roundings,
 * half up: Quotient's at its last digit and WriteAnswer's at five decimals.
 */
#include "generators/decimals/StandardForm.h"

#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators::standardform {

namespace {

// The result fits a long long up to n = 18; zero or less gives 1.
long long PowerOfTen(int n) {
  long long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

const ExactDecimal kTen(1, 1);

}  // namespace

ExactDecimal MantissaOf(const ExactDecimal& x) { return x.ShiftedBy(-x.Magnitude()); }

ExactDecimal DrawMantissa(platform::Random& random, int lo, int hi) {
  return MantissaOf(ExactDecimal(random.InRange(lo, hi), 0));
}

int DrawPower(platform::Random& random, int largest) {
  const int magnitude = random.InRange(1, largest);
  return random.InRange(1, 2) == 1 ? -magnitude : magnitude;
}

QString TermText(const ExactDecimal& mantissa) { return mantissa.Text() + QStringLiteral(" x 10"); }

QString PowerText(int power) { return power == 1 ? QString() : platform::CStr(power); }

void WriteAnswer(const ExactDecimal& value) {
  const int n = Module1::N;
  if (value.IsZero()) {  // no generator makes a zero; should one come, it is still exact text
    Module1::Ans1[n] = TermText(value);
    Module1::APow1[n] = PowerText(0);
    return;
  }
  int e = value.Magnitude();
  ExactDecimal m = value.ShiftedBy(-e);
  // Counts the decimals beyond five; zero or less leaves m exact.
  const int extra = -m.Exponent() - 5;
  if (extra > 0) {
    const long long unit = PowerOfTen(extra);
    long long kept = m.Units() / unit;
    if (2 * (m.Units() % unit) >= unit) ++kept;
    m = ExactDecimal(kept, -5);
    // 9.999996 keeps 999999, rounds up to 1000000 and so reads 10.
    if (!(m < kTen)) {
      m = m.ShiftedBy(-1);
      ++e;
    }
  }
  Module1::Ans1[n] = TermText(m);
  Module1::APow1[n] = PowerText(e);
}

ExactDecimal Quotient(const ExactDecimal& dividend, const ExactDecimal& divisor) {
  // Twelve more digits than the dividend has: the quotients here end long before that.
  constexpr int kExtra = 12;
  // Overflows once the dividend's units pass about 9.2 million, so dividends must stay short.
  const long long scaled = dividend.Units() * PowerOfTen(kExtra);
  long long q = scaled / divisor.Units();
  if (2 * (scaled % divisor.Units()) >= divisor.Units()) ++q;
  return ExactDecimal(q, dividend.Exponent() - kExtra - divisor.Exponent());
}

}  // namespace generators::standardform
