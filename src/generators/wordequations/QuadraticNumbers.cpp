// Quadratic equations on numbers: a number and its square, sums of squares, products, squares
// compared with multiples, think of a number, and consecutive odd or even numbers.

#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

namespace {

// Two roots as the answer gives them: the drawn one first, one value alone when they are equal.
QString Roots(int first, int second) {
  return first == second ? S(first) : S(first) + " or " + S(second);
}

// Two different numbers from 2 to 12, the smaller made negative when a coin says so (it never
// makes the larger one negative).
struct SignedPair {
  int a, b;
};

SignedPair DrawSignedPair(platform::Random& r) {
  SignedPair p{};
  do {
    p.a = r.InRange(2, 12);
    p.b = r.InRange(2, 12);
  } while (p.a == p.b);
  if (r.InRange(1, 2) == 1 && p.b < p.a) p.b = -p.b;
  return p;
}

}  // namespace

void L919Qe01NrNSquare() {
  platform::Random r;
  const int x = r.InRange(2, 12);
  if (r.InRange(1, 3) == 1)
    Write("The sum of a number and its square is " + S(x + x * x) + ". Find the number.",
          Roots(x, -x - 1));
  else
    Write("A number is smaller than its square by " + S(x * x - x) + ". Find the number.",
          Roots(x, 1 - x));
}

void L919Qe02SumOfSquares() {
  platform::Random r;
  const SignedPair p = DrawSignedPair(r);
  const QString opening = "The sum of two numbers is " + S(p.a + p.b) + ". The sum of ";
  Write(opening + (r.InRange(1, 2) == 1 ? "their squares" : "the squares of the numbers") + " is " +
            S(p.a * p.a + p.b * p.b) + ". Find the numbers.",
        S(p.a) + ", " + S(p.b));
}

void L919Qe03ProdOfNrs() {
  platform::Random r;
  const auto [a, b] = DrawSignedPair(r);
  const QString d = S(b < a ? a - b : b - a), product = S(a * b);
  // {a, b} and {-a, -b} both have the difference and the product: the answer gives the number
  // asked for of each pair.
  if (r.InRange(1, 2) == 1)
    Write("The difference between two numbers is " + d + ". The product of the numbers is " +
              product + ". Find the smaller number.",
          a < b ? Roots(a, -b) : Roots(b, -a));
  else
    Write("The product of two numbers is " + product + ". The difference between the numbers is " +
              d + ". Find the larger number.",
          a < b ? Roots(b, -a) : Roots(a, -b));
}

void L919Qe04SqOfNr() {
  platform::Random r;
  int x = 0, c = 0;
  do {
    x = r.InRange(2, 12);
    c = r.InRange(1, 80);
  } while (c % x != 0);  // (x² + c) / x whole
  Write("When " + S(c) + " is added to the square of a number, the result is equal to " +
            S((x * x + c) / x) + " times the number. Find the number.",
        Roots(x, c / x));
}

void L919Qe05SqOfNr2() {
  platform::Random r;
  int x = 0, m = 0;
  do {
    x = r.InRange(2, 12);
    m = r.InRange(2, 20);
  } while (m == x);  // d = m x - x² is not 0
  const int d = m * x - x * x;
  Write("The square of a number is " + QString(d > 0 ? "smaller" : "greater") + " than " + S(m) +
            " times the number by " + S(d > 0 ? d : -d) + ". Find the number.",
        Roots(x, m - x));
}

void L919Qe06ThinkOfNr() {
  platform::Random r;
  const bool add = r.InRange(1, 2) == 1;
  int x = 0, a = 0;
  do {
    x = r.InRange(2, 12);
    a = r.InRange(1, 12);
  } while (!add && a >= x);
  if (add)
    Write("I think of a number, add " + S(a) +
              " to it, then multiply the sum by the original number. The result is " +
              S((x + a) * x) + ". Find the number.",
          S(x) + " or " + S(-(x + a)));
  else
    Write("I think of a number, subtract " + S(a) +
              " from it, then multiply the result by the original number. The final result is " +
              S((x - a) * x) + ". Find the number.",
          S(x) + " or " + S(a - x));
}

void L919Qe07SqConsNrs() {
  platform::Random r;
  const bool odd = r.InRange(1, 2) == 1;
  int x = 0;
  do {
    x = r.InRange(1, 11);
  } while ((x % 2 == 1) != odd);
  // Only the positive pair: the question asks for positive numbers.
  Write("The sum of the squares of two consecutive positive " + QString(odd ? "odd" : "even") +
            " numbers is " + S(x * x + (x + 2) * (x + 2)) + ". Find the numbers.",
        S(x) + ", " + S(x + 2));
}

}  // namespace generators
