// An article bought at a whole cost price and sold at a whole per cent of profit or loss.

#include <array>

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using Phrasings = std::array<Phrasing, 5>;

// C cost price, P per cent, S selling price, G profit or loss.
constexpr Phrasings kProfit = {{
    {"A dealer paid {$}{C} for an article and sold it for {$}{S}. Find his profit per cent.",
     "{P}%"},
    {"The cost price of an article is {$}{C} and it is sold for {$}{S}. Find the gain per cent.",
     "{P}%"},
    {"An article is sold for {$}{S} with a profit of {$}{G}. Find the gain per cent.", "{P}%"},
    {"An article is sold for {$}{S} and the profit is {P}% of the cost price. Find its cost price.",
     "{$}{C}"},
    {"A man bought an article for {$}{C} and sold it at a profit of {P}%. Find the selling price.",
     "{$}{S}"},
}};

constexpr Phrasings kLoss = {{
    {"A dealer paid {$}{C} for an article and sold it for {$}{S}. Find his loss per cent.", "{P}%"},
    {"The cost price of an article is {$}{C} and it is sold for {$}{S}. Find the percentage loss.",
     "{P}%"},
    {"An article is sold for {$}{S} at a loss of {$}{G}. Find the loss per cent.", "{P}%"},
    {"An article is sold for {$}{S} and the loss is {P}% of the cost price. Find its cost price.",
     "{$}{C}"},
    {"A man bought an article for {$}{C} and sold it at a loss of {P}%. Find the selling price.",
     "{$}{S}"},
}};

// The twins differ only in the sign that makes the selling price and in their texts.
void MakeProfitOrLoss(bool profit, const Phrasings& phrasings) {
  platform::Random random;
  int c = 0, p = 0;
  double g = 0;
  do {
    c = random.InRange(20, 200);
    p = random.InRange(4, 30);
    g = (double(p) / 100.0) * double(c);
  } while (g * 10.0 != platform::Round(g * 10.0));
  const double s = profit ? double(c) + g : double(c) - g;
  const int k = random.InRange(1, 5);
  WritePhrasing(phrasings[k - 1], {{"C", platform::Str(c)},
                                   {"P", platform::Str(p)},
                                   {"S", AmountText(s)},
                                   {"G", AmountText(g)}});
}

}  // namespace

void L921Profit1() { MakeProfitOrLoss(true, kProfit); }

void L921Loss1() { MakeProfitOrLoss(false, kLoss); }

}  // namespace generators
