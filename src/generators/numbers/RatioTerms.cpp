/*
 * Draws a ratio's second term and shifts it off unwanted factors, which can take it one past the
 * range: 12 becomes 13.
 */
#include "generators/numbers/RatioTerms.h"

namespace generators::numbers {

int TermRow::DrawB(platform::Random& random) const {
  const int v = b.Draw(random);
  switch (change) {
    case Change::EvenUp:
      return v % 2 == 0 ? v + 1 : v;
    case Change::ThreeUp:
      return v % 3 == 0 ? v + 1 : v;
    case Change::EightTwelve:
      return v == 8 ? 7 : v == 10 ? 11 : v == 12 ? 13 : v;
    case Change::None:
      break;
  }
  return v;
}

}  // namespace generators::numbers
