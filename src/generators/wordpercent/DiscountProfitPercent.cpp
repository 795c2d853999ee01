// Discount and profit per cent: an article bought at a cost price, marked at a price, sold at a
// whole per cent off the marked price for a whole per cent of profit on the cost.

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// c the cost price, p the profit per cent, d the discount per cent, m the marked (list) price,
// s the selling price, profit and disc the profit and the discount in money.
constexpr Phrasing kPhrasings[] = {
    {"A man bought a radio for {$}{c}. By selling the radio at a discount of {d}% on the list "
     "price, he made a profit of {p}% on the cost. Find (i) the profit, (ii) the list price.",
     "(i) {$}{profit}, (ii) {$}{m}"},
    {"An article costs {$}{c}. Its marked price is {$}{m}. If a discount of {d}% on the marked "
     "price is given for cash payment, express the profit as a percentage of the cost price.",
     "{p}%"},
    {"A DVD player with a marked price of {$}{m} is sold at a discount. If the cost price is "
     "{$}{c} and the profit is {p}% of the cost price, express the discount as a percentage of the "
     "marked price.",
     "{d}%"},
    {"A shopkeeper marked the price of a dress as {$}{m} but sold it at a discount. If the cost "
     "price was {$}{c} and the profit was {p}% of the cost price, find (i) the profit, (ii) the "
     "amount of the discount.",
     "(i) {$}{profit}, (ii) {$}{disc}"},
    {"The list price of an item is {$}{m}. If the item is sold at a discount of {d}% off the list "
     "price, and the profit is {p}% of the cost, find (i) the discounted price, (ii) the cost "
     "price.",
     "(i) {$}{s}, (ii) {$}{c}"},
    {"An electric fan has a list price of {$}{m} and is sold at a discount of {d}% off the list "
     "price. If the profit is {p}% of the cost, find (i) the price after discount, (ii) the cost "
     "price.",
     "(i) {$}{s}, (ii) {$}{c}"},
    {"Sam bought a coffee maker for {$}{c}. He wants to make a profit of {p}% on the cost and sell "
     "it at a discount of {d}% off the list price. (i) How much is the profit? (ii) What is the "
     "list price?",
     "(i) {$}{profit}, (ii) {$}{m}"},
};

}  // namespace

void L921Discount4() {
  platform::Random random;
  int c = 0, p = 0, d = 0;
  double profit = 0, s = 0, m = 0;
  do {
    do {
      c = random.InRange(80, 200);
      p = random.InRange(5, 20);
      profit = (double(p) / 100.0) * double(c);
    } while (profit * 10.0 != platform::Round(profit * 10.0));
    s = double(c) + profit;
    d = random.InRange(5, 20);
    m = (s * 100.0) / (100.0 - double(d));
  } while (m != platform::Round(m));  // a whole marked price
  const double disc = m - s;
  const int j = random.InRange(1, 7);
  WritePhrasing(kPhrasings[j - 1], {{"c", platform::Str(c)},
                                    {"p", platform::Str(p)},
                                    {"d", platform::Str(double(d))},
                                    {"profit", AmountText(profit)},
                                    {"s", AmountText(s)},
                                    {"m", AmountText(m)},
                                    {"disc", AmountText(disc)}});
}

}  // namespace generators
