// The ratio of three shares of money, the price of tea and coffee blends, and the ratio of
// newspaper sales.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// The question states the total and two shares, so C's share has to be found by subtraction before
// the ratio. With a = 2, b = 4, c = 6 and u = 300, A gets 600, B 1200 and the total is 3600; C is
// left with 1800 and the ratio is 1 : 2 : 3.
void L920RatioThreeShares2() {
  platform::Random r;
  int a = r.InRange(1, 5);
  int b = r.InRange(a + 1, 10);
  int c = r.InRange(b + 1, 15);
  const int u = 100 * r.InRange(2, 10);
  // The amounts are turned into text from the terms as drawn; after LowestTerms the same products
  // would give smaller sums that no longer fit u.
  const QString x = Cur(Grouped3(a * u)), y = Cur(Grouped3(b * u)), z = Cur(Grouped3(c * u));
  const QString t = Cur(Grouped3((a + b + c) * u));
  LowestTerms(a, b, c);
  const QString ratio = RatioText({a, b, c});
  const QString receives = " A receives " + x + " and B receives " + y + ". Find ";
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("A sum of " + t + " is shared among A, B and C." + receives +
                       "the ratio in which the money is shared.",
                   ratio);
    case 2:
      return Write("Three people, A, B and C, share " + t + " among themselves." + receives +
                       "the ratio in which the money is shared.",
                   ratio);
    default:
      return Write("A sum of " + t + " is shared among A, B and C." + receives +
                       "how much C receives and the ratio in which the money is shared.",
                   z + "; " + ratio);
  }
}

// The price of the mixture is the average of p and q weighted by x and y. At 1 : 3 with prices 24
// and 30 it is (24 + 90) / 4 = 28.50, which passes; at 1 : 2 with 20 and 21 it is 62 / 3, which
// has no end in decimals, so both the ratio and the prices are drawn again.
void L920RatioTeaMix() {
  platform::Random r;
  int x = 0, y = 0, p = 0, q = 0;
  double price = 0;
  // The price per kg is tested on the double as computed: 20.40 (1 : 4 at 22 and 20) never passes.
  do {
    x = r.InRange(1, 9);
    y = r.InRange(1, 9);
    while (y == x) y = r.InRange(1, 9);
    // Unequal x and y stay unequal when reduced, so 1 : 1 cannot occur. The reduction leaves the
    // average unchanged, as both terms lose the same factor.
    LowestTerms(x, y);
    p = r.InRange(20, 100);
    q = r.InRange(20, 100);
    while (q == p) q = r.InRange(20, 100);
    price = double(p * x + q * y) / double(x + y);
  } while (!HasDecimalsAtMost(price, 100));
  // The weight is drawn even when the wording asks only for the price per kg, so the draw that
  // picks the wording comes after it either way.
  const int w = r.InRange(2, 10);
  const double cost = price * w;
  const QString mixed = "Tea at " + Cur(S(p)) + " per kg is mixed with tea at " + Cur(S(q)) +
                        " per kg in the ratio " + RatioText({x, y}) + " by weight. Find the cost ";
  if (r.InRange(1, 2) == 1) {
    Write(mixed + "per kg of the mixture.", Money(price));
  } else {
    Write(mixed + "of " + S(w) + " kg of the mixture.", Money(cost));
  }
}

// This extends the weighted average to three coffees: at 1 : 2 : 1 with prices 10, 13 and 15 the
// mixture costs (10 + 26 + 15) / 4 = 12.75 per kg. Any price needing more than two decimals sends
// the whole set back to be drawn again.
void L920RatioCoffeeMix() {
  platform::Random r;
  int x = 0, y = 0, z = 0, p = 0, q = 0, s = 0;
  double price = 0;
  do {
    x = r.InRange(1, 9);
    y = r.InRange(1, 9);
    while (y == x) y = r.InRange(1, 9);
    // Unlike y, z may equal either of the other terms; a ratio such as 2 : 1 : 1 is allowed.
    z = r.InRange(1, 9);
    LowestTerms(x, y, z);
    p = r.InRange(6, 60);
    // The second and third prices are redrawn together until both differ from the first, but they
    // may equal each other.
    do {
      q = r.InRange(6, 60);
      s = r.InRange(6, 60);
    } while (q == p || s == p);
    price = double(p * x + q * y + s * z) / double(x + y + z);
  } while (!HasDecimalsAtMost(price, 100));
  const QString prices =
      Cur(S(p)) + " per kg, " + Cur(S(q)) + " per kg and " + Cur(S(s)) + " per kg, are ";
  const QString ending =
      " in the ratio " + RatioText({x, y, z}) + " by weight. Find the cost per kg of the mixture.";
  Write(r.InRange(1, 2) == 1
            ? "Three types of coffee, priced at " + prices + "mixed together" + ending
            : "Coffee at " + Cur(S(p)) + " per kg, " + Cur(S(q)) + " per kg and " + Cur(S(s)) +
                  " per kg are blended" + ending,
        Money(price));
}

// Sales are a and b parts of u copies, with p the smaller number and q the larger. With a = 4, b =
// 5 and u = 20 they are 80 and 100 copies; the questions on an increase then answer 5 : 4.
void L920RatioNewspaperSales() {
  platform::Random r;
  int a = 0, b = 0;
  // The half is taken as a double, so a = 3 with b = 4 passes (1 against 1.5), while a = 4 with b
  // = 6 is refused (2 against 2).
  do {  // the change stays below half the smaller number
    a = r.InRange(3, 12);
    b = r.InRange(a + 1, 15);
  } while (b - a >= a / 2.0);
  const int u = r.InRange(10, 30);
  // The copies are fixed before the terms are reduced, so they can carry a common factor beyond u.
  const int p = a * u, q = b * u;
  LowestTerms(a, b);
  // A ratio of change is the new number to the old one.
  switch (r.InRange(1, 4)) {
    case 1:
      return Write("A newspaper vendor sells " + S(p) + " copies of newspapers on weekdays and " +
                       S(q) + " copies on Sundays. Find the ratio of the increase on Sundays.",
                   RatioText({b, a}));
    case 2:
      return Write("The number of newspapers sold decreases in the ratio " + RatioText({b, a}) +
                       " on holidays. The number of copies sold on a normal day is " + S(q) +
                       ". Find the number of copies sold on holidays.",
                   S(p));
    case 3:
      return Write("A newspaper agent orders " + S(p) +
                       " copies of newspapers per day. On Saturdays he orders " + S(q) +
                       " copies. What is the ratio of the increase on Saturdays?",
                   RatioText({b, a}));
    default:
      return Write("A newspaper vendor sells " + S(q) +
                       " copies of newspapers on normal days and " + S(p) +
                       " copies on holidays. Find the ratio of the decrease during the "
                       "holidays.",
                   RatioText({a, b}));
  }
}

}  // namespace generators
