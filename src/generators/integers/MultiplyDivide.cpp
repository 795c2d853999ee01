/*
 * Builds products and quotients of signed whole numbers, storing each text with its value through
 * Write. Products multiply drawn factors directly; quotients start from a drawn result and
 * divisor, whose product becomes the dividend. The average routine may extend either kind by a
 * further step.
 */
#include <cstdlib>

#include "generators/Draws.h"
#include "generators/integers/Integers.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

const QString kTimes = QStringLiteral(" x ");
const QString kDivide = QStringLiteral(" \u00F7 ");

void Write(const QString& q, int value) {
  Module1::Q[Module1::N] = q;
  Module1::A = value;
}

// Two factors whose signs are never both positive.
void DrawFactors(int& a, double aRange, int& b) {
  a = RndRound(aRange, 1);
  if (RndBelow(0.5)) a = -a;
  b = RndRound(10, 3);
  if (RndBelow(0.5)) b = -b;
  if (a > 0 && b > 0) b = -b;
}

}  // namespace

void L1Case2EzSums() {
  int a = 0, b = 0;
  DrawFactors(a, 20, b);
  if (RndBelow(0.5)) {
    Write(platform::CStr(a) + kTimes + Bracketed(b), a * b);
    return;
  }
  // A quotient is built backwards from its result, so it is always exact.
  int q0 = RndRound(15, 3);
  if (RndBelow(0.5)) q0 = -q0;
  b = RndRound(7, 5);
  if (platform::Rnd() > 0.5) b = -b;
  const int d = q0 * b;
  // Flipping the divisor after d is fixed changes the result's sign, so the value is d / b and not
  // q0: 4 and 6 give 24 ÷ (-6) = -4.
  if (b > 0 && d > 0) b = -b;
  Write(platform::CStr(d) + kDivide + Bracketed(b), d / b);
}

void L1Case2Sums() {
  int a = 0, b = 0;
  DrawFactors(a, 30, b);
  int c = RndRound(10, 2);
  if (platform::Rnd() > 0.5) c = -c;
  const double r = platform::Rnd();
  if (r < 0.4) {
    Write(platform::CStr(a) + kTimes + Bracketed(b), a * b);
    return;
  }
  if (r < 0.6) {
    Write(platform::CStr(a) + kTimes + Bracketed(b) + kTimes + Bracketed(c), a * b * c);
    return;
  }
  int q0 = RndRound(30, 3);
  if (RndBelow(0.5)) q0 = -q0;
  const double s = platform::Rnd();  // kept: it also gives the multiplier its sign
  b = RndRound(10, 2);
  if (s > 0.5) b = -b;
  const int dividend = q0 * b;
  if (b > 0 && dividend > 0) b = -b;
  const int q = dividend / b;
  const QString quotient = platform::CStr(dividend) + kDivide + Bracketed(b);
  // A result below 10 in size is multiplied further; a larger one is divided again only where that
  // is exact: 14 by 2, 15 by 3, while 11 stays a single division.
  if (std::abs(q) < 10) {
    int d = RndRound(5, 2);
    if (s > 0.5) d = -d;
    Write(quotient + kTimes + Bracketed(d), q * d);
  } else if (q % 2 == 0) {
    Write(quotient + kDivide + "2", q / 2);
  } else if (q % 3 == 0) {
    Write(quotient + kDivide + "3", q / 3);
  } else {
    Write(quotient, q);
  }
}

}  // namespace generators
