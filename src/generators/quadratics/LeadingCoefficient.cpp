// The leading coefficient a = p * r of the equations built from two factors (p x + m)(r x + n).

#include "generators/quadratics/Quadratics.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

void Write(int p, int r) {
  Module1::Ai[Module1::N] = p * r;
  Module1::Aa1 = p;
  Module1::Ab1 = r;
}

// a = 4 or 6 is split as 2 * 2 or 2 * 3 half the time, else as 1 * a.
void Split(int a) {
  if (platform::Rnd() < 0.5)
    Write(2, a / 2);
  else
    Write(1, a);
}

}  // namespace

void L7Level2Sums() {
  const double t = platform::Rnd();
  if (t < 0.5)
    Write(1, 1);
  else if (t <= 0.7)
    Write(1, 3);
  else
    Write(1, 2);
}

void L7Level3Sums() {
  const double t = platform::Rnd();
  if (t < 0.2)
    Write(1, 5);
  else if (t < 0.5)
    Write(1, 3);
  else if (t < 0.7)
    Split(4);
  else if (t < 0.9)
    Split(6);
  else
    Write(1, 7);
}

}  // namespace generators
