#pragma once
// The coded fraction text and the exact fraction arithmetic of the Fractions topic, kept apart
// from the generators so that other topics can write and read the same texts.
//
// A number is coded as its whole part, numerator and denominator joined by "/": 3/1/4 is three
// and a quarter, /3/4 three quarters (a whole part of 0 is an empty field). In a question a whole
// number keeps both separators with empty fraction fields (2//), a negative number carries an en
// dash before its whole field (–3/1/4, –/1/4) and a term may stand in round brackets. An answer
// is one number: a whole number as its digits alone (6, -6, 0), otherwise whole/numerator/
// denominator with a hyphen-minus in front when negative (-6/1/12, -/1/12).
//
// All arithmetic is on 32-bit integers; no value of the topic comes near their limits.

#include <QString>

namespace generators {

// A number as a generator holds it: a whole part of 0 or more and a fraction numerator/denominator
// (numerator 0 for a whole number). Its sign, where it has one, is kept by the generator.
struct MixedNumber {
  int whole = 0;
  int num = 0;
  int den = 1;
  // The numerator of the number as an improper fraction over den.
  int Improper() const { return den * whole + num; }
};

// Whether k divides x exactly (k > 0).
bool Divides(int k, int x);

// Lowest terms, the numerator's sign kept. A numerator of 0 leaves the pair as it is: a zero
// remainder keeps its unreduced denominator, which some generators go on to use.
void ReduceFraction(int& num, int& den);
void ReduceFraction(MixedNumber& m);

// The smallest divisor of x from 2 to x - 1, or 0 when there is none (x is 1, 2, 3 or a prime).
int SmallestProperFactor(int x);
// The largest divisor of x from x - 1 down to 2, or 0 when there is none.
int LargestProperFactor(int x);
// As LargestProperFactor, but x itself when there is none (x >= 2).
int LargestProperDivisor(int x);

// num/den (den >= 1) as a whole part truncated toward zero, a remainder with the sign of num and
// a denominator, the remainder and denominator in lowest terms.
struct SplitNumber {
  int whole = 0;
  int rem = 0;
  int den = 1;
};
SplitNumber SplitMixedNumber(int num, int den);

// One number of a question, unsigned: the whole field (empty for 0), "/", the numerator, "/", the
// denominator. A numerator of 0 writes a whole number as a question writes it, "2//".
QString CodedFraction(int whole, int num, int den);
inline QString CodedFraction(const MixedNumber& m) { return CodedFraction(m.whole, m.num, m.den); }

// One operand of a question: "–" before a negative operand, and round brackets around it when
// the template encloses it: (–3/1/4).
QString FractionTermText(const MixedNumber& m, bool negative, bool bracketed);

// The answer text of num/den (den >= 1): the whole number alone when the fraction part is 0 ("0"
// for zero), otherwise whole/remainder/denominator in lowest terms with an empty whole field
// when the whole part is 0; a negative value starts with "-".
QString CodedAnswer(int num, int den);
inline QString FractionAnswerText(int num, int den) { return CodedAnswer(num, den); }

// One coded number as it stands in a question term or an answer, taken apart: an optional "(",
// an optional sign ("–" or "-"), the whole field, and either nothing more (an answer's whole
// number) or "/numerator/denominator" (both empty for a question's whole number), then an
// optional ")". ok is false for any other text.
struct CodedNumber {
  bool ok = false;
  bool open = false;   // "(" in front
  bool close = false;  // ")" after
  bool negative = false;
  bool hasFraction = false;  // the two "/" fields are present (empty in 2//)
  MixedNumber value;         // numerator 0 and denominator 1 for a whole number
};
CodedNumber ParseCodedNumber(const QString& text);

}  // namespace generators
