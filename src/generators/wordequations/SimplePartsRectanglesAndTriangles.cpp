// Simple equations: a number and a fraction of it, think of a number, consecutive even and odd
// numbers, sum and difference, a rectangle's perimeter, books at two prices and an equilateral
// triangle with sides in x.

#include <array>
#include <cstdlib>

#include "generators/common/Money.h"
#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

namespace {

// Two consecutive even or odd numbers from their sum.
void ConsecutiveNumbers(bool even) {
  // n is the smaller number and the other is n + 2, so the sum told is 2n + 2: n = 14 gives 14 and
  // 16 with sum 30.
  platform::Random r;
  int n = 0;
  do {
    // The range holds both parities, so drawing again until n has the wanted one always ends.
    n = r.InRange(4, 300);
  } while ((n % 2 == 0) != even);
  const int v = r.InRange(1, 2);
  const QString kind = even ? "even" : "odd";
  const QString s = S(n + (n + 2));
  Write(v == 1 ? "Find two consecutive " + kind + " numbers whose sum is " + s + "."
               : "The sum of two consecutive " + kind + " numbers is " + s + ". Find the numbers.",
        S(n) + ", " + S(n + 2));
}

// A side m x + k of the triangle: the constant left out when 0, a negative one as " - " and its
// magnitude.
QString Side(int m, int k) {
  // The coefficient is written even when it is 1; the caller draws m from 2 to 10, so "1x" does
  // not come up.
  const QString x = S(m) + "x";
  if (k > 0) return x + " + " + S(k);
  if (k == 0) return x;
  return x + " - " + S(std::abs(k));
}

}  // namespace

// Draws the part p first and works back to the number n, dividing p by the numerator only where
// that leaves no remainder. The question tells n + p and the answer is n.
void L919Sp14NrPlusPart() {
  platform::Random r;
  const int p = r.InRange(6, 50);
  const int k = r.InRange(2, 5);
  // The first row of k whose condition holds: W of n is always p.
  int n = 0;
  QString W;
  switch (k) {
    case 2:
      n = 2 * p, W = "half";
      break;
    case 3:
      if (p % 2 == 0)
        n = 3 * p / 2, W = "two-thirds";
      else
        n = 3 * p, W = "one-third";
      break;
    case 4:
      if (p % 3 == 0)
        n = 4 * p / 3, W = "three-quarters";
      else
        n = 4 * p, W = "one-quarter";
      break;
    default:
      // The order only picks the wording when several numerators divide p. With p = 12 the first
      // test wins: n = 5 * 12 / 4 = 15, "four-fifths", and the total told is 27. The last branch
      // needs no test, since a numerator of 1 divides any p.
      if (p % 4 == 0)
        n = 5 * p / 4, W = "four-fifths";
      else if (p % 3 == 0)
        n = 5 * p / 3, W = "three-fifths";
      else if (p % 2 == 0)
        n = 5 * p / 2, W = "two-fifths";
      else
        n = 5 * p, W = "one-fifth";
      break;
  }
  const int v = r.InRange(1, 2);
  const QString t = S(n + p);
  Write(v == 1
            ? "When a number is added to " + W + " of itself, the result is " + t +
                  ". Find the number."
            : "Find a number which, when added to " + W + " of itself, gives a total of " + t + ".",
        S(n));
}

void L919Sp15ThinkNr() {
  platform::Random r;
  const int x = r.InRange(6, 50);
  const int a = r.InRange(2, 10);
  const int m = r.InRange(2, 10);
  // The comparison comes first, so the second draw is made only when x - a is at least 1. This
  // keeps the told result positive, and it also means the number of draws depends on a and x.
  const bool subtract = a < x && r.InRange(1, 2) == 1;
  // With x = 20, a = 5 and m = 3 the subtracting text tells 45 and the adding one 75; both have
  // the answer 20.
  const QString q =
      subtract ? "I think of a number, subtract " + S(a) + " from it and multiply the result by " +
                     S(m) + ". If the final result is " + S((x - a) * m) + ", find the number."
               : "I think of a number, add " + S(a) + " to it and then multiply the result by " +
                     S(m) + ". If the final result is " + S((x + a) * m) + ", find the number.";
  Write(q, S(x));
}

void L919Sp16ConsEvenNr() { ConsecutiveNumbers(true); }

void L919Sp17ConsOddNr() { ConsecutiveNumbers(false); }

void L919Sp18TwoNrs3() {
  platform::Random r;
  int a = 0, b = 0;
  // Equal numbers are drawn again, so the difference told is at least 1.
  do {
    a = r.InRange(4, 100);
    b = r.InRange(4, 100);
  } while (a == b);
  const int v = r.InRange(1, 2);
  // Either number may be the larger, so the difference is taken from the larger one. The answer
  // keeps the order of the draws: a = 10, b = 25 tells 35 and 15 and answers "10, 25".
  const QString s = S(a + b), d = S(a > b ? a - b : b - a);
  Write(v == 1 ? "The sum of two numbers is " + s + " and their difference is " + d +
                     ". Find the numbers."
               : "Find two numbers whose sum is " + s + " and whose difference is " + d + ".",
        S(a) + ", " + S(b));
}

