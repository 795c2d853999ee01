// Rate problems on flow, unit prices, electricity and the speed of a current.

#include "generators/common/Wording.h"
#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

namespace {

// The price of one item from the price of a batch, drawn in cents so that the batch costs a
// whole multiple of 5 cents. The unit price is below one, so it is written ".15".
struct UnitPrice {
  int n;          // items in the batch
  QString unit;   // the price of one item, with two decimals
  QString total;  // the price of the batch, its money text
  bool firstPhrasing;
};

UnitPrice DrawUnitPrice(int low, int high) {
  platform::Random r;
  double c = 0, total = 0;
  int n = 0;
  do {
    c = r.InRange(low, high);
    n = r.InRange(3, 12);
    total = c * n;
  } while (!IsWhole(total / 5));
  const double x = total / 100, u = c / 100;
  return {n, Cur(platform::Format(u, QStringLiteral("#.00"))), Money(x), r.InRange(1, 2) == 1};
}

}  // namespace

void L920RateTapFlow() {
  platform::Random r;
  const double f = r.InRange(6, 19) / 2.0;  // litres per minute, in halves
  int m = r.InRange(10, 30);
  while (!(IsWhole(f) || IsWhole(m / 2.0))) m = r.InRange(10, 30);
  const int volume = platform::ToInt(f * m);
  const QString litres = S(volume);
  const QString tank =
      "A tap fills " + ArticleFor(litres) + " " + litres + "-litre tank in " + S(m) + " minutes. ";
  const QString ask = r.InRange(1, 2) == 1 ? "How many litres of water flow in 1 minute?"
                                           : "Find the rate of flow in litres per minute.";
  Write(tank + ask, S(f) + " litres/min");
}

void L920RateCostEggs() {
  const UnitPrice p = DrawUnitPrice(11, 25);
  const QString given = "Eggs are sold at " + p.total + " for " + S(p.n) + ". ";
  Write(given + (p.firstPhrasing ? "Find the cost of each egg." : "Find the cost per egg."),
        p.unit);
}

void L920RateCostApples() {
  const UnitPrice p = DrawUnitPrice(25, 85);
  Write(p.firstPhrasing
            ? "Apples are sold at " + p.total + " for " + S(p.n) + ". Find the cost of each apple."
            : "A packet of " + S(p.n) + " apples is sold for " + p.total +
                  ". Find the cost per apple.",
        p.unit);
}

void L920RateElectricity() {
  platform::Random r;
  const double c = r.InRange(11, 35);  // cents per kWh
  const int used = 10 * r.InRange(12, 30);
  const double charge = (c * used) / 100, price = c / 100;
  const QString unit = Cur(platform::Format(price, QStringLiteral("#.00")));
  const QString total = Money(charge);
  Write(r.InRange(1, 2) == 1 ? total + " is charged for " + S(used) +
                                   " kWh of electricity used. Find the cost per kWh."
                             : "The charge for " + S(used) + " kWh of electricity used is " +
                                   total + ". Find the rate per kWh.",
        unit);
}

void L920RateCurrentSpeed() {
  platform::Random r;
  double s = 0, k = 0;
  // In this order of operations 38 of the 98 speeds give a km/h value whose hundredfold is not
  // whole in binary (s = 2 gives 7.2), and are drawn again.
  do {
    s = r.InRange(3, 100) / 2.0;
    k = s / 1000 * 60 * 60;
  } while (!HasDecimalsAtMost(k, 100));
  QString question;
  if (s <= 20) {
    question = "The speed of a current is " + S(s) +
               (r.InRange(1, 2) == 1 ? " m/s. Convert the speed to km/h."
                                     : " m/s. What is the speed in km/h?");
  } else {
    question = "Convert the speed of " + S(s) + " m/s to km/h.";
  }
  Write(question, S(k) + " km/h");
}

}  // namespace generators
