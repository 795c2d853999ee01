// Commission: on single sales, on houses and land, for tour guides, and a fixed salary plus a
// commission on the month's sales.

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// S the sale, P (or R) the rate, C the commission, F the fixed salary, T the month's income.
constexpr Phrasing kSales[] = {
    {"A salesman is paid a commission of {$}{C} for a TV set sold for {$}{S}. Express his "
     "commission as a percentage of the sale price.",
     "{P}%"},
    {"For selling an article for {$}{S}, a sales representative receives a commission of {$}{C}. "
     "Express his commission as a percentage of the sale price.",
     "{P}%"},
    {"An article is sold for {$}{S} and the salesman received a commission of {P}%. Find the "
     "amount of his commission.",
     "{$}{C}"},
    {"An article is sold for {$}{S} and the salesperson is paid a commission of {P}% of the sale "
     "price. Find how much commission the salesperson received.",
     "{$}{C}"},
    {"A salesman is paid a commission of {P}% for selling a sound system. If he receives a "
     "commission of {$}{C}, find the price of the sound system.",
     "{$}{S}"},
};

// The rate is {R} here, not {P} as in the single sales, and the letters must match the keys that
// L921Commission2 passes. The rows leave out the rate, the commission or the sale price from the
// question and give it as the answer.
constexpr Phrasing kHouses[] = {
    {"A housing agent is paid a commission of {$}{C} for a house sold for {$}{S}. Express his "
     "commission as a percentage of the sale price.",
     "{R}%"},
    {"For selling an apartment for {$}{S}, a real estate agent receives a commission of {$}{C}. "
     "Express his commission as a percentage of the sale price.",
     "{R}%"},
    {"A plot of land is sold for {$}{S} and the real estate agent received a commission of {R}%. "
     "Find the amount of his commission.",
     "{$}{C}"},
    {"A house is sold for {$}{S} and the agent is paid a commission of {R}% of the sale price. "
     "Find how much commission the agent received.",
     "{$}{C}"},
    {"A housing agent is paid a commission of {R}% for selling a house. If he receives a "
     "commission of {$}{C}, find the selling price of the house.",
     "{$}{S}"},
};

// Uses the same letters as the house texts, filled by L921Commission3. A row added here is not
// drawn until the range of k there grows with it.
constexpr Phrasing kTourists[] = {
    {"A tour guide is paid a commission of {$}{C} for bringing a group of tourists who spent a "
     "total of {$}{S} at a shop. Express his commission as a percentage of the sale price.",
     "{R}%"},
    {"A group of tourists spent {$}{S} at a shop. The tour guide who brought them there is paid a "
     "commission of {$}{C}. Express his commission as a percentage of the sale price.",
     "{R}%"},
    {"A group of tourists bought goods worth {$}{S} at a shop introduced by the tour guide who "
     "gets a commission of {R}%. Find the amount of his commission.",
     "{$}{C}"},
    {"A shop sold {$}{S} worth of goods to some tourists brought in by an agent who is paid a "
     "commission of {R}% of the sales. Find how much commission the agent received.",
     "{$}{C}"},
    {"A tour agent is paid a commission of {R}% for bringing tourists to a store. If he receives a "
     "commission of {$}{C}, find the amount of sales.",
     "{$}{S}"},
};

// Four quantities are tied by T = F + P% of S. Each row tells three of them and asks for the
// fourth, so a row stays solvable only if its answer's letter is kept out of its question.
constexpr Phrasing kSalary[] = {
    {"A salesman's total monthly income consists of {$}{F} plus a commission of {P}% on his total "
     "sales. If his total income for a certain month was {$}{T}, find the amount of his total "
     "sales.",
     "{$}{S}"},
    {"A sales representative is paid a fixed salary of {$}{F}, plus a commission of {P}% on his "
     "total sales. If his total sales for a particular month are {$}{S}, calculate his income for "
     "the month.",
     "{$}{T}"},
    {"A man sold {$}{S} worth of goods in a certain month. If he is paid a basic salary plus a "
     "commission of {P}% on the total sales, find his basic pay if his total income for the month "
     "was {$}{T}.",
     "{$}{F}"},
    {"The total amount of sales for a particular month was {$}{S} and the salesperson was paid "
     "{$}{F} plus a commission from the sales. The salesperson's total income for that month was "
     "{$}{T}. What percentage of the sales was his commission?",
     "{P}%"},
    {"A salesman is paid a commission of {P}% of his total sales and a fixed salary of {$}{F}. For "
     "a certain month, his total sales were {$}{S}. Find his total income for the month.",
     "{$}{T}"},
};

