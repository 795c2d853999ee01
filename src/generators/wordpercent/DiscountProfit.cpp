// Discount with the dealer's profit in money: the marked price, the rate and the discount of the
// small-price discount problems, plus a profit and the cost price that it leaves.

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// M the marked price, R the rate, D the discount, G the profit, B the cost price.
constexpr Phrasing kPhrasings[] = {
    {"A dealer paid {$}{B} for an article and marked its selling price as {$}{M}. What is his "
     "profit if he sells the article at a discount of {R}%?",
     "{$}{G}"},
    {"The list price of a mobile phone is {$}{M} but it is sold at a discount of {R}% for cash "
     "payment. If the reseller made a profit of {$}{G} from the sale, find the cost price of the "
     "phone.",
     "{$}{B}"},
    {"Mr Lee buys a certain model of music player at {$}{B} per set. He wants to sell them at a "
     "profit of {$}{G} each, after giving a discount of {R}% off the marked price. What should the "
     "marked price for each set be?",
     "{$}{M}"},
    {"A shopkeeper buys an oven toaster for {$}{B} and marks the selling price as {$}{M}. If he "
     "wishes to make a profit of {$}{G}, what percentage of the marked price must the discount "
     "be?",
     "{R}%"},
    {"The sale price of a cooker is {R}% off its marked price. Its marked price is {$}{M}. If the "
     "cooker cost the dealer {$}{B}, find his profit.",
     "{$}{G}"},
    {"A dealer gives a discount of {R}% off the marked price of a game set. The discount is "
     "{$}{D}. If the dealer makes a profit of {$}{G}, find how much he paid for the set.",
     "{$}{B}"},
    {"Raju buys digital cameras at {$}{B} each and intends to sell them at a profit of {$}{G} "
     "each. If he gives a discount of {R}% off the marked price, what should be the marked price "
     "of each camera?",
     "{$}{M}"},
};

}  // namespace

void L921Discount3() {
  platform::Random random;
  int m = 0, r = 0;
  double d = 0;
  do {
    m = random.InRange(80, 200);
    r = random.InRange(5, 20);
    d = (double(r) / 100.0) * double(m);
  } while (d * 10.0 != platform::Round(d * 10.0));
  const double s = double(m) - d;
  // The profit, in halves, stays below half the sale price, so the cost price exceeds the profit.
  double g = 0;
  do {
    g = double(random.InRange(40, 180)) / 2.0;
  } while (!(g < s / 2.0));
  const double b = s - g;
  const int f = random.InRange(1, 7);
  WritePhrasing(kPhrasings[f - 1], {{"M", platform::Str(m)},
                                    {"R", platform::Str(r)},
                                    {"D", AmountText(d)},
                                    {"G", AmountText(g)},
                                    {"B", AmountText(b)}});
}

}  // namespace generators
