#include <array>
#include <span>

#include "generators/common/WordProblem.h"
#include "generators/wordpercent/WordPercent.h"
#include "model/Module1.h"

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

constexpr std::span<const Member> kTypes[] = {kProfitAndLoss, kCommission, kDiscount,
                                              kSimpleInterest, kHirePurchase};

}  // namespace

// The type buttons only ever set 1 ... 5; anything else makes no sum and leaves the slot as it is.
void GetSums921() { DriveWordProblem(MembersOfType(kTypes, Module1::Level)); }

}  // namespace generators
