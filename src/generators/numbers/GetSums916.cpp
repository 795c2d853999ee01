#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/numbers/Numbers.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

void GetSums916() {
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 4)) return;
  platform::Random random;
  // The instruction word is not emptied on a repeat: every member writes it again, and a sum
  // whose attempts run out must not lose it.
  DrawNewSum(
      [&] {
        switch (Module1::Level) {
          case 1:
            return L916ExpressAsRatio();
          case 2:
            return random.InRange(1, 2) == 1 ? L916DivideRatio1() : L916DivideRatio2();
          case 3:
            return L916IncreaseDecRatio();
          default:
            return L916Proportion();
        }
      },
      [] { return IsDuplicateSum(Module1::Q1); });
}

}  // namespace generators
