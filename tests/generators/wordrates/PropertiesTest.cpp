// Properties the members keep over many draws, read back from the texts: values that the tests
// on doubles as computed always refuse (a speed of 7.2 km/h, an average of 8.2 km/h, a blend at
// 20.40), and the bounds and pairs the redraw rules allow.

#include <functional>
#include <set>

#include "Exact.h"
#include "WordRatesFixture.h"

namespace {

using namespace wordrates_test;

class WordRatesProperties : public WordRatesTest {
 protected:
  using P = const Parsed&;
  // Makes the member's problem for each seed and hands the question and answer read back.
  void ForEach(const char* member, quint64 seeds, const std::function<void(P, P)>& f) {
    const Member& m = MemberNamed(member);
    for (quint64 seed = 1; seed <= seeds; ++seed) {
      MakeSeeded(m, seed * 104729 + 17);
      f(Parse(Module1::Q[1]), Parse(Module1::Ans1[1]));
    }
  }
};

// Values as halves and hundredths, to compare with the values the draws give.
long long Halves(const Rat& v) { return (v * 2).Num(); }
long long Cents(const Rat& v) { return (v * 100).Num(); }

TEST_F(WordRatesProperties, CurrentSpeedsWhoseKmhValueCarriesBinaryErrorNeverOccur) {
  // The draws j (speed j/2 m/s) that s / 1000 * 60 * 60 leaves with a hundredfold that is not
  // whole in binary.
  const std::set<long long> failing = {4,  8,  11, 15, 16, 19, 21, 22, 27, 30, 32, 37, 38,
                                       39, 42, 43, 44, 45, 51, 54, 60, 61, 64, 65, 69, 74,
                                       76, 78, 79, 81, 84, 85, 86, 88, 89, 90, 91, 97};
  std::set<long long> seen;
  ForEach("RateCurrentSpeed", 3000, [&](P q, P) { seen.insert(Halves(q.n[0])); });
  std::set<long long> expected;
  for (long long j = 3; j <= 100; ++j)
    if (!failing.count(j)) expected.insert(j);
  EXPECT_EQ(seen, expected);
}

TEST_F(WordRatesProperties, ConvertTheSpeedOf7Point2KmhNeverOccurs) {
  std::set<long long> seen;
  ForEach("RateConvertSpeed", 3000, [&](P q, P a) {
    seen.insert(Halves(a.n[0]));
    ASSERT_NE(q.raw[0], "7.2");
  });
  EXPECT_EQ(seen.size(), 52u);
  for (long long r : {4, 8, 11, 15, 16, 19, 21, 22, 27, 30, 90}) EXPECT_EQ(seen.count(r), 0u) << r;
  for (long long r : {3, 5, 6, 7, 9, 10, 12, 87}) EXPECT_EQ(seen.count(r), 1u) << r;
}

TEST_F(WordRatesProperties, AveragesWhoseHundredfoldIsNotWholeInBinaryNeverOccur) {
  const std::set<long long> never = {820,  880,  920,  980,  1020, 1640, 1660,
                                     1740, 1760, 1840, 1860, 1940, 1960};
  std::set<long long> seen;
  ForEach("RateCycleSpeed", 3000, [&](P, P a) { seen.insert(Cents(a.n[0])); });
  for (long long c : never) EXPECT_EQ(seen.count(c), 0u) << c;
  EXPECT_EQ(*seen.begin(), 620);
  EXPECT_EQ(*seen.rbegin(), 1980);
}

TEST_F(WordRatesProperties, DensitiesWhoseHundredfoldIsNotWholeInBinaryNeverOccur) {
  std::set<long long> seen;
  ForEach("RateLiquidWt", 3000, [&](P q, P) {
    const Rat density = q.skeleton.startsWith("Each ml") ? q.n[0] : q.n[1] / q.n[0];
    seen.insert(Cents(density));
  });
  for (long long c : {14, 28, 29, 55, 56, 57, 58, 109, 110, 111, 112, 113, 114, 115, 116})
    EXPECT_EQ(seen.count(c), 0u) << c;
  EXPECT_GE(*seen.begin(), 11);
  EXPECT_LE(*seen.rbegin(), 199);
}

TEST_F(WordRatesProperties, ATeaBlendAt20Point40IsNeverAsked) {
  int seen = 0;
  ForEach("RatioTeaMix", 3000, [&](P q, P) {
    const Rat price = (q.n[0] * q.n[2] + q.n[1] * q.n[3]) / (q.n[2] + q.n[3]);
    ASSERT_NE(price, Rat(102, 5));
    if (!price.IsWhole()) ++seen;
  });
  EXPECT_GT(seen, 0);
}

TEST_F(WordRatesProperties, ArticlesArePricedInFivesAndPaidInWholeMultiplesOf5) {
  std::set<long long> prices;
  ForEach("RateArticles", 2000, [&](P q, P) {
    const bool buys = q.skeleton.startsWith("A shopkeeper buys");
    const Rat count = buys ? q.n[0] : q.n[1], paid = buys ? q.n[1] : q.n[0];
    // 25 articles at 2.20 and 45 at 1.40 fail the test on the double as computed.
    ASSERT_FALSE(count == 25 && paid == 55);
    ASSERT_FALSE(count == 45 && paid == 63);
    prices.insert(Cents(paid / count));
  });
  for (long long c : prices) {
    EXPECT_EQ(c % 5, 0) << c;
    EXPECT_TRUE(c >= 125 && c <= 580) << c;
  }
  EXPECT_EQ(prices.count(500), 1u);
}

TEST_F(WordRatesProperties, TemperatureRisesPerHourHaveAtMostTwoDecimals) {
  std::set<std::pair<long long, long long>> pairs;  // hours, rise
  ForEach("RateTempRise", 2000, [&](P q, P) {
    const long long rise = q.n[0].Num(), start = q.n[1].Num(), hours = (q.n[3] - q.n[1]).Num();
    if (start >= 9) {
      ASSERT_LE(hours, 4);
    }
    pairs.insert({hours, rise});
  });
  for (const auto& [h, t] : pairs) {
    const bool allowed =
        h == 4 || h == 5 || ((h == 3 || h == 6) && (t == 6 || t == 9)) || (h == 7 && t == 7);
    EXPECT_TRUE(allowed) << h << " hours, " << t << " degrees";
  }
  EXPECT_EQ(pairs.size(), 2u * 7 + 2 * 2 + 1);
}

TEST_F(WordRatesProperties, MapScalesInWordsReduceToWholeScaleNumbers) {
  std::set<long long> km, m;
  ForEach("RatioScaleMap1", 2000,
          [&](P q, P) { (q.skeleton.contains(" km.") ? km : m).insert(q.n[0].Num()); });
  EXPECT_EQ(km, (std::set<long long>{1, 2, 4, 5, 8, 10}));
  EXPECT_EQ(m, (std::set<long long>{1, 2, 4, 5, 10}));
}

TEST_F(WordRatesProperties, PipeTimesRunFromTwoMinutesToFiveHours) {
  std::set<long long> minutes;
  ForEach("PptPipesFill", 4000, [&](P, P a) {
    if (a.skeleton == "# min") minutes.insert(a.n[0].Num());
    if (a.skeleton == "# h # min") minutes.insert((a.n[0] * 60 + a.n[1]).Num());
  });
  EXPECT_GE(*minutes.begin(), 2) << "a time of 1 minute never occurs";
  EXPECT_LE(*minutes.rbegin(), 300);
  EXPECT_EQ(minutes.count(60), 1u) << "an hour is written in minutes";
  EXPECT_GT(*minutes.rbegin(), 60) << "no time in hours and minutes";
}

}  // namespace
