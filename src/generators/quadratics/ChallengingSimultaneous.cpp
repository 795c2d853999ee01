// Simultaneous equations whose solutions may have decimals, with coefficients chosen so that the
// equations stay neat. Every value is kept exactly as a scaled whole number: coefficients in
// tenths, solutions in hundredths, right-hand sides in thousandths; the model gets the Doubles.

#include "generators/Draws.h"
#include "generators/quadratics/Quadratics.h"
#include "generators/quadratics/Simultaneous.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

int Negated(int v, double chance) { return RndBelow(chance) ? -v : v; }

// A solution: its value in hundredths and what the drawn offset below its whole number makes
// of its last digits. The coefficients that suit a solution are chosen by that offset rather
// than by reading the digits of its text, which depend on the decimal separator.
struct Solution {
  int hundredths;
  bool whole;
  bool matched;  // x in tenths ending 2, 4, 6, 8 (fifths make it whole); y ending 25 or 75
};

Solution DrawX() {
  const int x0 = Negated(RndRound(14, 1), 0.5);
  const double r = platform::Rnd();
  // The offset in hundredths taken off x0 after its sign: 0.5, 0.8, 0.6, 0.4, 0.2 or none.
  const int offset = r < 0.02   ? 50
                     : r < 0.04 ? 80
                     : r < 0.06 ? 60
                     : r < 0.08 ? 40
                     : r < 0.1  ? 20
                                : 0;
  return {100 * x0 - offset, offset == 0, offset != 0 && offset != 50};
}

Solution DrawY() {
  const int y0 = Negated(RndRound(14, 1), 0.5);
  const double r = platform::Rnd();
  const int offset = r < 0.05 ? 50 : r < 0.08 ? 75 : r < 0.1 ? 25 : 0;
  return {100 * y0 - offset, offset == 0, offset == 25 || offset == 75};
}

int Fifths() { return 5 * RndRound(5, 1); }
int Quarters() { return 4 * RndRound(7, 1); }

// An equation a x + b y = c with a and b in tenths.
struct Equation {
  int a, b;
};

long long Thousandths(const Equation& e, const Solution& x, const Solution& y) {
  return (long long)e.a * x.hundredths + (long long)e.b * y.hundredths;
}

// Raising a coefficient never lands on 0, which would leave the equation without x or y.
void RaiseByOne(int& tenths) {
  tenths += 10;
  if (tenths == 0) tenths = 10;
}

// The common-factor pass: while a whole d from 2 to 12 divides both coefficients and the
// right-hand side, the equation is reduced by d when neither solution is whole, else the
// coefficient of the whole solution's neighbour is raised by 1 (x's when y has decimals, y's
// otherwise). A second equation is first kept from being parallel to the first, compared
// exactly in tenths, by raising the coefficient that keeps its product whole.
void CommonFactorPass(Equation& e, const Solution& x, const Solution& y,
                      const Equation* first = nullptr) {
  for (;;) {
    if (first && (long long)e.a * first->b == (long long)e.b * first->a) {
      RaiseByOne(x.whole ? e.a : e.b);
      continue;
    }
    const long long c = Thousandths(e, x, y);
    bool changed = false;
    for (int d = 2; d <= 12 && !changed; ++d) {
      if (e.a % (10 * d) != 0 || e.b % (10 * d) != 0 || c % (1000LL * d) != 0) continue;
      if (!x.whole && !y.whole) {
        e.a /= d;
        e.b /= d;
      } else if (!y.whole) {
        RaiseByOne(e.a);
      } else {
        RaiseByOne(e.b);
      }
      changed = true;
    }
    if (!changed) return;
  }
}

QString Text(const Equation& e, const Solution& x, const Solution& y) {
  return quadratics::EquationText(e.a / 10.0, e.b / 10.0, double(Thousandths(e, x, y)) / 1000);
}

}  // namespace

void L6ChallengingSums() {
  const int n = Module1::N;
  const Solution x = DrawX();
  const Solution y = DrawY();
  Module1::Ans1d[n] = x.hundredths / 100.0;
  Module1::Ans2d[n] = y.hundredths / 100.0;

  Equation first{};
  const int k = RndRound(9, 1);
  const double r = platform::Rnd();
  if (r < 0.1 && x.whole && y.whole) {
    // Now and then the first equation has coefficients in tenths.
    first.a = Negated(k, 0.2);
    const int m = RndRound(9, 1);
    first.b = RndBelow(0.2) ? Negated(m, 0.5) : 10 * m;
  } else {
    first.a = 10 * (x.matched ? Fifths() : Negated(k, 0.2));
    first.b = 10 * (y.matched ? Quarters() : Negated(RndRound(9, 1), 0.5));
  }
  CommonFactorPass(first, x, y);
  Module1::A1d[n] = first.a / 10.0;
  Module1::B1[n] = first.b / 10.0;
  Module1::Q[n] = Text(first, x, y);

  quadratics::DrawSecondEquations([&] {
    Equation second{};
    const bool onlyYWhole = !x.whole && y.whole;
    second.a = 10 * (x.matched ? Fifths() : Negated(RndRound(onlyYWhole ? 11 : 9, 1), 0.2));
    second.b = 10 * (y.matched ? Quarters() : Negated(RndRound(9, 1), onlyYWhole ? 0.5 : 0.2));
    CommonFactorPass(second, x, y, &first);
    Module1::A2d[n] = second.a / 10.0;
    Module1::B2[n] = second.b / 10.0;
    Module1::Q1[n] = Text(second, x, y);
  });
}

}  // namespace generators