// A sale of a million or more is told in millions: 1,250,000 reads "1.25 million".
QString HousePrice(int s) {
  if (s < 1000000) return platform::Format(double(s), QStringLiteral("#,###,###"));
  // Sales arrive as multiples of 1000, so the quotient needs at most three decimals: 1,234,000 is
  // 1.234 million.
  return platform::Str(double(s) / 1000000.0) + QStringLiteral(" million");
}

}  // namespace

// Draws the sale and the rate, derives the commission, and only then picks the wording, so the
// same figures serve whichever quantity is asked for.
void L921Commission1() {
  platform::Random random;
  int s = 0, p = 0;
  double c = 0;
  // Keeps a commission of whole tenths, such as 12.5 for 5% of 250. As s is a multiple of 10 and p
  // is whole, the exact value always qualifies; a redraw comes only when rounding in the double
  // arithmetic leaves the product slightly off.
  do {
    s = 10 * random.InRange(20, 200);
    p = random.InRange(5, 20);
    c = (double(p) / 100.0) * double(s);
  } while (c * 10.0 != platform::Round(c * 10.0));
  const int k = random.InRange(1, 5);
  // The values for S, P and C are passed whichever row is drawn, and k runs from 1 while the table
  // starts at 0. The commission goes through AmountText because it may have a tenth.
  WritePhrasing(kSales[k - 1], {{"S", platform::Format(double(s), QStringLiteral("#,###"))},
                                {"P", platform::Str(p)},
                                {"C", AmountText(c)}});
}

// Sales run from 20,000 to 1,500,000 at rates of 0.5% to 2.5% in steps of a half, so the price may
// be told in either form of HousePrice.
void L921Commission2() {
  platform::Random random;
  int s = 0;
  double r = 0, c = 0;
  // With s in thousands and r in halves the exact commission is a multiple of 5, for instance 3750
  // for 1.5% of 250,000. The comparison therefore turns away only products that double rounding
  // has shifted.
  do {
    s = 1000 * random.InRange(20, 1500);
    r = double(random.InRange(1, 5)) / 2.0;
    c = (r / 100.0) * double(s);
  } while (c != platform::Round(c));
  const int k = random.InRange(1, 5);
  WritePhrasing(kHouses[k - 1], {{"S", HousePrice(s)},
                                 {"R", platform::Str(r)},
                                 {"C", AmountText(c, QStringLiteral("#,###,###"))}});
}

void L921Commission3() {
  platform::Random random;
  int s = 0;
  double r = 0, c = 0;
  // Here the test does real work: an odd number of hundreds at an odd number of half percents
  // gives a commission ending in a half. 1.5% of 700 is 10.5 and is drawn again, while 1.5% of 800
  // is 12 and is kept.
  do {
    s = 100 * random.InRange(5, 80);
    r = double(random.InRange(1, 6)) / 2.0;
    c = (r / 100.0) * double(s);
  } while (c != platform::Round(c));
  const int k = random.InRange(1, 5);
  WritePhrasing(kTourists[k - 1], {{"S", platform::Format(double(s), QStringLiteral("#,###"))},
                                   {"R", platform::Str(r)},
                                   {"C", AmountText(c)}});
}

// Builds the income from the sale, the rate and the fixed salary, so that any one of the four can
// be asked for.
void L921Commission4() {
  platform::Random random;
  int s = 0, p = 0;
  double c = 0;
  // Sales in whole hundreds at a whole rate give a commission that is whole in exact arithmetic;
  // the check on tenths guards only against rounding in the doubles.
  do {
    s = 100 * random.InRange(20, 500);
    p = random.InRange(2, 8);
    c = (double(p) / 100.0) * double(s);
  } while (c * 10.0 != platform::Round(c * 10.0));
  // Low rates go with a higher fixed salary.
  const int f = p < 5 ? 100 * random.InRange(9, 12) : 100 * random.InRange(2, 8);
  // 3% of 10,000 is 300, and with a fixed salary of 1000 the income told is 1300.
  const double t = c + double(f);
  const int k = random.InRange(1, 5);
  // T is formatted without decimals, which loses nothing while s stays a multiple of 100 and p and
  // f stay whole. Finer steps for the sale or the rate would need a format that shows the
  // fraction.
  WritePhrasing(kSalary[k - 1], {{"S", platform::Format(double(s), QStringLiteral("#,###,###"))},
                                 {"P", platform::Str(p)},
                                 {"F", platform::Format(double(f), QStringLiteral("#,###"))},
                                 {"T", platform::Format(t, QStringLiteral("#,###"))}});
}

}  // namespace generators
