#include "generators/Duplicate.h"
#include "generators/Exponents.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "generators/integers/Integers.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// One attempt: the sub-generator for the type of sum and the level, chosen afresh each time
// (the level menu is read again too).
void CallSubGenerator(platform::Random& random) {
  const bool easy = Options().PopupMenu5 == 1;
  switch (Module1::Level) {
    case 1:
      if (!easy) return L1Case1Sums();
      switch (random.InRange(1, 3)) {
        case 1:
          return L1Case1EzSums1();
        case 2:
          return L1Case1EzSums2();
        default:
          return L1Case1EzSums();
      }
    case 2:
      return easy ? L1Case2EzSums() : L1Case2Sums();
    default:
      if (!easy) return random.InRange(1, 2) == 1 ? L1Case3EzSums() : L1Case3Sums();
      switch (random.InRange(1, 4)) {
        case 1:
          return L1Case1EzSums1();
        case 2:
          return L1Case1EzSums2();
        case 3:
          return L1Case2EzSums();
        default:
          return L1Case3EzSums();
      }
  }
}

}  // namespace

void GetSums1() {
  const int n = Module1::N;
  // The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it
  // is.
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 3)) return;
  // A question without powers leaves the exponent fields as they are, so they start empty: a
  // slot used before (the replace window's candidate) must not show an old exponent.
  Module1::QPow1[n].clear();
  Module1::QPow2[n].clear();
  platform::Random random;
  const bool made = DrawNewSum(
      [&] {
        CallSubGenerator(random);
        Module1::Ans1[n] = platform::CStr(Module1::A);
      },
      [] { return IsDuplicateSum(Module1::Q); },
      [n] {
        Module1::QPow1[n].clear();
        Module1::QPow2[n].clear();
        Module1::sdist1[n].clear();
        Module1::sdist2[n].clear();
      });
  if (!made) return;  // the caller clears the slot and tells the user
  MakeDisplayedQuestion(n);
  MeasureExponentOffsets(n);
}

}  // namespace generators
