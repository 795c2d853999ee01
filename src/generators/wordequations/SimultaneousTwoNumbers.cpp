// Simultaneous equations: two numbers from their sum and ratio, from their sum and difference,
// from two shifts that each make one a multiple of the other, and from a sum or difference with
// one shift.

#include <cstdlib>

#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

void L919Sm01TwoNrs() {
  platform::Random r;
  // The numbers may be halves, so they are held in halves: exact, and written as such.
  int x = 2 * r.InRange(2, 30);
  if (r.InRange(1, 2) == 1) x += 1;
  const int k = r.InRange(2, 10);
  const int p = r.InRange(1, 3);
  const int y = x * k;
  const QString opening = "The sum of two numbers is " + Halves(x + y) + ". If one number is " +
                          Times(k) + " the other, find the ";
  if (p == 1)
    Write(opening + "two numbers.", Halves(x) + ", " + Halves(y));
  else if (p == 2)
    Write(opening + "smaller number.", "Smaller number: " + Halves(x));
  else
    Write(opening + "larger number.", "Larger number: " + Halves(y));
}

void L919Sm03TwoNrs3() {
  platform::Random r;
  int x = 0, y = 0;
  do {
    x = r.InRange(4, 100);
    y = r.InRange(4, 100);
  } while (x == y);
  x *= 2, y *= 2;  // in halves
  if (r.InRange(1, 2) == 1) x += 1;
  if (r.InRange(1, 2) == 1) y += 1;
  if (r.InRange(1, 2) == 1) x = -x;
  if (r.InRange(1, 2) == 1) y = -y;
  const int p = r.InRange(1, 2);
  const QString s = Halves(x + y), d = Halves(y < x ? x - y : y - x);
  Write(p == 1 ? "The sum of two numbers is " + s + " and their difference is " + d +
                     ". Find the numbers."
               : "Find two numbers whose sum is " + s + " and whose difference is " + d + ".",
        Halves(x) + ", " + Halves(y));
}

void L919Sm10PairOfNrs() {
  platform::Random r;
  const int x = r.InRange(2, 30);
  int y = 0;
  do {
    y = r.InRange(2, 30);
  } while (y == x);
  // Each shift changes its number by at least 1: a multiple that the number already is ("subtract
  // 0 from the first") is drawn again.
  int k1 = 0, k2 = 0;
  do {
    k1 = r.InRange(2, 5);
  } while (k1 * y == x);
  do {
    k2 = r.InRange(2, 5);
  } while (k2 * x == y);
  const int p = r.InRange(1, 2);
  const auto shift = [](int e) {
    return e > 0 ? "add " + S(e) + " to" : "subtract " + S(std::abs(e)) + " from";
  };
  const QString w1 = shift(k1 * y - x), w2 = shift(k2 * x - y);
  Write(p == 1 ? "I think of a pair of numbers. If I " + w1 + " the first number, I get " + S(k1) +
                     " times the second. If I " + w2 + " the second number, I get " + S(k2) +
                     " times the first. What are the numbers?"
               : "I am thinking of two numbers. If I " + w1 + " the first, I get " + S(k1) +
                     " times the second. If I " + w2 + " the second, I get " + S(k2) +
                     " times the first. Find the numbers.",
        S(x) + ", " + S(y));
}

void L919Sm14TwoNrs5() {
  platform::Random r;
  int x = 0, y = 0, e = 0, ratio = 0;
  for (;;) {
    do {
      x = r.InRange(4, 50);
      y = r.InRange(4, 50);
    } while (y >= x);
    e = r.InRange(2, 12);
    if (r.InRange(1, 2) == 1) e = -e;
    // Whole numbers throughout: (x + e) / y is whole exactly when y divides x + e.
    if ((x + e) % y == 0 && (x + e) / y > 1) {
      ratio = (x + e) / y;
      break;
    }
  }
  const int p = r.InRange(1, 3);
  const QString w = e > 0 ? S(e) + " is added to" : S(-e) + " is subtracted from";
  const bool twice = ratio == 2;
  const QString multiple = Times(ratio);
  QString q;
  if (p == 1)
    q = "The sum of two numbers is " + S(x + y) + ". If " + w +
        " the first number, the result is equal to " + multiple + " the second number. " +
        (twice ? "What are the numbers?" : "Find the numbers.");
  else if (p == 2)
    q = "The sum of two numbers is " + S(x + y) + ". If " + w +
        " the larger number, the result is equal to " + multiple +
        " the smaller number. Find the numbers.";
  else
    q = "The difference between two numbers is " + S(x - y) + ". If " + w +
        " the first number, the result is equal to " + multiple + " the second number. " +
        (twice ? "What are the numbers?" : "Find the numbers.");
  Write(q, S(x) + ", " + S(y));
}

}  // namespace generators
