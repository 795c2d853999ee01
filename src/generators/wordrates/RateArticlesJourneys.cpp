// Rate problems on articles, cycling, journey time, fertiliser and liquids.

#include <array>

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// The unit price u is not shown and has to be found from the first purchase: 20 articles for 50
// cost 2.50 each, so 30 cost 75. Only the first amount must be a multiple of 5; the answer may be
// any amount.
void L920RateArticles() {
  platform::Random r;
  double u = 0, paid = 0;
  int a = 0;
  // The price of a articles is a whole multiple of 5, tested on the double as computed (1.40 x 45
  // is 62.99999999999999 and 2.20 x 25 is 55.00000000000001, both drawn again).
  do {
    u = r.InRange(125, 585) / 100.0;
    a = r.InRange(10, 50);
    paid = u * a;
  } while (!IsWhole(paid / 5));
  // The second count is settled after the first, and an equal one is drawn again because its cost
  // would already be in the question.
  int b = r.InRange(10, 50);
  while (b == a) b = r.InRange(10, 50);
  const double answer = double(b) * u;
  const QString given = Money(paid), asked = Money(answer);
  Write(r.InRange(1, 2) == 1 ? "A shopkeeper buys " + S(a) + " articles for " + given +
                                   ". Find the amount he has to pay for " + S(b) + " articles."
                             : "A shopkeeper pays " + given + " for " + S(a) +
                                   " articles. How much must he pay for " + S(b) + " articles?",
        asked);
}

// The average is total distance over total time, not the mean of the two speeds. Three hours at 12
// km/h and one hour at 8 km/h make 44 km in 4 hours, or 11 km/h, where the plain mean would give
// 10. The whole draw is repeated until the average has at most two decimals.
void L920RateCycleSpeed() {
  platform::Random r;
  int s1 = 0, s2 = 0, h1 = 0, h2 = 0;
  double average = 0;
  // The average is tested on the double as computed: 41 km in 5 hours (8.2) never passes.
  do {
    s1 = r.InRange(6, 20);
    s2 = r.InRange(6, 20);
    while (s2 == s1) s2 = r.InRange(6, 20);
    h1 = r.InRange(2, 5);
    h2 = r.InRange(1, 5);
    average = double(s1 * h1 + s2 * h2) / double(h1 + h2);
  } while (!HasDecimalsAtMost(average, 100));
  // Only h2 can be 1, giving "another hour"; h1 starts at 2, so its plural is fixed in the
  // sentence.
  const QString second = h2 == 1 ? QStringLiteral("hour") : S(h2) + " hours";
  Write("A man cycles for " + S(h1) + " hours at an average speed of " + S(s1) +
            " km/h and then cycles another " + second + " at an average speed of " + S(s2) +
            " km/h. Find his average speed for the whole journey.",
        S(average) + " km/h");
}

void L920RateJourneyTime() {
  platform::Random r;
  const double s = r.InRange(6, 20) / 2.0;
  const double t = r.InRange(4, 12) / 2.0;
  const double d = s * t;
  // The second phrasing has two blanks after "km/h.".
  Write(r.InRange(1, 2) == 1
            ? "A cyclist completes a journey of " + S(d) + " km at an average speed of " + S(s) +
                  " km/h. Find the time needed for the journey."
            : "A cyclist travels a journey of " + S(d) + " km at an average speed of " + S(s) +
                  " km/h.  How long does he take to complete the journey?",
        S(t) + " h");
}

// One rate g serves three questions: the grams for an area, the rate itself, and the area that a
// given mass covers. At 25 g per m^2, 10 m^2 need 250 g, and 400 g cover 16 m^2. The pair grams
// and covered is drawn every time but used only by the last phrasing.
void L920RateFertiliserWt() {
  platform::Random r;
  const int g = r.InRange(20, 60);  // grams per m^2
  const int area = r.InRange(5, 20);
  const int needed = g * area;
  int grams = 0;
  double covered = 0;
  do {
    // The 90 consecutive factors include a multiple of any g up to 60, so a suitable mass exists
    // for each rate. With g = 25, 410 g gives 16.4 and passes; with g = 30, 400 g gives 13.33 and
    // is drawn again.
    grams = 10 * r.InRange(area + 1, area + 90);
    covered = double(grams) / double(g);
  } while (!HasDecimalsAtMost(covered, 10));
  QString question, answer;
  switch (r.InRange(1, 3)) {
    case 1:
      question = "Fertiliser is applied at a rate of " + S(g) +
                 " g per m^2 of a lawn. How many grams of fertiliser are needed for a lawn with "
                 "an area of " +
                 S(area) + " m^2?";
      answer = S(needed) + " g";
      break;
    case 2:
      question = "Given that " + S(needed) + " g of fertiliser is required for a land area of " +
                 S(area) + " m^2, find the amount of fertiliser needed per m^2 of land.";
      answer = S(g) + " g";
      break;
    default:
      question = "If " + S(needed) + " g of fertiliser is required for a land area of " + S(area) +
                 " m^2, find the area for which " + S(grams) + " g of fertiliser is sufficient.";
      answer = S(covered) + " m^2";
  }
  Write(question, answer);
}

// The density is fixed first, then a second volume is fitted to it. For 120 g in 150 cm^3 the
// density is 0.8, so 400 cm^3 weigh 320 g. The phrasings ask for the second weight, the first
// weight from the density, or the second volume.
void L920RateLiquidWt() {
  platform::Random r;
  int w = 0, v = 0;
  double density = 0;
  // The density is tested on the double as computed: 0.14, 0.28, 0.29, 0.55 to 0.58 and 1.09 to
  // 1.16 never pass.
  do {
    w = r.InRange(11, 200);
    v = 10 * r.InRange(10, 90);
    density = double(w) / double(v);
  } while (!(HasDecimalsAtMost(density, 100) && density < 2 && density > 0.1));
  int v2 = 0;
  double w2 = 0;
  // This loop leaves w and v alone. A two-decimal density times a multiple of 10 can still leave a
  // fraction: 0.85 * 310 = 263.5 is drawn again, while 0.85 * 400 = 340 passes.
  do {
    v2 = 10 * r.InRange(30, 99);
    w2 = double(v2) * density;
  } while (!(v2 != v && IsWhole(w2)));
  QString question, answer;
  switch (r.InRange(1, 3)) {
    case 1:
      question = "Given that " + S(v) + " cm^3 of a liquid weighs " + S(w) +
                 " g, calculate the weight of " + S(v2) + " cm^3 of the liquid.";
      answer = S(w2) + " g";
      break;
    // This phrasing shows the density itself and uses only the first pair, so v2 and w2 play no
    // part. It can speak of ml because 1 ml equals 1 cm^3.
    case 2:
      question = "Each ml of a liquid weighs " + S(density) + " g. Find the weight of " + S(v) +
                 " ml of the liquid.";
      answer = S(w) + " g";
      break;
    default:
      question = "If " + S(v) + " cm^3 of a liquid weighs " + S(w) + " g, find the volume of " +
                 S(w2) + " g of the liquid.";
      answer = S(v2) + " cm^3";
  }
  Write(question, answer);
}

}  // namespace generators
