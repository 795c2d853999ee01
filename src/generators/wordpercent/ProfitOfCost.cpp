// The profit, or the selling price, stated as a per cent of the cost price.

#include <span>

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// Cost the cost price, Pct the profit per cent, SalePct the selling price per cent of the cost,
// Profit the profit, Sale the selling price.
constexpr Phrasing kProfit3[] = {
    {"A refrigerator was sold at a profit of {Pct}% of the cost price. If the profit is "
     "{$}{Profit}, find the cost price.",
     "{$}{Cost}"},
    {"A dealer made a profit of {Pct}% of the cost price of a TV set. Given that his profit was "
     "{$}{Profit}, find his cost price.",
     "{$}{Cost}"},
    {"A man made a profit of {$}{Profit} for a home theatre set sold. The profit is {Pct}% of the "
     "cost price. Calculate the selling price.",
     "{$}{Sale}"},
    {"A dealer made a profit of {Pct}% of the cost price of a TV set. Given that his profit was "
     "{$}{Profit}, find his selling price.",
     "{$}{Sale}"},
};

constexpr Phrasing kProfit4[] = {
    {"A digital camera was sold for {$}{Sale}, which is {SalePct}% of the cost price. Find the "
     "cost price.",
     "{$}{Cost}"},
    {"The retail price of a camera is {$}{Sale}. If this is {SalePct}% of the wholesale price, "
     "find the wholesale price.",
     "{$}{Cost}"},
    {"A man sells goods at {SalePct}% of the wholesale price. If his selling price of an item is "
     "{$}{Sale}, calculate the wholesale price of the item.",
     "{$}{Cost}"},
    {"A dealer sells electronic goods at {SalePct}% of his cost price. Given that the selling "
     "price of a product is {$}{Sale}, find his profit.",
     "{$}{Profit}"},
    {"A video camera was sold for {$}{Sale}, which is {SalePct}% of the cost price. Find the "
     "profit.",
     "{$}{Profit}"},
};

// The cost is 10 times a draw from lo ... hi; the rate 20 ... 35 per cent.
void MakeProfitOfCost(int lo, int hi, std::span<const Phrasing> phrasings) {
  platform::Random random;
  int c = 0, p = 0;
  double g = 0;
  do {
    c = 10 * random.InRange(lo, hi);
    p = random.InRange(20, 35);
    g = (double(p) / 100.0) * double(c);
  } while (g != platform::Round(g));
  const double s = double(c) + g;
  const int k = random.InRange(1, int(phrasings.size()));
  WritePhrasing(phrasings[k - 1], {{"Cost", platform::Format(double(c), QStringLiteral("#,###"))},
                                   {"Pct", platform::Str(p)},
                                   {"SalePct", platform::Str(p + 100)},
                                   {"Profit", AmountText(g)},
                                   {"Sale", AmountText(s, QStringLiteral("#,###"))}});
}

}  // namespace

void L921Profit3() { MakeProfitOfCost(30, 200, kProfit3); }

void L921Profit4() { MakeProfitOfCost(10, 160, kProfit4); }

}  // namespace generators
