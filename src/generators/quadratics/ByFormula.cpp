// Quadratic equations with real roots that are in general not whole, to be solved by the formula.

#include <cmath>

#include "generators/Draws.h"
#include "generators/quadratics/Quadratics.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

void L7Level4Sums() {
  const int n = Module1::N;
  for (;;) {
    int a = RndRound(99, 1);
    if (RndBelow(0.1)) a = -a;
    int b = RndRound(99, 1);
    if (RndBelow(0.4)) b = -b;
    int c = RndRound(99, 1);
    if (RndBelow(0.4)) c = -c;
    // One pass over these divisors, 9 among them, each tried once.
    for (int d : {19, 17, 13, 11, 9, 7, 5, 3, 2}) {
      if (a % d == 0 && b % d == 0 && c % d == 0) {
        a /= d;
        b /= d;
        c /= d;
      }
    }
    const double discriminant = double(b) * double(b) - double(4 * a * c);
    if (discriminant < 0) continue;  // no real roots: draw again
    Module1::Ai[n] = a;
    Module1::Bi[n] = b;
    Module1::Ci[n] = c;
    Module1::Ans1d[n] = (-b + std::sqrt(discriminant)) / double(2 * a);
    Module1::Ans2d[n] = (-b - std::sqrt(discriminant)) / double(2 * a);
    return;
  }
}

}  // namespace generators
