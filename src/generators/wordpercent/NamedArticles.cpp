// Profit and loss on named articles: a whole cost price and a whole per cent give a whole profit
// or loss.

#include <array>

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using Phrasings = std::array<Phrasing, 5>;

// cost the cost price, s the selling price, v the profit or loss, p the per cent.
constexpr Phrasings kProfit2 = {{
    {"A gold necklace was sold for {$}{s} at a profit of {p}%. Find the profit.", "{$}{v}"},
    {"A man sold a watch for {$}{s} and made a profit of {p}%. Find his profit.", "{$}{v}"},
    {"John bought a watch for {$}{cost} and sold it for {$}{s}. Calculate his profit per cent.",
     "{p}%"},
    {"A girl bought a bicycle for {$}{cost} and decided to sell it at a profit of {p}%. Calculate "
     "the selling price.",
     "{$}{s}"},
    {"In order to make a profit of {p}%, a bicycle must be sold for {$}{s}. What is the cost price "
     "of the bicycle?",
     "{$}{cost}"},
}};

// Entries 1 and 2 give only the selling price, so the cost must be recovered first: 170 at a loss
// of 15% means 170 / 0.85 = 200, a loss of 30.
constexpr Phrasings kLoss2 = {{
    {"A handbag was sold for {$}{s} at a loss of {p}%. Find the loss.", "{$}{v}"},
    {"A man sold a watch for {$}{s} at a loss of {p}%. Find his loss.", "{$}{v}"},
    {"Tom bought a watch for {$}{cost} and sold it for {$}{s}. Calculate his loss per cent.",
     "{p}%"},
    {"A man bought a stereo set for {$}{cost} and sold it at a loss of {p}%. Calculate the selling "
     "price.",
     "{$}{s}"},
    {"A bicycle is sold for {$}{s} at a loss of {p}%. What is the cost price of the bicycle?",
     "{$}{cost}"},
}};

// Phrasing 1 states the cost price, not the selling price.
constexpr Phrasings kLoss3 = {{
    {"A man bought a car for {$}{cost} and later sold it at a loss of {p}%. Find his loss.",
     "{$}{v}"},
    {"Jerry sold his car for {$}{s} at a loss of {p}%. Find the amount of money he lost.",
     "{$}{v}"},
    {"Jimmy bought a vehicle for {$}{cost} and sold it for {$}{s}. Calculate his loss per cent.",
     "{p}%"},
    {"A man bought a car for {$}{cost} and sold it at a loss of {p}%. Calculate his selling price.",
     "{$}{s}"},
    {"A car is sold for {$}{s} at a loss of {p}%. What is the cost price of the car?", "{$}{cost}"},
}};

// The callers fill this by position, and the first five fields are all ints, so reordering them
// would still compile but change the ranges drawn.
struct Article {
  int kLo, kHi, multiplier;
  int pLo, pHi;
  // Sets only whether v is added or subtracted. The wording comes from phrasings, so the two must
  // agree.
  bool profit;
  const char *costPattern, *sPattern, *vPattern;
  const Phrasings& phrasings;
};

// Shared by the three members below, which differ only in ranges, direction, number patterns and
// wording.
void MakeArticle(const Article& a) {
  platform::Random random;
  int cost = 0, p = 0;
  double v = 0;
  do {
    // The multiplier keeps costs round and makes a whole v more likely. With 1000, v is ten times
    // the drawn number times p, so it is whole by arithmetic for every draw.
    cost = random.InRange(a.kLo, a.kHi) * a.multiplier;
    p = random.InRange(a.pLo, a.pHi);
    // A cost of 250 at 10% gives 25, so s is 275 for a profit or 225 for a loss; at 15% it gives
    // 37.5 and both are redrawn.
    v = (double(p) / 100.0) * double(cost);
  } while (v != platform::Round(v));
  const double s = a.profit ? double(cost) + v : double(cost) - v;
  const int j = random.InRange(1, 5);
  WritePhrasing(a.phrasings[j - 1],
                {{"cost", platform::Format(double(cost), QLatin1String(a.costPattern))},
                 {"p", platform::Str(p)},
                 {"s", AmountText(s, QLatin1String(a.sPattern))},
                 {"v", AmountText(v, QLatin1String(a.vPattern))}});
}

}  // namespace

// Costs run from 200 to 2000 in tens, so the selling price can reach 2600 while the profit stays
// at 600 or less.
void L921Profit2() { MakeArticle({20, 200, 10, 5, 30, true, "#,###", "#,###", "", kProfit2}); }

// Costs run from 100 to 1000 and the loss is at least 5%, so the selling price is at most 950 and
// only the cost can reach four digits.
void L921Loss2() { MakeArticle({10, 100, 10, 5, 30, false, "#,###", "", "", kLoss2}); }

void L921Loss3() {
  // Costs are whole thousands from 15000 to 120000, and even the loss can reach 24000, so all
  // three amounts get a grouped pattern.
  MakeArticle({15, 120, 1000, 5, 20, false, "#,###,###", "#,###,###", "#,###,###", kLoss3});
}

}  // namespace generators
