// Goods bought in quantity and sold at a profit: articles for one total price, a box of fruit,
// eggs priced per 100.

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// n articles, T their total cost, x the profit on one, s the selling price of one, p per cent.
constexpr Phrasing kArticles[] = {
    {"A man buys {n} mobile phones for {$}{T} and sells them at a profit of {$}{x} each. Find his "
     "profit per cent.",
     "{p}%"},
    {"A dealer buys {n} music players for {$}{T} and sells them at a profit of {p}%. Find the "
     "selling price of each music player.",
     "{$}{s}"},
    {"The wholesale price for {n} radio sets is {$}{T}. The selling price of each set is {$}{s}. "
     "Find the profit per cent.",
     "{p}%"},
    {"The cost price of {n} watches is {$}{T}. If the watches are sold at a profit of {p}%, find "
     "the profit per watch.",
     "{$}{x}"},
    {"The cost price of {n} cookers is {$}{T}. The cookers are sold at a profit of {p}%. Find the "
     "selling price of each cooker.",
     "{$}{s}"},
};

// n fruits in a box costing B, x the profit on one, s the selling price of one, y the profit on
// the box.
constexpr Phrasing kFruit[] = {
    {"A fruit seller buys a box of {n} apples for {$}{B} and sells them at a profit of {$}{x} "
     "each. Find his profit per cent.",
     "{p}%"},
    {"A man buys {n} mangoes for {$}{B} and sells them at a profit of {p}%. Find the selling price "
     "of each mango.",
     "{$}{s}"},
    {"The wholesale price for each box of {n} pears is {$}{B}. The stall holder sells each pear "
     "for {$}{s}. Find his profit per cent.",
     "{p}%"},
    {"The cost price of a box of {n} plums is {$}{B}. If the plums are sold at a profit of {p}%, "
     "find the profit for each box of plums sold.",
     "{$}{y}"},
    {"The cost price of a box of {n} apples is {$}{B}. The apples are sold at a profit of {p}%. "
     "Find the selling price of each apple.",
     "{$}{s}"},
};

// c the cost of 100 eggs, t the selling price of 10, x the profit on a box of w eggs.
constexpr Phrasing kEggsAllSold = {
    "A stall holder buys eggs at {$}{c} per 100.  He makes a profit of {$}{x} when he sells all "
    "the eggs. Find his profit per cent.",
    "{p}%"};
constexpr Phrasing kEggs[] = {
    {"A stall holder buys eggs at {$}{c} per 100.  He makes a profit of {$}{x} for each box of {w} "
     "eggs sold. Find his profit per cent.",
     "{p}%"},
    {"A man buys 100 eggs for {$}{c} and sells them at a profit of {p}%. Find his selling price "
     "for a packet of 10 eggs.",
     "{$}{t}"},
    {"The wholesale price for 100 eggs is {$}{c}. A grocer sells the eggs at {$}{t} for 10. Find "
     "his profit per cent.",
     "{p}%"},
    {"The cost price of 100 eggs is {$}{c}. If the eggs are sold at a profit of {p}%, find the "
     "profit for every {w} eggs sold.",
     "{$}{x}"},
    {"If the cost price of 100 eggs is {$}{c}, and they are sold at a profit of {p}%, find the "
     "selling price of a box of 10 eggs.",
     "{$}{t}"},
};

}  // namespace

void L921Profit5() {
  platform::Random random;
  int c = 0, p = 0;
  double x = 0;
  do {
    c = 10 * random.InRange(3, 50);
    p = random.InRange(20, 35);
    x = (double(p) / 100.0) * double(c);
  } while (x != platform::Round(x));
  const int n = 10 * random.InRange(1, 10);
  const double s = double(c) + x;
  const int total = c * n;
  const int k = random.InRange(1, 5);
  WritePhrasing(kArticles[k - 1],
                {{"n", platform::Str(n)},
                 {"p", platform::Str(p)},
                 {"T", platform::Format(double(total), QStringLiteral("###,###"))},
                 {"x", AmountText(x)},
                 {"s", AmountText(s)}});
}

void L921Profit6() {
  platform::Random random;
  double u = 0, x = 0;
  int p = 0;
  do {
    u = double(random.InRange(1, 10)) / 10.0;
    p = random.InRange(20, 40);
    x = (double(p) / 100.0) * u;
  } while (x * 100.0 != platform::Round(x * 100.0) || u == 1.0);
  const int n = 5 * random.InRange(4, 20);
  const double s = u + x;
  const double box = u * double(n);
  const double y = x * double(n);
  const int k = random.InRange(1, 5);
  WritePhrasing(kFruit[k - 1], {{"n", platform::Str(n)},
                                {"p", platform::Str(p)},
                                {"B", AmountText(box)},
                                {"s", AmountText(s)},
                                {"x", AmountText(x)},
                                {"y", AmountText(y)}});
}

void L921Profit7() {
  platform::Random random;
  double c = 0, g = 0;
  int p = 0;
  do {
    c = random.InRange(6, 25);
    p = random.InRange(10, 45);
    g = (double(p) / 100.0) * c;
  } while (g != platform::Round(g));
  const double t = (c + g) / 10.0;
  const bool boxOf10 = random.InRange(1, 2) == 1;
  const QString w = boxOf10 ? QStringLiteral("10") : QStringLiteral("100");
  const double x = boxOf10 ? ((double(p) / 100.0) * c) / 10.0 : g;
  const int k = random.InRange(1, 5);
  // A profit of exactly 2 is told as the profit on all the eggs.
  const Phrasing& phrasing = k == 1 && x == 2.0 ? kEggsAllSold : kEggs[k - 1];
  WritePhrasing(phrasing, {{"c", AmountText(c)},
                           {"p", platform::Str(p)},
                           {"t", AmountText(t)},
                           {"x", AmountText(x)},
                           {"w", w}});
}

}  // namespace generators
