// Simultaneous equations: two numbers tied by a fraction in words, two numbers from fractions of
// their sum and difference, and a sum of money shared so that fractions of the shares are equal.

#include <array>

#include "generators/common/Money.h"
#include "generators/common/NumberTexts.h"
#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

namespace {

// A fraction of a whole number divisible by its denominator, named in words.
struct Part {
  QString word;
  int value = 0;
};

Part PartOf(int whole, int numerator, int denominator) {
  return {FractionWord(numerator, denominator), whole / denominator * numerator};
}

// "four-fifths" ... "one-fifth" by a draw from 1 to 4.
Part Fifths(platform::Random& r, int whole) { return PartOf(whole, 5 - r.InRange(1, 4), 5); }

// "three-quarters" or "one-quarter", "two-thirds" or "one-third", by a draw from 1 to 2.
Part QuartersOrThirds(platform::Random& r, int whole, int denominator) {
  return PartOf(whole, r.InRange(1, 2) == 1 ? denominator - 1 : 1, denominator);
}

}  // namespace

void L919Sm02TwoNrs2() {
  platform::Random r;
  const int a = r.InRange(5, 50);
  const int d = r.InRange(2, 7);
  int k = d - 1;
  while (k >= 2 && a % k != 0) --k;
  if (k < 2) k = 1;
  const int b = a * d / k;
  // a is k/d of b; the word names that fraction in lowest terms.
  const int g = int(Gcd(k, d));
  const QString F = FractionWord(k / g, d / g);
  const QString sum = "The sum of two numbers is " + S(a + b) + ". ";
  switch (r.InRange(1, 3)) {
    case 1:
      return Write(sum + "If one number is " + F + " of the other, find the two numbers.",
                   S(a) + ", " + S(b));
    case 2:
      return Write(sum + "If one number is " + F + " of the other, what is the smaller number?",
                   "Smaller number: " + S(a));
    default:
      return Write(sum + "One number is " + F + " of the other. What is the larger number?",
                   "Larger number: " + S(b));
  }
}

void L919Sm04TwoNrs4() {
  platform::Random r;
  const auto divisible = [](int v) { return v % 2 == 0 || v % 3 == 0 || v % 5 == 0; };
  int x = 0, y = 0;
  do {
    do {
      x = r.InRange(5, 100);
      y = r.InRange(5, 100);
    } while (x - y <= 2 && y - x <= 2);
  } while (!divisible(x + y) || !divisible(x > y ? x - y : y - x));
  const int s = x + y, d = x > y ? x - y : y - x;
  // Fractions of the sum try fifths first; fractions of the difference try fifths last.
  Part ofSum;
  if (s % 5 == 0)
    ofSum = Fifths(r, s);
  else if (s % 4 == 0)
    ofSum = QuartersOrThirds(r, s, 4);
  else if (s % 3 == 0)
    ofSum = QuartersOrThirds(r, s, 3);
  else
    ofSum = PartOf(s, 1, 2);
  Part ofDifference;
  if (d % 4 == 0)
    ofDifference = QuartersOrThirds(r, d, 4);
  else if (d % 3 == 0)
    ofDifference = QuartersOrThirds(r, d, 3);
  else if (d % 2 == 0)
    ofDifference = PartOf(d, 1, 2);
  else
    ofDifference = Fifths(r, d);
  const QString q = r.InRange(1, 2) == 1
                        ? "If " + ofSum.word + " of the sum of two numbers is " + S(ofSum.value) +
                              " and " + ofDifference.word + " of their difference is " +
                              S(ofDifference.value) + ", find the two numbers."
                        : "Given that " + ofDifference.word +
                              " of the difference of two numbers is " + S(ofDifference.value) +
                              ", and " + ofSum.word + " of their sum is " + S(ofSum.value) +
                              ", find the numbers.";
  Write(q, S(x) + ", " + S(y));
}

void L919Sm13ShareMoney() {
  // One of R parts, for the ratio's terms 2 ... 9.
  static constexpr std::array<const char*, 8> kOnePart = {"half",       "one-third", "one-quarter",
                                                          "one-fifth",  "one-sixth", "one-seventh",
                                                          "one-eighth", "one-ninth"};
  platform::Random r;
  int t = 0, c = 0, m1 = 0, r1 = 0, r2 = 0;
  for (;;) {
    t = r.InRange(80, 1000);
    c = r.InRange(3, 11);
    // Three parts leave no first share of 2 ... c - 2 parts: the attempt starts again.
    if (c == 3) continue;
    m1 = r.InRange(2, c - 2);
    r1 = m1, r2 = c - m1;
    LowestTerms(r1, r2);
    if (t % c == 0 && r1 >= 3) break;
  }
  const int part = t / c;
  const QString rest =
      r2 == 1 ? " is to be divided between two people such that one share is " +
                    QString(kOnePart[r1 - 2]) + " of the other. How much will each receive?"
              : " is to be divided between two people such that " + QString(kOnePart[r1 - 2]) +
                    " of one share is equal to " + kOnePart[r2 - 2] +
                    " of the other share. How much will each receive?";
  const QString total = MoneyGrouped(t);
  Write((r.InRange(1, 2) == 1 ? "A sum of " + total : total) + rest,
        MoneyWhole(m1 * part) + ", " + MoneyWhole((c - m1) * part));
}

}  // namespace generators
