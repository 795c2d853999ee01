#pragma once
// The repeat test every topic runs on a sum it has just made at slot Module1::N.

#include <array>
#include <functional>
#include <type_traits>

#include "model/Module1.h"

namespace generators {

// The most attempts any generator makes for one sum, the first included. Some types of sum have
// fewer distinct questions than a worksheet holds, so the bound is reachable.
inline constexpr int MaxSumAttempts = 1000;

// True when two slots hold the same sum: called as same(earlier, Module1::N).
using SameSum = std::function<bool(int earlier, int current)>;

// Sets Module1::Flag to 0, then compares slot N with slots 1, 2, ..., N-1 in this order; at the
// first earlier slot that holds the same sum it sets Flag to 1 and returns true. The undo slot (0)
// and the slots above N are never compared. Topics whose sums repeat in a looser sense pass their
// own comparison.
bool IsDuplicateSum(const SameSum& same);

template <class T>
inline constexpr bool kIsPerSumArray = false;
template <class T>
inline constexpr bool kIsPerSumArray<std::array<T, Module1::kSlots>> = true;

// The usual form: the key is one or more per-sum arrays, and an earlier sum repeats when it
// equals slot N in every one of them. Texts compare exactly, letter case included.
template <class... Arrays>
requires(sizeof...(Arrays) > 0 &&
         (kIsPerSumArray<Arrays> && ...)) bool IsDuplicateSum(const Arrays&... key) {
  return IsDuplicateSum(
      SameSum([&](int earlier, int current) { return ((key[earlier] == key[current]) && ...); }));
}

}  // namespace generators
