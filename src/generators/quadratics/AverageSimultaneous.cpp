// Simultaneous equations with whole solutions from -10 to 10 and small whole coefficients.

#include "generators/Draws.h"
#include "generators/quadratics/Quadratics.h"
#include "generators/quadratics/Simultaneous.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

int Negated(int v, double chance) { return RndBelow(chance) ? -v : v; }

bool ShareFactor(int a, int b) {
  for (int k = 2; k <= 8; ++k)
    if (a % k == 0 && b % k == 0) return true;
  return false;
}

}  // namespace

void L6AverageSums() {
  const int n = Module1::N;
  const int x = Negated(RndRound(9, 1), 0.5);
  const int y = Negated(RndRound(9, 1), 0.5);
  const int a1 = Negated(RndRound(7, 1), 0.2);
  int b1 = Negated(RndRound(7, 1), 0.5);
  // b1 is raised until the two coefficients share no factor; it never passes 0, since only a
  // b1 divisible by 2 or more is raised.
  while (ShareFactor(a1, b1)) ++b1;
  Module1::Ans1d[n] = x;
  Module1::Ans2d[n] = y;
  Module1::A1d[n] = a1;
  Module1::B1[n] = b1;
  Module1::Q[n] = quadratics::EquationText(a1, b1, a1 * x + b1 * y);

  quadratics::DrawSecondEquations([&] {
    const double r = platform::Rnd();
    int a2 = 0, b2 = 0;
    if (r < 0.3) {
      a2 = 1;
      b2 = RndRound(7, 1);
    } else if (r > 0.3 && r < 0.5) {
      a2 = -a1;
      b2 = RndRound(7, 1);
    } else if (r > 0.5 && r < 0.8) {
      a2 = RndRound(7, 1);
      b2 = 1;
    } else if (r > 0.8) {
      a2 = RndRound(7, 1);
      b2 = -b1;
    } else {
      a2 = RndRound(7, 1);
      b2 = RndRound(7, 1);
    }
    // b2 is raised while the equations are proportional or the coefficients share a factor. A
    // proportional pair with b2 = -1 would reach 0 and leave the equation without y, so the
    // nudge steps over 0.
    while (a2 * b1 == b2 * a1 || ShareFactor(a2, b2)) {
      ++b2;
      if (b2 == 0) b2 = 1;
    }
    Module1::A2d[n] = a2;
    Module1::B2[n] = b2;
    Module1::Q1[n] = quadratics::EquationText(a2, b2, a2 * x + b2 * y);
  });
}

}  // namespace generators