void L919Sp19PerRect() {
  platform::Random r;
  const int b = r.InRange(3, 20);
  const int d = r.InRange(1, 10);
  // The length is built from the breadth, so both wordings fit the same figures: b = 8 and d = 3
  // give L = 11 and a perimeter of 38.
  const int L = b + d;
  const QString P = S(2 * (b + L));
  if (r.InRange(1, 2) == 1)
    Write("The length of a rectangle is " + S(d) +
              " cm longer than its breadth. Its perimeter is " + P +
              " cm. Find the dimensions of the rectangle.",
          "L " + S(L) + " cm, B " + S(b) + " cm");
  else
    Write("The width of a rectangle is " + S(d) + " cm shorter than its length. Its perimeter is " +
              P + " cm. Find its length.",
          "Length " + S(L) + " cm");
}

void L919Sp20CostOfBooks() {
  platform::Random r;
  int a = 0, b = 0;
  // Totals below five books are drawn again.
  do {
    a = r.InRange(1, 10);
    b = r.InRange(2, 10);
  } while (a + b <= 4);
  int p = 0, q = 0;
  // The prices must differ: at one common price the total would follow from the number of books
  // alone, and the split could not be found.
  do {
    p = r.InRange(1, 15);
    q = r.InRange(1, 10);
  } while (p == q);
  const QString A = MoneyWhole(p), B = MoneyWhole(q), T = MoneyWhole(a * p + b * q);
  // One flag picks both the price asked about and the count in the answer, so the two must change
  // together. For a = 4 at 5 and b = 3 at 2 the text tells 7 books and a total of 26, and the
  // answer is 4 or 3.
  const bool first = r.InRange(1, 2) == 1;
  // Two blanks stand after "each." before "He".
  Write("A man bought " + S(a + b) + " books. Some cost " + A + " each and the others cost " + B +
            " each.  He spent a total of " + T + ". How many " + (first ? A : B) +
            " books did he buy?",
        S(first ? a : b));
}

void L919Sp21ThinkNr2() {
  platform::Random r;
  const int q = r.InRange(3, 30);
  const int d = r.InRange(2, 10);
  const int a = r.InRange(2, 10);
  // q is the quotient, not the number thought of. Subtracting is offered only when a < q, which
  // keeps q - a at 1 or more.
  const bool subtract = a < q && r.InRange(1, 2) == 1;
  const QString text = subtract
                           ? "I think of a number, divide it by " + S(d) + ", then subtract " +
                                 S(a) + ". If the result is " + S(q - a) + ", what is the number?"
                           : "I think of a number, divide it by " + S(d) + ", then add " + S(a) +
                                 ". If the result is " + S(q + a) + ", find the number.";
  // Multiplying back makes the division exact: q = 6 and d = 4 give the number 24, and with a = 5
  // the result told is 1 or 11.
  Write(text, S(q * d));
}

// Fixes x and the side length c first, then writes expressions in x that are equal to c at that x.
// The perimeter is therefore 3c whichever wording is drawn.
void L919Sp22EquilTriangles() {
  platform::Random r;
  const int x = r.InRange(1, 20);
  const int a = r.InRange(2, 10);
  const bool minus = a < x && r.InRange(1, 2) == 1;
  const int c = minus ? x - a : x + a;
  const QString F = (minus ? "x - " : "x + ") + S(a);
  const int m = r.InRange(2, 10);
  int m2 = 0;
  // Equal multipliers would give the same expression twice, and setting them equal would say
  // nothing about x.
  do {
    m2 = r.InRange(2, 10);
  } while (m2 == m);
  // The constant is whatever m * x lacks to reach c, and may be negative. With x = 3 and c = 7, m
  // = 2 gives "2x + 1" and m2 = 5 gives "5x - 8"; the perimeter is 21.
  const QString G = Side(m, c - m * x), H = Side(m2, c - m2 * x);
  const QString P = S(3 * c);
  // F appears only in the first wording; G and H are enough for the others because their
  // multipliers differ.
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("The three sides of an equilateral triangle are " + F + ", " + G + ", and " + H +
                       ". Find its perimeter.",
                   P);
    case 2:
      return Write("Two sides of an equilateral triangle are (" + G + ") cm and (" + H +
                       ") cm. Find its perimeter.",
                   P + " cm");
    default:
      return Write(
          "Two sides of an equilateral triangle are " + G + " and " + H + ". Find its perimeter.",
          P);
  }
}

}  // namespace generators
