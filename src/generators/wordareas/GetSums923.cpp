#include <array>

#include "generators/Redraw.h"
#include "generators/common/WordProblem.h"
#include "generators/wordareas/WordAreas.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of each type of sum, in the order of the driver's draw (the draw v calls entry v).
constexpr std::array<Member, 5> kSquaresAndRectangles = {
    L923AreaSquares1, L923AreaSquares2, L923AreaRect1, L923AreaRect2, L923AreaRect3,
};

constexpr std::array<Member, 3> kTriangles = {
    L923AreaTriangles1,
    L923AreaTriangles2,
    L923AreaTriangles3,
};

constexpr std::array<Member, 4> kParallelogramsTrapeziums = {
    L923AreaParm1,
    L923AreaParm2,
    L923AreaTrap1,
    L923AreaTrap2,
};

constexpr std::array<Member, 5> kCircles = {
    L923AreaCircle1, L923AreaCircle2, L923AreaCircle3, L923AreaCircle4, L923AreaCircle5,
};

constexpr std::array<Member, 10> kMisc = {
    L923AreaMisc1, L923AreaMisc2, L923AreaMisc3, L923AreaMisc4, L923AreaMisc5,
    L923AreaMisc6, L923AreaMisc7, L923AreaMisc8, L923AreaMisc9, L923AreaMisc10,
};

template <std::size_t Count>
void CallOne(platform::Random& random, const std::array<Member, Count>& members) {
  members[random.InRange(1, int(Count)) - 1]();
}

}  // namespace

void GetSums923() {
  const int level = Module1::Level;
  const int n = Module1::N;
  // The type buttons only ever set 1 ... 5; anything else makes no sum and leaves the slot as it
  // is.
  if (level < 1 || level > 5 || n < 1 || n >= Module1::kSlots) {
    SetSumResult(SumResult::NotMade);
    return;
  }
  // One random-number object for the whole press: every attempt draws its member afresh from it.
  platform::Random random;
  MakeWordProblem([&] {
    switch (level) {
      case 1:
        return CallOne(random, kSquaresAndRectangles);
      case 2:
        return CallOne(random, kTriangles);
      case 3:
        return CallOne(random, kParallelogramsTrapeziums);
      case 4:
        return CallOne(random, kCircles);
      default:
        return CallOne(random, kMisc);
    }
  });
}

}  // namespace generators
