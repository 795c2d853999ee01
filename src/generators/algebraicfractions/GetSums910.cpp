#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

using SubGenerator = void (*)();

// The sub-generator for each value of the type's draw: InRange(1, 3), InRange(1, 5) and, for
// "Miscellaneous", InRange(1, 11), in which the sums with binomials come up more often.
constexpr SubGenerator kAddSubtract[] = {L910Level1Sums1, L910Level1Sums2, L910Level1Sums3};
constexpr SubGenerator kMultiplyDivide[] = {L910Level2Sums1, L910Level2Sums2, L910Level2Sums3,
                                            L910Level2Sums4, L910Level2Sums5};
constexpr SubGenerator kMiscellaneous[] = {L910Level1Sums1, L910Level1Sums2, L910Level1Sums3,
                                           L910Level1Sums3, L910Level2Sums1, L910Level2Sums2,
                                           L910Level2Sums3, L910Level2Sums3, L910Level2Sums4,
                                           L910Level2Sums5, L910Level2Sums5};

template <int Count>
void Pick(platform::Random& random, const SubGenerator (&table)[Count]) {
  table[random.InRange(1, Count) - 1]();
}

}  // namespace

void GetSums910() {
  const int n = Module1::N;
  // The topic's three type buttons set 1 ... 3; any other type makes no sum.
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 3)) return;
  // Only some answers write a whole part or a sign, so it must start empty: a slot used before
  // must not lend its old one to this sum.
  Module1::tq1[n].clear();
  platform::Random random;
  DrawNewSum(
      [&] {
        switch (Module1::Level) {
          case 1:
            return Pick(random, kAddSubtract);
          case 2:
            return Pick(random, kMultiplyDivide);
          default:
            return Pick(random, kMiscellaneous);
        }
      },
      [] { return IsDuplicateSum(Module1::Q1); }, [n] { Module1::tq1[n].clear(); });
}

}  // namespace generators
