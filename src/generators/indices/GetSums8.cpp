#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/indices/Indices.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

// One attempt: the case for the type of sum. "Miscellaneous" draws its case afresh for every
// attempt, so a repeat may be followed by a sum of another case.
void CallCaseGenerator(platform::Random& random) {
  switch (Module1::Level) {
    case 1:
      return L8Case1Sums();
    case 2:
      return L8Case2Sums();
    default:
      break;
  }
  const bool negatives = Module1::NveIndices == 1;
  const int r = random.InRange(1, 25);
  if (r == 1) return L8Case1Sums();
  if (r <= 3) return L8Case2Sums();
  if (r <= 11) {
    // Only with negative indices allowed is there a second draw between the two case-3 makers.
    if (negatives && random.InRange(1, 2) == 1) return L8Case3NegSums();
    return L8Case3Sums();
  }
  if (r <= 15) return L8Case4Sums();
  if (r <= 19) return L8Case5Sums();
  return negatives ? L8Case6NegSums() : L8Case6Sums();
}

}  // namespace

void GetSums8() {
  const int n = Module1::N;
  // The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it
  // is.
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 3)) return;
  platform::Random random;
  const bool made =
      DrawNewSum([&] { CallCaseGenerator(random); }, [] { return IsDuplicateSum(Module1::Q); });
  if (!made) return;  // the caller clears the slot and tells the user
  Module1::Q1[n] = Module1::Q[n];
}

}  // namespace generators
