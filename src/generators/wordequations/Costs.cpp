// Simultaneous equations on prices: two purchases of two household items or two fruits, and
// books bought at two prices.

#include <array>

#include "generators/common/Money.h"
#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

namespace {

// Two kinds of goods: plural names for the question, labels for the answer, and the ranges the
// price of one piece of each is drawn from.
struct Goods {
  const char *plural1, *plural2, *label1, *label2;
  int low1, high1, low2, high2;
};

// Quantities of two purchases, the second never in proportion to the first.
struct Purchases {
  int a, b, c, d;
};

Purchases DrawPurchases(platform::Random& r) {
  Purchases p{};
  p.a = r.InRange(2, 12);
  p.b = r.InRange(2, 12);
  do {
    p.c = r.InRange(2, 12);
    p.d = r.InRange(2, 12);
  } while (p.a * p.d == p.b * p.c);
  return p;
}

// The question both kinds of purchase share, with the two totals as written.
QString PurchaseQuestion(bool first, const Goods& goods, const Purchases& p, const QString& t1,
                         const QString& t2, const QString& ending) {
  const QString w1 = goods.plural1, w2 = goods.plural2;
  const QString one = S(p.a) + " " + w1 + " and " + S(p.b) + " " + w2;
  const QString two = S(p.c) + " " + w1 + " and " + S(p.d) + " " + w2;
  return first ? one + " cost " + t1 + " while " + two + " cost " + t2 + ending
               : "The cost of " + one + " is " + t1 + " while the cost of " + two + " is " + t2 +
                     ending;
}

}  // namespace

void L919Sm06CostOfItems() {
  static constexpr std::array<Goods, 5> kItems = {{
      {"chairs", "stools", "Chair", "Stool", 15, 60, 5, 20},
      {"belts", "wallets", "Belt", "Wallet", 5, 60, 5, 60},
      {"radio sets", "CD players", "Radio", "CD player", 10, 100, 30, 120},
      {"pots", "pans", "Pot", "Pan", 5, 20, 5, 20},
      {"toasters", "fans", "Toaster", "Fan", 20, 120, 10, 90},
  }};
  platform::Random r;
  const Goods& items = kItems[r.InRange(1, 5) - 1];
  const int u = r.InRange(items.low1, items.high1);
  const int v = r.InRange(items.low2, items.high2);
  const Purchases p = DrawPurchases(r);
  const QString t1 = MoneyGrouped(u * p.a + v * p.b), t2 = MoneyGrouped(u * p.c + v * p.d);
  const bool first = r.InRange(1, 2) == 1;
  Write(PurchaseQuestion(first, items, p, t1, t2, ". Find the cost of each item."),
        QString(items.label1) + " " + MoneyWhole(u) + ", " + items.label2 + " " + MoneyWhole(v));
}

void L919Sm07CostOfFruits() {
  // Prices in tenths of a unit.
  static constexpr std::array<Goods, 5> kFruits = {{
      {"apples", "oranges", "Apple", "Orange", 2, 12, 2, 12},
      {"pears", "peaches", "Pear", "Peach", 3, 30, 3, 30},
      {"mangoes", "guavas", "Mango", "Guava", 8, 50, 8, 30},
      {"melons", "papayas", "Melon", "Papaya", 50, 90, 8, 40},
      {"durians", "mangosteens", "Durian", "Mangosteen", 10, 120, 2, 8},
  }};
  platform::Random r;
  const Goods& fruits = kFruits[r.InRange(1, 5) - 1];
  const int g = r.InRange(fruits.low1, fruits.high1);
  const int h = r.InRange(fruits.low2, fruits.high2);
  const Purchases p = DrawPurchases(r);
  // Totals in whole tenths, so that a whole total is written as one ("3", not "3.00").
  const QString t1 = MoneyTenths(g * p.a + h * p.b), t2 = MoneyTenths(g * p.c + h * p.d);
  const bool first = r.InRange(1, 2) == 1;
  Write(
      PurchaseQuestion(
          first, fruits, p, t1, t2,
          first ? ". What is the cost of each fruit?" : ". Find the cost of each fruit."),
      QString(fruits.label1) + " " + MoneyTenths(g) + ", " + fruits.label2 + " " + MoneyTenths(h));
}

void L919Sm17CostOfBooks() {
  platform::Random r;
  int a = 0, b = 0;
  do {
    a = r.InRange(1, 8);
    b = r.InRange(1, 8);
  } while (a + b <= 4);
  int g = 0, h = 0;  // the prices in tenths
  do {
    g = r.InRange(11, 100);
    h = r.InRange(11, 100);
  } while (g == h);
  const QString u = MoneyTenths(g), v = MoneyTenths(h);
  const QString total = MoneyTenths(a * g + b * h, true);
  // Two blanks stand after "each." before "He".
  const QString opening = "A man bought " + S(a + b) + " books. Some cost " + u +
                          " each and the others cost " + v + " each.  He spent a total of " +
                          total + ". How many ";
  Write(opening +
            (r.InRange(1, 2) == 1 ? "books of each type did he buy?" : "of each type did he buy?"),
        u + " bk " + S(a) + ", " + v + " bk " + S(b));
}

}  // namespace generators
