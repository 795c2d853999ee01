#include <array>
#include <span>

#include "generators/Redraw.h"
#include "generators/common/WordProblem.h"
#include "generators/wordpercent/WordPercent.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of each type of sum, in the order of the driver's draw (the draw v calls entry v).
constexpr std::array<Member, 10> kProfitAndLoss = {
    L921Profit1, L921Loss1,   L921Profit2, L921Loss2,   L921Profit3,
    L921Profit4, L921Profit5, L921Profit6, L921Profit7, L921Loss3,
};
constexpr std::array<Member, 4> kCommission = {L921Commission1, L921Commission2, L921Commission3,
                                               L921Commission4};
constexpr std::array<Member, 4> kDiscount = {L921Discount1, L921Discount2, L921Discount3,
                                             L921Discount4};
constexpr std::array<Member, 2> kSimpleInterest = {L921SimpleInterest1, L921SimpleInterest2};
constexpr std::array<Member, 3> kHirePurchase = {L921HirePurchase1, L921HirePurchase2,
                                                 L921HirePurchase3};

// The members of a type of sum, 1 ... 5; empty for any other.
std::span<const Member> MembersOf(int level) {
  switch (level) {
    case 1:
      return kProfitAndLoss;
    case 2:
      return kCommission;
    case 3:
      return kDiscount;
    case 4:
      return kSimpleInterest;
    case 5:
      return kHirePurchase;
    default:
      return {};
  }
}

}  // namespace

void GetSums921() {
  const std::span<const Member> members = MembersOf(Module1::Level);
  const int n = Module1::N;
  // The type buttons only ever set 1 ... 5; anything else makes no sum and leaves the slot as it
  // is.
  if (members.empty() || n < 1 || n >= Module1::kSlots) {
    SetSumResult(SumResult::NotMade);
    return;
  }
  // One random-number object for the whole press: every attempt draws its member afresh from it,
  // so a repeat may be replaced by a problem of another member of the same type.
  platform::Random random;
  MakeWordProblem([&] { members[random.InRange(1, int(members.size())) - 1](); });
}

}  // namespace generators
