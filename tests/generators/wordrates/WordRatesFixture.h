#pragma once
// The fixture of topic 20's tests: a cleared worksheet with the currency symbol "$" and the point
// and comma as separators; the table of every member with the driver's draw that calls it; and
// scripted draws written as the members make them.

#include <array>
#include <vector>

#include "generators/support/WordProblemTest.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Numbers.h"

namespace wordrates_test {

struct Member {
  const char* name;  // without the L920 prefix
  void (*make)();
  int level;  // the type of sum
  int draw;   // the driver's draw that calls it
};

inline const std::vector<Member>& Members() {
  using namespace generators;
  static const std::vector<Member> members = {
      {"RateTyping", L920RateTyping, 1, 1},
      {"RateTyping2", L920RateTyping2, 1, 2},
      {"RateBottleCaps", L920RateBottleCaps, 1, 3},
      {"RatePay", L920RatePay, 1, 4},
      {"RateWalking", L920RateWalking, 1, 5},
      {"RateCarSpeed", L920RateCarSpeed, 1, 6},
      {"RateTapFlow", L920RateTapFlow, 1, 7},
      {"RateCostEggs", L920RateCostEggs, 1, 8},
      {"RateCostApples", L920RateCostApples, 1, 9},
      {"RateElectricity", L920RateElectricity, 1, 10},
      {"RateCurrentSpeed", L920RateCurrentSpeed, 1, 11},
      {"RateConvertSpeed", L920RateConvertSpeed, 1, 12},
      {"RateTempRise", L920RateTempRise, 1, 13},
      {"RateMassOfWire", L920RateMassOfWire, 1, 14},
      {"RatePipeCost", L920RatePipeCost, 1, 15},
      {"RatePay2", L920RatePay2, 1, 16},
      {"RatePetrolConsump", L920RatePetrolConsump, 1, 17},
      {"RateArticles", L920RateArticles, 1, 18},
      {"RateCycleSpeed", L920RateCycleSpeed, 1, 19},
      {"RateJourneyTime", L920RateJourneyTime, 1, 20},
      {"RateFertiliserWt", L920RateFertiliserWt, 1, 21},
      {"RateLiquidWt", L920RateLiquidWt, 1, 22},
      {"RatioNumbers", L920RatioNumbers, 2, 1},
      {"RatioEnrolment", L920RatioEnrolment, 2, 2},
      {"RatioIncome", L920RatioIncome, 2, 3},
      {"RatioSquares", L920RatioSquares, 2, 4},
      {"RatioTwoShares", L920RatioTwoShares, 2, 5},
      {"RatioPriceIncrease", L920RatioPriceIncrease, 2, 6},
      {"RatioThreeShares", L920RatioThreeShares, 2, 7},
      {"RatioStringCut", L920RatioStringCut, 2, 8},
      {"RatioPetrolPriceIncrease", L920RatioPetrolPriceIncrease, 2, 9},
      {"RatioExpenditureDecrease", L920RatioExpenditureDecrease, 2, 10},
      {"RatioEnlargePicture", L920RatioEnlargePicture, 2, 11},
      {"RatioBoysGirls", L920RatioBoysGirls, 2, 12},
      {"RatioThreeShares2", L920RatioThreeShares2, 2, 13},
      {"RatioTeaMix", L920RatioTeaMix, 2, 14},
      {"RatioCoffeeMix", L920RatioCoffeeMix, 2, 15},
      {"RatioNewspaperSales", L920RatioNewspaperSales, 2, 16},
      {"RatioScaleMap1", L920RatioScaleMap1, 2, 17},
      {"RatioScaleMap2", L920RatioScaleMap2, 2, 18},
      {"RatioScaleMap3", L920RatioScaleMap3, 2, 19},
      {"PptCost", L920PptCost, 3, 1},
      {"PptCostApples", L920PptCostApples, 3, 2},
      {"PptWeightBooks", L920PptWeightBooks, 3, 3},
      {"PptWorkHours", L920PptWorkHours, 3, 4},
      {"PptAreaDug", L920PptAreaDug, 3, 5},
      {"PptPipesFill", L920PptPipesFill, 3, 6},
      {"PptWorkersBuild", L920PptWorkersBuild, 3, 7},
      {"PptAircraftTime", l920PptAircraftTime, 3, 8},
      {"PptWorkersBuild2", L920PptWorkersBuild2, 3, 9},
      {"PptLibraryBooks", L920PptLibraryBooks, 3, 10},
      {"PptWorkerAbsent", L920PptWorkerAbsent, 3, 11},
      {"PptCampFood", L920PptCampFood, 3, 12},
      {"PptAreaPaved", L920PptAreaPaved, 3, 13},
      {"PptPetrolUsed", L920PptPetrolUsed, 3, 14},
      {"PptOTPay", L920PptOTPay, 3, 15},
      {"PptCarpetCost", L920PptCarpetCost, 3, 16},
      {"PptWagesCpd", L920PptWagesCpd, 3, 17},
      {"PptWorkDaysCpd", L920PptWorkDaysCpd, 3, 18},
      {"PptWorkersPackCpd", L920PptWorkersPackCpd, 3, 19},
      {"PptWorkSchedule", L920PptWorkSchedule, 3, 20},
  };
  return members;
}

// The member of a given name (without the L920 prefix).
inline const Member& MemberNamed(const QString& name) {
  for (const Member& m : Members())
    if (name == m.name) return m;
  ADD_FAILURE() << "no member " << name.toStdString();
  return Members().front();
}

// The number of members of a type of sum.
inline int MemberCount(int level) { return level == 1 ? 22 : level == 2 ? 19 : 20; }

// A worksheet whose problems write money with the symbol "$".
class WordRatesTest : public MoneyWordProblemTest {
 protected:
  static constexpr int kTopic = 20;
  // Makes one problem of the member at slot 1 from the seeded source.
  static void MakeSeeded(const Member& m, quint64 seed) {
    Module1::N = 1;
    platform::SeedRandom(seed);
    m.make();
  }
};

}  // namespace wordrates_test
