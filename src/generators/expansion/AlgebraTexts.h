#pragma once
// Pieces of text and small rules that the generators of topics 3 and 4 share (not part of the
// family's interface).

#include <QString>
#include <cstddef>

namespace generators::algebra {

// Whether n is a multiple of d, signs included (-6 is a multiple of 3).
inline bool IsMultiple(int n, int d) { return d != 0 && n % d == 0; }

// A choice by one draw: the first value whose bound the draw lies below (a draw equal to a bound
// goes to the next value), the last value when it lies below none.
template <std::size_t Count>
int Pick(double draw, const double (&bounds)[Count - 1], const int (&values)[Count]) {
  for (std::size_t i = 0; i + 1 < Count; ++i) {
    if (draw < bounds[i]) return values[i];
  }
  return values[Count - 1];
}

// A coefficient with its sign in front of a letter: "+" for 1, "-" for -1 (no digit 1), else the
// signed number ("+5", "-7").
QString SignedCoefficient(int n);

// The x-term of a coefficient: "x" for 1 (the digit 1 is never written), else "3x".
QString XTerm(int coefficient);
// A term in y with its sign: "+y" for 1, "-y" for -1, else the signed number and "y" ("+3y").
QString YTerm(int n);

// A question's operators: every "+" becomes " + ", then every "-" becomes " – ".
QString SpacedQuestion(const QString& compact);
// An answer's operators: every "+" becomes " + ", then every "-" becomes " - ".
QString SpacedAnswer(const QString& compact);

// A topic-3 question's raised "2" after the given text, with which the question Q(N) begins:
// QIndx(1, N) = "2", sdist1(N) = the text, Qdp(1, N) = its width.
void RaiseTwoAfter(const QString& before);

// Makes two coefficients p (1 ... 11) and q (1 ... 13) share no factor, changing each drawn pair
// the same fixed way: the steps depend on p and q alone, so they can follow any other draw.
void MakeCoprime(int& p, int& q);

// The two compact answers of a factorised quadratic: the common factor's text (empty for none)
// and the two brackets, each written with its round brackets. Equal brackets give K(P)^2 and
// K(P)(P); different ones K(P)(R) and K(R)(P).
void WriteFactorAnswers(const QString& factor, const QString& first, const QString& second);

}  // namespace generators::algebra
