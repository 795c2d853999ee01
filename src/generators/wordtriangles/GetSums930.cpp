#include <array>

#include "generators/Redraw.h"
#include "generators/common/WordProblem.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of each type of sum, in the order of the driver's draw (the draw v calls entry v).
constexpr std::array<Member, 2> kEasy = {L930Easy1, L930Easy2};
constexpr std::array<Member, 8> kAverage = {L930Average1, L930Average2, L930Average3, L930Average4,
                                            L930Average5, L930Average6, L930Average7, L930Average8};
constexpr std::array<Member, 5> kChallenging = {L930Challenge1, L930Challenge2, L930Challenge3,
                                                L930Challenge4, L930Challenge5};

template <std::size_t Count>
void CallOne(platform::Random& random, const std::array<Member, Count>& members) {
  members[std::size_t(random.InRange(1, int(Count)) - 1)]();
}

}  // namespace

void GetSums930() {
  const int level = Module1::Level;
  const int n = Module1::N;
  // The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it
  // is.
  if (level < 1 || level > 3 || n < 1 || n >= Module1::kSlots) {
    SetSumResult(SumResult::NotMade);
    return;
  }
  // One random-number object for the whole call: every attempt draws its member afresh from it.
  platform::Random random;
  MakeWordProblem([&] {
    switch (level) {
      case 1:
        return CallOne(random, kEasy);
      case 2:
        return CallOne(random, kAverage);
      default:
        return CallOne(random, kChallenging);
    }
  });
}

}  // namespace generators
