// Sharing money in a ratio of two or three terms, and a price changed in a ratio. The amounts
// come from the terms as drawn; the ratio stated is in lowest terms.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// One draw of a, b and m fixes both shares and their sum, and each wording states the ratio with
// one of these amounts and asks for another, or for both shares. With a = 2, b = 6 and m = 50 the
// shares are 100 and 300, the sum 400 and the ratio 1 : 3.
void L920RatioTwoShares() {
  platform::Random r;
  int a = r.InRange(1, 9);
  int b = r.InRange(a + 1, 15);
  const int m = 10 * r.InRange(2, 10);
  // These products need a and b as drawn, so they must stay above LowestTerms, which changes both
  // in place.
  const int smaller = a * m, larger = b * m, sum = smaller + larger;
  LowestTerms(a, b);
  const QString ratio = S(a) + " : " + Grouped3(b);
  // The smaller share is at most 9 * 100 = 900 and needs no grouping; the larger can reach 1500
  // and the sum 2400, so those two are grouped.
  const QString p = Cur(S(smaller)), q = Cur(Grouped3(larger)), t = Cur(Grouped3(sum));
  switch (r.InRange(1, 7)) {
    case 1:
      return Write("Two sums of money are in the ratio " + ratio + ". The smaller amount is " + p +
                       ". Find the larger amount.",
                   q);
    case 2:
      return Write("The ratio of two sums of money is " + ratio + ". The larger amount is " + q +
                       ". Find the smaller amount.",
                   p);
    case 3:
      return Write("A sum of money is divided in the ratio " + ratio + ". The smaller amount is " +
                       p + ". Find the original sum.",
                   t);
    case 4:
      return Write("A sum of money is divided in the ratio " + ratio + ". The larger amount is " +
                       q + ". Find the original sum.",
                   t);
    case 5:
      return Write("A sum of " + t + " is to be divided between two people in the ratio " + ratio +
                       ". Find the amount each person will get.",
                   p + "; " + q);
    case 6:
      return Write("A sum of " + t + " is to be divided into two shares in the ratio " + ratio +
                       ". Find the smaller share.",
                   p);
    default:
      return Write("A sum of " + t + " is to be divided into two shares in the ratio " + ratio +
                       ". Find the larger share.",
                   q);
  }
}

// The old and new prices are a and b parts of m, so both are whole. With a = 8, b = 10 and m = 5
// the price goes from 40 to 50 in the ratio 5 : 4, and 40 * 5 / 4 leads back to 50.
void L920RatioPriceIncrease() {
  platform::Random r;
  int a = 0, b = 0;
  // Terms of 1 and 2 cannot pass: the smallest rise, 1, is already at least half of them. For a =
  // 4 only b = 5 passes, since 6 gives a rise of exactly half.
  do {  // the rise stays below half the old price
    a = r.InRange(3, 12);
    b = r.InRange(a + 1, 15);
  } while (b - a >= a / 2.0);
  const int m = r.InRange(2, 10);
  // The highest price is 15 * 10 = 150, so plain digits do without grouping. Both texts are made
  // before the terms are reduced.
  const QString p = Cur(S(a * m)), q = Cur(S(b * m));
  LowestTerms(a, b);
  // A ratio of change is the new price to the old.
  switch (r.InRange(1, 4)) {
    case 1:
      return Write("The price of an article is increased in the ratio " + RatioText({b, a}) +
                       ". The original price was " + p + ". Find the new price.",
                   q);
    case 2:
      return Write("After an increase in price in the ratio " + RatioText({b, a}) +
                       ", the price of an article is " + q + ". Find the original price.",
                   p);
    case 3:
      return Write("The price of an article is increased from " + p + " to " + q +
                       ". In what ratio is the price increased?",
                   RatioText({b, a}));
    default:
      return Write("The price of an article is reduced from " + q + " to " + p +
                       ". In what ratio is the price decreased?",
                   RatioText({a, b}));
  }
}

// Each term is drawn above the one before, so the shares differ and the largest and smallest are
// unique: w comes from c and u from a. With 1, 3, 5 and m = 200 the sum of 1800 splits into 200,
// 600 and 1000.
void L920RatioThreeShares() {
  platform::Random r;
  int a = r.InRange(1, 5);
  // The upper limits leave room at each step: a is at most 5 and b at most 10, so neither range
  // can be empty.
  int b = r.InRange(a + 1, 10);
  int c = r.InRange(b + 1, 15);
  const int m = 100 * r.InRange(2, 10);
  const QString u = Cur(Grouped3(a * m)), v = Cur(Grouped3(b * m)), w = Cur(Grouped3(c * m));
  const QString sum = Cur(Grouped3((a + b + c) * m));
  LowestTerms(a, b, c);
  const QString question = "A sum of " + sum + " is divided in the ratio " + RatioText({a, b, c});
  switch (r.InRange(1, 3)) {
    case 1:
      return Write(question + ". Find the largest share.", w);
    case 2:
      return Write(question + ". Find the smallest share.", u);
    // The three shares are listed in the order of the ratio's terms, smallest first.
    default:
      return Write(question + ". Find each share.", u + ", " + v + ", " + w);
  }
}

}  // namespace generators
