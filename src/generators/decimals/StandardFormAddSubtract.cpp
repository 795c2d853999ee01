// Topic 14, type 3: two numbers in standard form added or subtracted, at two levels. The Easy
// twin differs from the Average one in a few draws only, so both are one routine with a flag.

#include "generators/decimals/Decimals.h"
#include "generators/decimals/StandardForm.h"
#include "model/Module1.h"

namespace generators {

namespace {

using namespace standardform;

const ExactDecimal kOne(1, 0);
const ExactDecimal kTen(1, 1);

struct Term {
  ExactDecimal mantissa;
  int power = 0;
  ExactDecimal Value() const { return mantissa.ShiftedBy(power); }
};

void Write(const Term& first, const QString& op, const Term& second) {
  const int n = Module1::N;
  Module1::Q[n] = TermText(first.mantissa);
  Module1::QPow1[n] = PowerText(first.power);
  Module1::Q1[n] = op + TermText(second.mantissa);
  Module1::QPow2[n] = PowerText(second.power);
  Module1::sd1[n] = kAnsInStdForm;
  WriteAnswer(op == QStringLiteral(" + ") ? first.Value() + second.Value()
                                          : first.Value() - second.Value());
}

void Addition(platform::Random& random, bool easy) {
  // Easy: after a 2 ... 4 the total stays below 10 (exactly 10 is drawn again).
  const bool belowTen = easy && random.InRange(1, 4) != 1;
  ExactDecimal a, b;
  do {
    a = DrawMantissa(random, 10, 3333);
    b = DrawMantissa(random, 10, 999);
  } while (belowTen && !(a + b < kTen));
  const int p = DrawPower(random, 9);
  int q = p;
  if (!easy && random.InRange(1, 5) == 1) {
    // A second power within 2 of the first; it may equal it.
    do q = DrawPower(random, 9);
    while (q - p > 2 || p - q > 2);
  }
  Write({a, p}, QStringLiteral(" + "), {b, q});
}

void Subtraction(platform::Random& random, bool easy) {
  ExactDecimal a, b;
  for (;;) {
    a = DrawMantissa(random, 10, 999);
    b = DrawMantissa(random, 10, 999);
    // Average: equal mantissas are drawn again (not only equal integers such as 20 and 200),
    // since with equal powers their difference 0 has no standard form. Easy: the larger exceeds
    // the smaller by more than 1.
    const ExactDecimal larger = b < a ? a : b, smaller = b < a ? b : a;
    if (easy ? kOne < larger - smaller : !(a == b)) break;
  }
  const ExactDecimal larger = b < a ? a : b, smaller = b < a ? b : a;
  if (easy || random.InRange(1, 5) != 1) {
    const int r = DrawPower(random, 9);
    Write({larger, r}, QStringLiteral(" \u2013 "), {smaller, r});
    return;
  }
  // The powers differ: the first term drawn comes first and its power is the higher one, by 1
  // when it is the larger mantissa and by 1 or 2 when it is the smaller.
  const int r = DrawPower(random, 9);
  const bool raiseFirst = random.InRange(1, 2) == 1;
  const int step = b < a || a == b ? 1 : random.InRange(1, 2);
  if (raiseFirst)
    Write({a, r + step}, QStringLiteral(" \u2013 "), {b, r});
  else
    Write({a, r}, QStringLiteral(" \u2013 "), {b, r - step});
}

void AddSubtract(bool easy) {
  platform::Random random;
  if (random.InRange(1, 2) == 1)
    Addition(random, easy);
  else
    Subtraction(random, easy);
}

}  // namespace

void L914SFormAddSubtr() { AddSubtract(false); }
void L914SFormAddSubtrEz() { AddSubtract(true); }

}  // namespace generators
