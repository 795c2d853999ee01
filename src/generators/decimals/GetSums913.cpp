#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/decimals/Decimals.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

void GetSums913() {
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 4)) return;
  platform::Random random;
  // Every generator overwrites all three fields, so nothing is emptied between attempts.
  DrawNewSum(
      [&] {
        switch (Module1::Level) {
          case 1:
            return L913SFigWholeNos();
          case 2:
            return L913SFigDecimal();
          case 3:
            return L913SFigMixedNos();
          default:
            // "Miscellaneous": not in the order of the type buttons.
            switch (random.InRange(1, 3)) {
              case 1:
                return L913SFigWholeNos();
              case 2:
                return L913SFigMixedNos();
              default:
                return L913SFigDecimal();
            }
        }
      },
      [] { return IsDuplicateSum(Module1::Q, Module1::Q1); });
}

}  // namespace generators
