#include "generators/common/OneDecPlace.h"

#include <cmath>

#include "generators/common/NumberTexts.h"
#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators {

namespace {

// A hundredths digit of 5 is pushed to 9, so that the one-decimal format cannot meet a tie and
// rounds away from zero whatever its own rule for ties.
bool EndsInFive(double hundredths) {
  const double q = (hundredths + 5) / 10;
  return q == platform::Round(q);
}

}  // namespace

QString OneDecPlace(double value) {
  const double x = value * 100;
  double y = 0;
  if (x > 0) {
    y = std::floor(x);
    if (EndsInFive(y)) y += 4;
  } else {
    y = std::ceil(x);
    if (EndsInFive(y)) y -= 4;
  }
  QString text = TrimTrailingDecPt(platform::Format(y / 100, QStringLiteral("-#.#")));
  // "-#.#" leaves out a whole part of zero (".4", or nothing at all for 0).
  const bool negative = text.startsWith(QLatin1Char('-'));
  if (negative) text.remove(0, 1);
  if (text.isEmpty() || text.startsWith(Module1::DecPt)) text.prepend(QLatin1Char('0'));
  return negative && text != QStringLiteral("0") ? QStringLiteral("-") + text : text;
}

}  // namespace generators
