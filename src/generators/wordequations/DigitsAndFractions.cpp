// Simultaneous equations: a two-digit number and its reversal, a fraction that two changes turn
// into named fractions, and a fraction from the sum of its terms.

#include "generators/common/NumberTexts.h"
#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

namespace {

// One change of both terms of n/d by an amount from 1 to 5, drawn again while it equals avoid: an
// amount below n is subtracted or added by a second draw, any other amount is added.
struct Change {
  int amount = 0;
  bool adds = true;
  int numerator = 0, denominator = 0;  // the changed fraction in lowest terms
  bool passes = false;
};

Change DrawChange(platform::Random& r, int n, int d, int avoid) {
  Change c;
  do {
    c.amount = r.InRange(1, 5);
  } while (c.amount == avoid);
  c.adds = c.amount >= n || r.InRange(1, 2) == 2;
  const int a = c.adds ? n + c.amount : n - c.amount;
  const int b = c.adds ? d + c.amount : d - c.amount;
  const int g = int(Gcd(a, b));
  c.numerator = a / g, c.denominator = b / g;
  // Only a fraction that reduces, to a word of the table, makes a fact worth stating.
  c.passes = g > 1 && c.numerator <= 7 && c.denominator >= 2 && c.denominator <= 8;
  return c;
}

}  // namespace

void L919Sm08TwoDigitNr() {
  platform::Random r;
  int t = 0, u = 0;
  do {
    t = r.InRange(1, 9);
    u = r.InRange(1, 9);
  } while (t == u);
  const int p = r.InRange(1, 3);
  const int v = (p == 2 && t < u) || p == 3 ? r.InRange(1, 2) : 0;
  const int x = 10 * t + u, reversed = 10 * u + t;
  const bool smaller = x < reversed;
  const QString s = S(x + reversed), g = S(smaller ? reversed - x : x - reversed),
                k = S(smaller ? u - t : t - u), h = S(t + u);
  const QString added =
      "When a two-digit number is added to the number with its digits reversed, the result is ";
  const QString find = ". Find the original number.";
  QString q;
  if (p == 1) {
    q = added + s +
        (smaller ? ". If the number is subtracted from the number with the digits reversed, the "
                   "result is "
                 : ". If the number with the digits reversed is subtracted from the original "
                   "number, the result is ") +
        g + find;
  } else if (p == 2) {
    if (!smaller)
      q = added + s + ". The tens digit is greater than the units digit by " + k + find;
    else if (v == 1)
      q = added + s + ". The tens digit is less than the units digit by " + k + find;
    else
      q = "The tens digit of a two-digit number is less than the units digit by " + k +
          ". When the two-digit number is added to the number with its digits reversed, the "
          "result is " +
          s + find;
  } else {
    q = (v == 1 ? "The sum of the digits of a two-digit number is "
                : "A two-digit number is such that the sum of its digits is ") +
        h +
        (smaller ? ". When the original number is subtracted from the number with its digits "
                   "reversed, the result is "
                 : ". When the number with the digits reversed is subtracted from the original "
                   "number, the result is ") +
        g + find;
  }
  Write(q, S(x));
}

void L919Sm09Fraction() {
  platform::Random r;
  int n = 0, d = 0;
  Change first, second;
  for (;;) {
    do {
      n = r.InRange(3, 12);
      d = r.InRange(6, 19);
    } while (n >= d || Gcd(n, d) > 1);
    first = DrawChange(r, n, d, 0);
    if (!first.passes) continue;
    second = DrawChange(r, n, d, first.amount);
    if (second.passes) break;
  }
  const auto amount = [](const Change& c) {
    return (c.amount == 1 ? QStringLiteral("one") : S(c.amount)) +
           (c.adds ? " is added to" : " is subtracted from");
  };
  const QString f1 = FractionWord(first.numerator, first.denominator),
                f2 = FractionWord(second.numerator, second.denominator);
  const QString both = " both the numerator and the denominator";
  Write(r.InRange(1, 2) == 1
            ? "When " + amount(first) + both + " of a fraction, it becomes " + f1 + ". If " +
                  amount(second) + both + ", it becomes " + f2 + ". Find the fraction."
            : "A fraction becomes " + f1 + " when " + amount(first) + both + ". It becomes " + f2 +
                  " if " + amount(second) + both + ". Find the fraction.",
        S(n) + "/" + S(d));
}

void L919Sm11Fraction2() {
  platform::Random r;
  int n = 0, d = 0;
  do {
    n = r.InRange(3, 12);
    d = r.InRange(6, 19);
  } while (n >= d);
  const int m = r.InRange(1, 5);
  const QString opening = "The sum of the numerator and denominator of a fraction is " + S(n + d);
  const QString a = S(m * d - n);
  // The answer keeps the fraction as drawn: the stated sum fixes both terms.
  Write(r.InRange(1, 2) == 1
            ? opening + ". If " + a + " is added to the numerator, the fraction becomes " + S(m) +
                  ". Find the fraction."
            : opening + ". If I add " + a + " to the numerator, the fraction becomes " + S(m) +
                  ". What is the fraction?",
        S(n) + "/" + S(d));
}

}  // namespace generators
