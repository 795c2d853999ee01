#include "generators/common/TwoDecimalPlaces.h"

#include <cmath>

#include "platform/Numbers.h"

namespace generators {

namespace {

// True when the third decimal of the cut value is 5: (F + 5) / 10 is then a whole number.
bool EndsInFive(double f) {
  const double q = (f + 5) / 10;
  return platform::Round(q) == q;
}

}  // namespace

QString TwoDecimalPlaces(double value) {
  const double t = value * 1000;
  double f = 0;
  // A third decimal 5 becomes 9, so that the formatter, which rounds to the nearest two-decimal
  // value, always rounds it away from zero.
  if (t > 0) {
    f = std::floor(t);
    if (EndsInFive(f)) f += 4;
  } else {
    f = std::ceil(t);
    if (EndsInFive(f)) f -= 4;
  }
  return platform::Format(f / 1000, "-#.00");
}

}  // namespace generators
