// Direct proportion on the cost of articles and fruit and the mass of books.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

namespace {

// Money in the proportion members: two decimals by "#.#0" when not whole (".75", "37.50").
QString M(double amount) { return Money(amount, QStringLiteral("#.#0")); }

}  // namespace

void L920PptCost() {
  platform::Random r;
  const double unit = r.InRange(10, 30) / 2.0;
  int a = 0, b = 0;
  do {
    a = r.InRange(2, 10);
    b = r.InRange(2, 10);
  } while (a == b);
  const QString ca = M(unit * a), cb = M(unit * b);
  // The odd phrasings give the cost of b and ask for a; the even ones the other way round. Draws
  // 6 and 7 both give the last phrasing.
  switch (r.InRange(1, 7)) {
    case 1:
      return Write("Find the cost of " + S(a) + " kg of biscuits if " + S(b) +
                       " kg of biscuits cost " + cb + ".",
                   ca);
    case 2:
      return Write("Given that " + S(a) + " kg of biscuits cost " + ca + ", find the cost of " +
                       S(b) + " kg of biscuits.",
                   cb);
    case 3:
      return Write("Find the cost of " + S(a) + " books if " + S(b) + " books cost " + cb + ".",
                   ca);
    case 4:
      return Write(
          "Given that " + S(a) + " books cost " + ca + ", find the cost of " + S(b) + " books.",
          cb);
    case 5:
      return Write(
          "Find the cost of " + S(a) + " pens, given that " + S(b) + " pens cost " + cb + ".", ca);
    default:
      return Write(
          "Given that " + S(a) + " pens cost " + ca + ", find the cost of " + S(b) + " pens.", cb);
  }
}

void L920PptCostApples() {
  platform::Random r;
  double c = 0, cost = 0;
  int a = 0, b = 0;
  // b fruit cost a whole number of tenths, and one fruit costs less than one unit.
  do {
    c = r.InRange(2, 10);
    a = r.InRange(2, 10);
    b = r.InRange(2, 10);
    cost = (c * b) / a;
  } while (!(a != b && HasDecimalsAtMost(cost, 10) && c / a < 1));
  const double unit = c / a;
  const QString sold = M(c) + " for " + S(a) + ", find the ";
  if (r.InRange(1, 2) == 1) {
    if (r.InRange(1, 2) == 1) {
      return Write("If apples are sold at " + sold + "cost of " + S(b) + " apples.", M(cost));
    }
    return Write("A packet of " + S(a) + " pears is sold for " + M(c) + ". Find the cost of " +
                     S(b) + " pears.",
                 M(cost));
  }
  // Only a price of one fruit in whole cents is asked for; otherwise the question goes the way
  // back, to the number of apples a sum buys.
  if (HasDecimalsAtMost(unit, 100)) {
    if (r.InRange(1, 2) == 1)
      return Write("If apples are sold at " + sold + "cost of each apple.", M(unit));
    return Write(
        "If oranges are sold at " + sold + "number of oranges I can buy with " + M(cost) + ".",
        S(b));
  }
  Write("If apples are sold at " + sold + "number of apples I can buy with " + M(cost) + ".", S(b));
}

void L920PptWeightBooks() {
  platform::Random r;
  double m = 0, y = 0;
  int a = 0, b = 0;
  // The mass of b books has at most one decimal, and one book weighs less than half a kg.
  do {
    m = r.InRange(2, 30);
    a = r.InRange(2, 100);
    b = r.InRange(2, 100);
    y = (m * b) / a;
  } while (!(a != b && HasDecimalsAtMost(y, 10) && m / a < 0.5));
  switch (r.InRange(1, 7)) {
    case 1:
      return Write("Find the mass of " + S(a) + " identical books if " + S(b) + " books weigh " +
                       S(y) + " kg.",
                   S(m) + " kg");
    case 2:
      return Write("Given that " + S(a) + " books weigh " + S(m) + " kg, find the mass of " + S(b) +
                       " books.",
                   S(y) + " kg");
    case 3:
      return Write("Find the mass of " + S(a) + " books if the mass of " + S(b) + " books is " +
                       S(y) + " kg.",
                   S(m) + " kg");
    default:  // four of the seven draws
      return Write("Given that " + S(a) + " books weigh " + S(m) +
                       " kg, how many books will weigh " + S(y) + " kg?",
                   S(b) + " books");
  }
}

}  // namespace generators
