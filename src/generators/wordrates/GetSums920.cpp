#include <array>
#include <span>

#include "generators/common/WordProblem.h"
#include "generators/wordrates/WordRates.h"
#include "model/Module1.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of each type of sum, in the order of the driver's draw (the draw v calls entry v).
constexpr std::array<Member, 22> kRate = {
    L920RateTyping,        L920RateTyping2,     L920RateBottleCaps,   L920RatePay,
    L920RateWalking,       L920RateCarSpeed,    L920RateTapFlow,      L920RateCostEggs,
    L920RateCostApples,    L920RateElectricity, L920RateCurrentSpeed, L920RateConvertSpeed,
    L920RateTempRise,      L920RateMassOfWire,  L920RatePipeCost,     L920RatePay2,
    L920RatePetrolConsump, L920RateArticles,    L920RateCycleSpeed,   L920RateJourneyTime,
    L920RateFertiliserWt,  L920RateLiquidWt,
};

constexpr std::array<Member, 19> kRatio = {
    L920RatioNumbers,
    L920RatioEnrolment,
    L920RatioIncome,
    L920RatioSquares,
    L920RatioTwoShares,
    L920RatioPriceIncrease,
    L920RatioThreeShares,
    L920RatioStringCut,
    L920RatioPetrolPriceIncrease,
    L920RatioExpenditureDecrease,
    L920RatioEnlargePicture,
    L920RatioBoysGirls,
    L920RatioThreeShares2,
    L920RatioTeaMix,
    L920RatioCoffeeMix,
    L920RatioNewspaperSales,
    L920RatioScaleMap1,
    L920RatioScaleMap2,
    L920RatioScaleMap3,
};

constexpr std::array<Member, 20> kProportion = {
    L920PptCost,          L920PptCostApples,   L920PptWeightBooks,    L920PptWorkHours,
    L920PptAreaDug,       L920PptPipesFill,    L920PptWorkersBuild,   l920PptAircraftTime,
    L920PptWorkersBuild2, L920PptLibraryBooks, L920PptWorkerAbsent,   L920PptCampFood,
    L920PptAreaPaved,     L920PptPetrolUsed,   L920PptOTPay,          L920PptCarpetCost,
    L920PptWagesCpd,      L920PptWorkDaysCpd,  L920PptWorkersPackCpd, L920PptWorkSchedule,
};

constexpr std::span<const Member> kTypes[] = {kRate, kRatio, kProportion};

}  // namespace

// The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it is.
void GetSums920() { DriveWordProblem(MembersOfType(kTypes, Module1::Level)); }

}  // namespace generators
