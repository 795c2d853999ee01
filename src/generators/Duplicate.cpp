/*
 * Searches the earlier slots for a repeat of the newest sum.
 */
#include "generators/Duplicate.h"

namespace generators {

bool IsDuplicateSum(const SameSum& same) {
  Module1::Flag = 0;
  const int n = Module1::N;
  // An N outside 1 to kSlots - 1 compares nothing and leaves Flag 0.
  if (n < 1 || n >= Module1::kSlots) return false;
  for (int i = 1; i < n; ++i) {
    if (same(i, n)) {
      Module1::Flag = 1;
      return true;
    }
  }
  return false;
}

}  // namespace generators
