#include <array>

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/numbers/Numbers.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

constexpr std::array<void (*)(), 5> kExpress = {L917ExpressPercent1, L917ExpressPercent2,
                                                L917ExpressPercent3, L917ExpressPercent4,
                                                L917ExpressPercent5};

}  // namespace

void GetSums917() {
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 3)) return;
  platform::Random random;
  // The instruction word is not emptied on a repeat: every member writes it again, and a sum
  // whose attempts run out must not lose it.
  DrawNewSum(
      [&] {
        switch (Module1::Level) {
          case 1:
            return kExpress[random.InRange(1, 5) - 1]();
          case 2:
            return L917PercentOfValue();
          default:
            return L917IncrDecrPercent();
        }
      },
      [] { return IsDuplicateSum(Module1::Q1); });
}

}  // namespace generators
