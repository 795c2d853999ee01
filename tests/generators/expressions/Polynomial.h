#pragma once
// An independent reader of algebraic expressions for the tests: its own parser, exact rational
// coefficients. It reads what a pupil reads: "+" and "-" or the en dash, "*" for times, "÷",
// round, square and curly brackets, a number or a bracket written before letters or brackets as a
// product ("3x(4x + 7)", "-2[...]"), and "^" with digits after a letter for its power.

#include <QString>
#include <map>

namespace expressions_test {

// An exact fraction, always in lowest terms with a positive denominator.
struct Rational {
  long long num = 0, den = 1;
  Rational() = default;
  Rational(long long n, long long d = 1);
  bool IsInteger() const { return den == 1; }
  friend bool operator==(const Rational&, const Rational&) = default;
};
Rational operator+(const Rational& a, const Rational& b);
Rational operator*(const Rational& a, const Rational& b);
Rational operator/(const Rational& a, const Rational& b);

// Letter -> power; a letter with power 0 is left out.
using Monomial = std::map<char, int>;
// Monomial -> coefficient; no zero coefficient is kept, so equal polynomials compare equal.
using Polynomial = std::map<Monomial, Rational>;

struct Reading {
  bool ok = false;
  Polynomial value;
  QString error;
  // Every division was by a single term and left whole coefficients and no negative power.
  bool divisionsExact = true;
  int divisions = 0;
};

Reading ReadExpression(const QString& text);

// The polynomial as text, for failure messages ("3x^2y - 2").
QString Describe(const Polynomial& p);

}  // namespace expressions_test
