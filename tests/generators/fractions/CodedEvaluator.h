#pragma once
// An evaluator of the Fractions topic's coded texts, written apart from the generators: its own
// reading of the question (terms "whole/numerator/denominator", "2//", "–" signs, brackets, the
// operators " + ", " – ", " x ", " ÷ ", x and ÷ before + and –) and of the answer, in exact
// rational arithmetic.

#include <QString>
#include <vector>

namespace fraction_tests {

// A fraction in lowest terms with a positive denominator.
struct Rational {
  long long n = 0, d = 1;
  Rational() = default;
  Rational(long long num, long long den);
  friend bool operator==(const Rational& a, const Rational& b) { return a.n == b.n && a.d == b.d; }
  QString ToString() const;
};

// One number as written in a question or an answer.
struct Term {
  int opens = 0, closes = 0;  // brackets glued to it
  bool negative = false;
  bool wholeOnly = false;  // no fraction fields ("6" in an answer, "2//" in a question)
  QString wholeText;       // the whole field as written ("" for none)
  long long whole = 0, num = 0, den = 1;
  Rational Value() const;
};

struct Reading {
  bool ok = false;
  QString error;
  Rational value;
  std::vector<Term> terms;
  std::vector<QString> operators;  // "+", "–", "x", "÷" in order
};

// The question's value, worked with x and ÷ before + and –, brackets first. Fails on any text
// outside the coded form: a blank not between a term and an operator, a hyphen-minus, a whole
// field "0" or with a leading zero, a numerator or denominator below 1 (2// aside), brackets that
// do not pair, a division by zero.
Reading EvaluateQuestion(const QString& question);

// The answer as one number: digits alone, or whole/numerator/denominator with an empty whole field
// below 1, "-" in front when negative; "0" for zero and never "-0". Fractions need not be proper
// here (the caller checks what its sum requires).
Reading ReadAnswer(const QString& answer);

long long GcdOf(long long a, long long b);

}  // namespace fraction_tests
