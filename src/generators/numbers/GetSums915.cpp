#include <array>

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "generators/numbers/Numbers.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

struct Twins {
  void (*average)();
  void (*easy)();
};

// Rows 1 ... 12 are the order-of-calculation forms; 13 ... 16, the four operations, come up in
// "Miscellaneous" only.
constexpr std::array<Twins, 17> kMembers = {{
    {nullptr, nullptr},
    {L915Order01, L915Order01Ez},
    {L915Order02, L915Order02Ez},
    {L915Order03, L915Order03Ez},
    {L915Order04, L915Order04Ez},
    {L915Order05, L915Order05Ez},
    {L915Order06, L915Order06Ez},
    {L915Order07, L915Order07Ez},
    {L915Order08, L915Order08Ez},
    {L915Order09, L915Order09Ez},
    {L915Order10, L915Order10Ez},
    {L915Order11, L915Order11Ez},
    {L915Order12, L915Order12Ez},
    {L915Add, L915AddEz},
    {L915Subtract, L915SubtractEz},
    {L915Multiply, L915MultiplyEz},
    {L915Divide, L915DivideEz},
}};

// The row the type of sum draws: types 1 and 2 pick between two operations.
int DrawRow(platform::Random& random) {
  switch (Module1::Level) {
    case 1:
      return random.InRange(1, 2) == 1 ? 13 : 14;
    case 2:
      return random.InRange(1, 2) == 1 ? 15 : 16;
    case 3:
      return random.InRange(1, 12);
    default:
      return random.InRange(1, 16);
  }
}

}  // namespace

void GetSums915() {
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 4)) return;
  platform::Random random;
  DrawNewSum(
      [&] {
        // The level menu is read again on every attempt.
        const Twins& twins = kMembers[DrawRow(random)];
        (Options().PopupMenu5 == 1 ? twins.easy : twins.average)();
      },
      [] { return IsDuplicateSum(Module1::Q1); });
}

}  // namespace generators
