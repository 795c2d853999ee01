// Discount: a marked price, a rate, the discount and the sale price; the question states two and
// asks for a third.

#include <array>

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using Phrasings = std::array<Phrasing, 7>;

// M the marked price, R the rate, D the discount, S the sale price. Both members share the plan:
// phrasing f asks the same thing in each.
constexpr Phrasings kSmallPrices = {{
    {"A supermarket gives a discount of {R}% on the marked prices of all goods sold. A customer "
     "bought goods with a total value of {$}{M}. Find the amount the customer has to pay after "
     "discount.",
     "{$}{S}"},
    {"The list price of an oven toaster is {$}{M} but it is sold for {$}{S} after a discount. Find "
     "the percentage discount.",
     "{R}%"},
    {"A radio is sold for {$}{S} after a discount of {$}{D} on the marked price. What percentage "
     "of the marked price is the discount?",
     "{R}%"},
    {"A DVD player is sold for {$}{S} after a discount of {R}% off the list price. Find its list "
     "price.",
     "{$}{M}"},
    {"The sale price of a blender is {R}% off its marked price. If its marked price is {$}{M}, "
     "find the sale price.",
     "{$}{S}"},
    {"John is given a discount of {R}% off the marked price of a game set. If the discount is "
     "{$}{D}, find the price John has to pay for the set.",
     "{$}{S}"},
    {"At a sale, all items are given a discount of {R}% off the marked price. If the discount on "
     "an item is {$}{D}, find its marked price.",
     "{$}{M}"},
}};

// In each entry the two stated amounts fix the rest. The third states S and D but never M, so the
// solver adds them first: S 720 and D 80 give M 800 and R 10%. A placeholder must match a name
// passed by L921Discount2, including its case.
constexpr Phrasings kLargePrices = {{
    {"A store gives a discount of {R}% on the marked prices of all products sold. A customer "
     "bought products with a total value of {$}{M}. Find the amount the customer has to pay after "
     "discount.",
     "{$}{S}"},
    {"The list price of an LCD TV set is {$}{M}. It is sold for {$}{S} after a discount. Find "
     "the percentage discount.",
     "{R}%"},
    {"A hi-fi set is sold for {$}{S} after a discount of {$}{D} on the normal price. Express the "
     "discount as a percentage of the normal price.",
     "{R}%"},
    {"A computer is sold for {$}{S} after a discount of {R}% off the list price. Find its list "
     "price.",
     "{$}{M}"},
    {"The sale price of a sofa set is {R}% off its marked price. If its marked price is {$}{M}, "
     "find the sale price.",
     "{$}{S}"},
    {"A man is given a discount of {R}% off the marked price of a refrigerator. If the discount is "
     "{$}{D}, find how much the man has to pay for the refrigerator.",
     "{$}{S}"},
    {"A bedroom set is sold at a discount of {R}% off the usual price. If the discount on the set "
     "is {$}{D}, find its usual price.",
     "{$}{M}"},
}};

}  // namespace

// Draws the price and rate at random and repeats until the discount can be written with one
// decimal place. The sale price follows by subtraction, so the discount is the one value that
// needs testing.
void L921Discount1() {
  platform::Random random;
  int m = 0, r = 0;
  double d = 0;
  do {
    m = random.InRange(80, 200);
    r = random.InRange(5, 20);
    // For m 85 and r 10, d is 8.5 and is kept; r 5 gives 4.25, and 42.5 is not whole, so both
    // numbers are drawn again. The test compares doubles exactly, so a product that lands a hair
    // off a tenth through rounding is redrawn too.
    d = (double(r) / 100.0) * double(m);
  } while (d * 10.0 != platform::Round(d * 10.0));  // a discount in whole tenths
  const double s = double(m) - d;
  // f counts from 1 and the table from 0, hence f - 1 below. The upper bound must stay equal to
  // the size of Phrasings.
  const int f = random.InRange(1, 7);
  // All four values are passed whichever phrasing was drawn, so the answer always comes from the
  // same numbers as the question.
  WritePhrasing(kSmallPrices[f - 1], {{"M", platform::Str(m)},
                                      {"R", platform::Str(r)},
                                      {"S", AmountText(s)},
                                      {"D", AmountText(d)}});
}

// Works like L921Discount1 on larger prices, but keeps only whole discounts, which makes the sale
// price whole as well.
void L921Discount2() {
  platform::Random random;
  int m = 0, r = 0;
  double d = 0;
  do {
    m = random.InRange(600, 4000);
    r = random.InRange(10, 40);
    // With m 640 and r 15, d is 96 and s becomes 544; m 650 at the same rate gives 97.5 and is
    // redrawn.
    d = (double(r) / 100.0) * double(m);
  } while (d != platform::Round(d));  // a whole discount
  const double s = double(m) - d;
  const int f = random.InRange(1, 7);
  // Shared by the three money amounts, since prices here can pass 1000; the rate stays plain.
  const QString grouped = QStringLiteral("#,###");
  WritePhrasing(kLargePrices[f - 1], {{"M", platform::Format(double(m), grouped)},
                                      {"R", platform::Str(r)},
                                      {"S", AmountText(s, grouped)},
                                      {"D", AmountText(d, grouped)}});
}

}  // namespace generators
