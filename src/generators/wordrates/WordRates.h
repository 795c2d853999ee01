#pragma once
// Topic 20, "Problems (Rate, Ratio, Proportion)": word problems on rates, ratios and direct,
// inverse and compound proportion.
//
// Module1::Level is the type of sum: 1 "Rate" (22 members, L920Rate..), 2 "Ratio" (19 members,
// L920Ratio..), 3 "Proportion" (20 members, L920Ppt.. and l920PptAircraftTime).
//
// A member makes its own draws with platform::Random::InRange in a fixed order, draws again
// until its numbers give the question and answer the problem allows (whole, one or two decimals,
// whole cents, within bounds), and writes exactly two texts at slot Module1::N: the question,
// one paragraph, into Module1::Q(N) (square and cubic units as "m^2" and "cm^3", drawn raised),
// and the answer into Module1::Ans1(N). Money is Module1::CurrSymbol directly followed by the
// amount. Several members compute in doubles in a fixed order on purpose: a draw whose result
// carries binary error fails its test and is drawn again, so some values never occur (a speed
// of 7.2 km/h, a mixture at 20.40). A member makes no repeat test and measures nothing: the
// driver does both.

namespace generators {

// Makes one word problem at slot Module1::N: draws a member of the type of sum, stores the
// question's wrapped height in QHeight1(N) and draws again (member included) while the question
// repeats an earlier sum's. Leaves the slot untouched for a Level other than 1, 2 or 3.
void GetSums920();

// Rate: typing, stamping, pay and speed.
void L920RateTyping();
void L920RateTyping2();
void L920RateBottleCaps();
void L920RatePay();
void L920RateWalking();
void L920RateCarSpeed();

// Rate: flow, unit prices, electricity and the speed of a current.
void L920RateTapFlow();
void L920RateCostEggs();
void L920RateCostApples();
void L920RateElectricity();
void L920RateCurrentSpeed();

// Rate: speed conversion, temperature, wire, pipes, pay and petrol.
void L920RateConvertSpeed();
void L920RateTempRise();
void L920RateMassOfWire();
void L920RatePipeCost();
void L920RatePay2();
void L920RatePetrolConsump();

// Rate: articles, cycling, journey time, fertiliser and liquids.
void L920RateArticles();
void L920RateCycleSpeed();
void L920RateJourneyTime();
void L920RateFertiliserWt();
void L920RateLiquidWt();

// Ratio of two quantities in lowest terms.
void L920RatioNumbers();
void L920RatioEnrolment();
void L920RatioIncome();
void L920RatioSquares();

// Ratio: sharing money and changing prices.
void L920RatioTwoShares();
void L920RatioPriceIncrease();
void L920RatioThreeShares();

// Ratio: string lengths, petrol prices and expenditure.
void L920RatioStringCut();
void L920RatioPetrolPriceIncrease();
void L920RatioExpenditureDecrease();

// Ratio: picture sizes, boys and girls.
void L920RatioEnlargePicture();
void L920RatioBoysGirls();

// Ratio: shares of money, blends of tea and coffee, newspaper sales.
void L920RatioThreeShares2();
void L920RatioTeaMix();
void L920RatioCoffeeMix();
void L920RatioNewspaperSales();

// Ratio: map scales.
void L920RatioScaleMap1();
void L920RatioScaleMap2();
void L920RatioScaleMap3();

// Proportion: costs and masses.
void L920PptCost();
void L920PptCostApples();
void L920PptWeightBooks();

// Proportion: hourly pay, area worked and pipes filling a tank.
void L920PptWorkHours();
void L920PptAreaDug();
void L920PptPipesFill();

// Inverse proportion: workers, flight times and book prices.
void L920PptWorkersBuild();
void l920PptAircraftTime();
void L920PptWorkersBuild2();
void L920PptLibraryBooks();

// Proportion: pay after an absence, camp food, paving and petrol.
void L920PptWorkerAbsent();
void L920PptCampFood();
void L920PptAreaPaved();
void L920PptPetrolUsed();

// Proportion: overtime pay and carpet cost.
void L920PptOTPay();
void L920PptCarpetCost();

// Compound proportion and additional workers.
void L920PptWagesCpd();
void L920PptWorkDaysCpd();
void L920PptWorkersPackCpd();
void L920PptWorkSchedule();

}  // namespace generators
