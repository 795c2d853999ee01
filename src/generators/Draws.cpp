/*
 * Turns random draws into whole numbers and chances, and formats operands.
 */
#include "generators/Draws.h"

#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

int RndRound(double k, double l) {
  // With k = 6 and l = 1, a draw of 0.5 gives Round(4) = 4.
  return platform::ToInt(platform::Round(platform::Rnd() * k + l));
}

bool RndBelow(double chance) { return platform::Rnd() < chance; }

QString Bracketed(int value) {
  const QString text = platform::CStr(value);
  return value < 0 ? "(" + text + ")" : text;
}

}  // namespace generators
