/*
 * Draws a polygon question for the chosen level, with a fresh random pick between two members on
 * levels 1 and 3 at each attempt, and tests Q1 for repeats.
 */
#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/numbers/Numbers.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

void GetSums918() {
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 3)) return;
  platform::Random random;
  DrawNewSum(
      [&] {
        switch (Module1::Level) {
          case 1:
            return random.InRange(1, 2) == 1 ? L918FindIntAngle() : L918FindIntAngleSum();
          case 2:
            return L918FindExtAngle();
          // The range check above leaves this branch to level 3.
          default:
            return random.InRange(1, 2) == 1 ? L918FindNoOfSides() : L918FindNoOfSides2();
        }
      },
      [] { return IsDuplicateSum(Module1::Q1); });
}

}  // namespace generators
