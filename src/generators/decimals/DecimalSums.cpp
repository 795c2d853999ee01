// Topic 12's five sub-generators: two or three decimals added, and two subtracted, multiplied or
// divided. Each operand is a whole number from its range divided by 10, 100 or 1000.

#include <initializer_list>
#include <utility>

#include "generators/decimals/Decimals.h"
#include "generators/decimals/ExactDecimal.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

const QString kPlus = QStringLiteral(" + ");
const QString kMinus = QStringLiteral(" \u2013 ");
const QString kTimes = QStringLiteral(" x ");
const QString kDivide = QStringLiteral(" \u00F7 ");

ExactDecimal Dec(long long units, int exponent) { return ExactDecimal(units, exponent); }

// n from lo ... hi, then the scale 1 ... 3 (n / 10, n / 100, n / 1000).
ExactDecimal DrawDecimal(platform::Random& random, int lo, int hi) {
  const int n = random.InRange(lo, hi);
  return ExactDecimal::Scaled(n, random.InRange(1, 3));
}

// Both draws again, as a pair, while the value is whole.
ExactDecimal DrawNotWhole(platform::Random& random, int lo, int hi) {
  for (;;) {
    const ExactDecimal x = DrawDecimal(random, lo, hi);
    if (!x.IsWhole()) return x;
  }
}

// The replacements of a value that would make a trivial sum.
ExactDecimal Replaced(const ExactDecimal& x,
                      std::initializer_list<std::pair<ExactDecimal, ExactDecimal>> table) {
  for (const auto& [from, to] : table)
    if (x == from) return to;
  return x;
}

void Write(const QString& question, const ExactDecimal& answer) {
  Module1::Q1[Module1::N] = question;
  Module1::Ans1[Module1::N] = answer.Text();
}

// a and b of an addition: a below 1 never meets a whole b.
std::pair<ExactDecimal, ExactDecimal> DrawAddends(platform::Random& random) {
  const ExactDecimal a = DrawNotWhole(random, 11, 9999);
  ExactDecimal b = DrawDecimal(random, 11, 5555);
  if (a < Dec(1, 0) && b.IsWhole()) b = b + Dec(25, -2);
  return {a, b};
}

}  // namespace

void DecimalAdd2Nos() {
  platform::Random random;
  const auto [a, b] = DrawAddends(random);
  Write(a.Text() + kPlus + b.Text(), a + b);
}

void DecimalAdd3Nos() {
  platform::Random random;
  const auto [a, b] = DrawAddends(random);
  const ExactDecimal c = DrawNotWhole(random, 11, 999);
  Write(a.Text() + kPlus + b.Text() + kPlus + c.Text(), a + b + c);
}

void DecimalSubtract() {
  platform::Random random;
  const ExactDecimal a = DrawNotWhole(random, 11, 9999);
  const ExactDecimal b = Replaced(DrawDecimal(random, 11, 5555),
                                  {{Dec(1, 0), Dec(15, -1)}, {Dec(1, 1), Dec(105, -1)}});
  // The larger number first, so the difference is never negative.
  if (b < a)
    Write(a.Text() + kMinus + b.Text(), a - b);
  else
    Write(b.Text() + kMinus + a.Text(), b - a);
}

void DecimalMultiply() {
  platform::Random random;
  const ExactDecimal a = Replaced(DrawNotWhole(random, 11, 9999), {{Dec(1, -1), Dec(8, -1)}});
  const ExactDecimal b =
      Replaced(DrawDecimal(random, 2, 99),
               {{Dec(1, -1), Dec(9, -1)}, {Dec(1, -2), Dec(2, -2)}, {Dec(1, 0), Dec(6, 0)}});
  const bool aFirst = random.InRange(1, 2) == 1;
  Write(aFirst ? a.Text() + kTimes + b.Text() : b.Text() + kTimes + a.Text(), a * b);
}

void DecimalDivide() {
  platform::Random random;
  // Built backwards so that it comes out exact: the dividend is quotient x divisor.
  const ExactDecimal q = Replaced(DrawNotWhole(random, 2, 1456), {{Dec(1, -1), Dec(8, -1)}});
  const ExactDecimal d =
      Replaced(DrawDecimal(random, 2, 25),
               {{Dec(1, -1), Dec(9, -1)}, {Dec(1, -2), Dec(2, -2)}, {Dec(1, 0), Dec(4, 0)}});
  Write((q * d).Text() + kDivide + d.Text(), q);
}

}  // namespace generators
