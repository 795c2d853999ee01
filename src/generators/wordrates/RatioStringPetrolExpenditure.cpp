// Ratio problems on the pieces of a string, the price of petrol and a month's expenditure.

#include <array>
#include <vector>

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

void L920RatioStringCut() {
  platform::Random r;
  int a = r.InRange(1, 5);
  int b = r.InRange(a + 1, 10);
  int c = r.InRange(b + 1, 15);
  const int m = r.InRange(2, 10);  // cm in one part of the ratio as drawn
  const int pa = a * m, pb = b * m, pc = c * m;
  LowestTerms(a, b, c);
  const QString cut =
      "A string is cut into 3 pieces A, B and C, in the ratio " + RatioText({a, b, c}) + ". If ";
  QString longer;
  switch (r.InRange(1, 3)) {
    case 1:
      longer = "C is longer than B by " + S(pc - pb);
      break;
    case 2:
      longer = "C is longer than A by " + S(pc - pa);
      break;
    default:
      longer = "B is longer than A by " + S(pb - pa);
  }
  Write(cut + longer + " cm, find the length of the string.", S(pa + pb + pc) + " cm");
}

namespace {

// The price factor of a litre, in cents, chosen by the lower price's parts as drawn: the table
// keeps every price between 1.10 and 3.30.
int PetrolFactorCents(int p, platform::Random& r) {
  static const std::vector<int> k4 = {40, 35, 30}, k5 = {40, 30}, k678 = {20, 25, 30},
                                k9 = {15, 20, 25},
                                k10 = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
                                k12 = {11, 12, 13, 14, 15, 16, 17, 18};
  const std::vector<int>* row = nullptr;
  switch (p) {
    case 4:
      row = &k4;
      break;
    case 5:
      row = &k5;
      break;
    case 9:
      row = &k9;
      break;
    case 10:
      row = &k10;
      break;
    case 11:
      return 15;  // the only factor of this row: nothing is drawn
    case 12:
      row = &k12;
      break;
    default:
      row = &k678;
  }
  return (*row)[r.InRange(1, int(row->size())) - 1];
}

}  // namespace

void L920RatioPetrolPriceIncrease() {
  platform::Random r;
  int p = 0, q = 0;
  do {  // the rise stays below half the lower price
    p = r.InRange(4, 12);
    q = r.InRange(p + 1, p + 3);
  } while (q - p >= p / 2.0);
  int lower = p, higher = q;
  LowestTerms(lower, higher);
  // Prices in whole cents, so that a whole price such as 5 x 0.40 is written without decimals.
  const int cents = PetrolFactorCents(p, r);
  const QString low = Money(p * cents / 100.0), high = Money(q * cents / 100.0);
  if (r.InRange(1, 2) == 1) {
    Write("The price of 1 litre of petrol is increased from " + low + " to " + high +
              ". Find the ratio in which the price is increased.",
          RatioText({higher, lower}));
  } else {
    Write("The price of petrol is decreased from " + high + " to " + low +
              " per litre. Find the ratio in which the price is decreased.",
          RatioText({lower, higher}));
  }
}

void L920RatioExpenditureDecrease() {
  static const std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  platform::Random r;
  int a = 0, b = 0;
  do {  // the change stays below half the smaller expenditure
    a = r.InRange(3, 12);
    b = r.InRange(a + 1, 15);
  } while (b - a >= a / 2.0);
  const int m = r.InRange(2, 10);
  const int smaller = a * m * 10, larger = b * m * 10;
  LowestTerms(a, b);
  const int pair = r.InRange(1, 6);
  const QString earlier = kMonths[2 * pair - 2], later = kMonths[2 * pair - 1];
  const QString difference = Cur(S(larger - smaller));
  const QString ask = ". Find his expenditure in " + earlier + ".";
  if (r.InRange(1, 2) == 1) {
    Write("A man's expenditure in " + later + " decreased in the ratio " + RatioText({a, b}) +
              " compared to his expenditure in " + earlier + ", and as a result he saved " +
              difference + ask,
          Cur(Grouped(larger)));
  } else {
    Write("A man's expenditure in " + later + " increased in the ratio " + RatioText({b, a}) +
              " compared to his expenditure in " + earlier + ", and as a result he spent " +
              difference + " more" + ask,
          Cur(Grouped(smaller)));
  }
}

}  // namespace generators
