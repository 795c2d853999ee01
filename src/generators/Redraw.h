#pragma once
// The redraw loop every topic driver runs, and the result the caller of a driver reads.

#include <functional>

namespace generators {

enum class SumResult {
  Made,             // slot N holds a new sum
  NoMoreDifferent,  // MaxSumAttempts attempts all repeated earlier sums; slot N is not a sum
  NotMade,          // nothing was drawn (no generator for the topic, or a type it lacks)
};

// The status line text for SumResult::NoMoreDifferent.
inline constexpr const char* kNoMoreDifferentSums =
    "No more different sums of this type can be made.";

// The result of the last driver call. Drivers report it through DrawNewSum (or set NotMade when
// asked for a type they do not have), so a caller can stop a press instead of adding a repeat.
SumResult LastSumResult();
void SetSumResult(SumResult result);

// True, after recording NotMade, when a driver is asked for a type (or menu row) it does not have
// or slot Module1::N cannot take a sum: the driver then makes nothing and the slot stays as it is.
bool MakesNoSum(bool typeMissing);

// Makes attempts until one gives a sum that repeats no earlier sum, at most MaxSumAttempts.
// attempt() draws one sum at slot Module1::N (choosing the sub-generator afresh); repeats() is the
// topic's duplicate test; clearOnRepeat() empties the layout fields the topic lists before the
// next attempt. Returns true and records Made for a new sum; returns false and records
// NoMoreDifferent when the last attempt still repeated.
bool DrawNewSum(const std::function<void()>& attempt, const std::function<bool()>& repeats,
                const std::function<void()>& clearOnRepeat = {});

}  // namespace generators
