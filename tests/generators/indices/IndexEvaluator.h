#pragma once
// An independent reader of index texts for the tests: its own parser of questions and answers
// and exact rational arithmetic, sharing nothing with the generators.

#include <QString>
#include <map>

namespace indices_test {

// An exact rational in lowest terms, denominator positive.
struct Ratio {
  __int128 num = 0, den = 1;
  static Ratio Of(__int128 n, __int128 d = 1);
  bool operator==(const Ratio& o) const { return num == o.num && den == o.den; }
};

// A coefficient and an index per letter; letters whose index is 0 are not kept.
struct Monomial {
  Ratio coefficient = Ratio::Of(1);
  std::map<QChar, int> index;
  bool operator==(const Monomial& o) const {
    return coefficient == o.coefficient && index == o.index;
  }
};

struct Reading {
  bool ok = false;
  QString fault;  // why the text breaks the index-text rules, when !ok
  Monomial value;
  int factors = 0;  // questions: the number of factors
};

// A question: one to three factors joined by " x " or " ÷ " (its only blanks), each a term
// ([coefficient] powers), a bracketed power ([coefficient] "(" term ")^" [index]) or a bare
// coefficient; evaluated left to right.
Reading ReadQuestion(const QString& text);

// An answer in its canonical form: "1", a bare coefficient, or [coefficient >= 2] followed by
// powers with non-zero indices in strictly alphabetical letter order.
Reading ReadAnswer(const QString& text);

QString Describe(const Monomial& m);

}  // namespace indices_test
