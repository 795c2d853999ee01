/*
 * Draws and tests sums until one is new or the attempts run out, keeping the outcome in one shared
 * variable that the next driver call overwrites.
 */
#include "generators/Redraw.h"

#include "generators/Duplicate.h"

namespace generators {

namespace {
SumResult lastResult = SumResult::NotMade;
}

SumResult LastSumResult() { return lastResult; }

void SetSumResult(SumResult result) { lastResult = result; }

bool DrawNewSum(const std::function<void()>& attempt, const std::function<bool()>& repeats,
                const std::function<void()>& clearOnRepeat) {
  for (int attempts = 1;; ++attempts) {
    attempt();
    if (!repeats()) {
      SetSumResult(SumResult::Made);
      return true;
    }
    // Runs after the last failed attempt too; an empty function is skipped, since calling it would
    // throw.
    if (clearOnRepeat) clearOnRepeat();
    // Checked after the draw, so the 1000th repeat ends the loop without another attempt.
    if (attempts >= MaxSumAttempts) {
      SetSumResult(SumResult::NoMoreDifferent);
      return false;
    }
  }
}

bool MakesNoSum(bool typeMissing) {
  if (!typeMissing && Module1::N >= 1 && Module1::N < Module1::kSlots) return false;
  SetSumResult(SumResult::NotMade);
  return true;
}

}  // namespace generators
