#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/decimals/Decimals.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

void GetSums912() {
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 4)) return;
  platform::Random random;
  DrawNewSum(
      [&] {
        switch (Module1::Level) {
          case 1:
            // The choice between two and three numbers is drawn again on every attempt.
            return random.InRange(1, 2) == 1 ? DecimalAdd2Nos() : DecimalAdd3Nos();
          case 2:
            return DecimalSubtract();
          case 3:
            return DecimalMultiply();
          default:
            return DecimalDivide();
        }
      },
      [] { return IsDuplicateSum(Module1::Q1); });
}

}  // namespace generators
