#pragma once
// The terms of a ratio as the ratio and proportion members draw them: a fixed first term and a
// second drawn from a range, then changed so that the pair has the wanted factors.

#include "generators/numbers/Draw.h"

namespace generators::numbers {

enum class Change {
  None,
  EvenUp,      // an even b becomes b + 1
  ThreeUp,     // a multiple of 3 becomes b + 1
  EightTwelve  // 8 becomes 7, 10 becomes 11, 12 becomes 13
};

struct TermRow {
  int a;
  Range b;
  Change change;
  // One draw of b over its range, then the change.
  int DrawB(platform::Random& random) const;
};

}  // namespace generators::numbers
