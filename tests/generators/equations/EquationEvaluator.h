#pragma once
// An evaluator of equation and inequality texts written for the tests alone: it parses a
// question's one-line text with exact rational arithmetic and knows nothing of the generators.
//
// It reads numbers with the given decimal separator, "x", brackets, "+", "-" and "–" (both as
// minus), "/" between factors ("3x/4", "1/2 x", "(x + 7)/5"), mixed numbers (a whole number, a
// blank, then a fraction: "– 6 4/15" is minus six and four fifteenths), juxtaposition as product
// ("2(3x – 4)", "1/2 x") and one relation: "=", "<", ">", "#" (at most) or "^" (at least).

#include <QString>

namespace equations_test {

// An exact fraction in lowest terms, denominator positive.
struct Rational {
  long long num = 0;
  long long den = 1;
};
Rational MakeRational(long long num, long long den);
Rational operator+(Rational a, Rational b);
Rational operator-(Rational a, Rational b);
Rational operator*(Rational a, Rational b);
Rational operator/(Rational a, Rational b);
bool operator==(Rational a, Rational b);
bool operator<(Rational a, Rational b);
QString ToText(Rational r);

// A question as "slope x + constant", the right-hand side taken from the left-hand side.
struct LinearQuestion {
  bool ok = false;
  QString error;
  QString relation;  // "=", "<", ">", "#" or "^"
  Rational slope;
  Rational constant;
};
LinearQuestion ParseQuestion(const QString& text, const QString& decimalSeparator);

// An answer text: an optional minus, digits, and at most two decimals after the separator.
bool ParseAnswer(const QString& text, const QString& decimalSeparator, Rational* value);

// Whether x = answer solves the question: for "=" the root is the answer; for an inequality the
// root is the answer, the answer's sign is the question's reversed exactly when the slope is
// negative, and the question holds at answer - 1/2 or answer + 1/2 on the side the answer's sign
// names and not on the other. Empty when right, else what is wrong.
QString CheckAnswer(const QString& question, const QString& questionSign, const QString& answer,
                    const QString& answerSign, const QString& decimalSeparator);

}  // namespace equations_test
