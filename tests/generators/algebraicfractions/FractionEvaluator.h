#pragma once
// An independent reader of algebraic-fraction sums for the tests: exact rationals, polynomials in
// the sum's letters read from the texts, the sum read back from what the preview and the answer
// key draw, and the text conventions a topic-10 sum must follow.

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace algfrac_test {

// An exact fraction, kept in lowest terms with a positive denominator.
class Rational {
 public:
  Rational(long long num = 0, long long den = 1);
  long long num() const { return num_; }
  long long den() const { return den_; }
  bool IsZero() const { return num_ == 0; }
  Rational operator+(const Rational& o) const;
  Rational operator-(const Rational& o) const;
  Rational operator*(const Rational& o) const;
  Rational operator/(const Rational& o) const;  // o must not be zero
  Rational operator-() const { return Rational(-num_, den_); }
  bool operator==(const Rational& o) const { return num_ == o.num_ && den_ == o.den_; }
  std::string Text() const;

 private:
  long long num_, den_;
};

// A polynomial with whole coefficients; a monomial is the sorted string of its letters
// ("ppq" is p²q, "" the constant).
using Poly = std::map<std::string, long long>;

// Reads a text made of whole numbers, letters, brackets, implied products, "+" and "-" (a
// leading "-" or "–" negates what follows). Blanks are skipped. Empty on a text it cannot read.
std::optional<Poly> ParsePoly(const QString& text, QString* error = nullptr);

Rational Evaluate(const Poly& p, const QMap<QChar, Rational>& at);
long long Content(const Poly& p);  // gcd of the coefficients' sizes, 0 for the zero polynomial
QString Letters(const Poly& p);    // the distinct letters, sorted

// True when numerator and denominator share a factor that is not a whole number: a common
// letter of two monomials, or, in one letter, a common root.
bool ShareLetterFactor(const Poly& numerator, const Poly& denominator);

// What a sum of the topic shows, read from a recording of its drawing.
struct ShownFraction {
  QString numerator, denominator;  // as drawn, blanks included
  platform::RecordingGraphics::Call num, den;
};
struct ShownQuestion {
  ShownFraction first, second;
  QString op;  // the operator without its blanks
  QString fault;
};
struct ShownAnswer {
  QString prefix;  // a whole part or a sign drawn before the fraction
  QString alone;   // an answer drawn as one text without a bar
  ShownFraction fraction;
  bool hasFraction = false;
  platform::RecordingGraphics::Call prefixCall;
  QString fault;
};

// The question as the preview (or the printed page) draws it: the two underlined Times 9
// numerators, the Times 9 denominators below them and the operator between.
ShownQuestion ReadQuestion(const platform::RecordingGraphics& g);
// The answer as the key draws it after the label "i. ".
ShownAnswer ReadAnswer(const platform::RecordingGraphics& g);

// The value of a shown question and answer at a point; empty when a denominator vanishes there
// or a part cannot be read.
std::optional<Rational> QuestionValue(const ShownQuestion& q, const QMap<QChar, Rational>& at);
std::optional<Rational> AnswerValue(const ShownAnswer& a, const QMap<QChar, Rational>& at);

// The conventions of one text of the sum: no e, l or o; a hyphen-minus only at the front of a
// term that starts the text or between blanks inside it; no coefficient 1 before a letter; no
// "-0", no doubled signs. Empty when the text follows them.
QString TextFault(const QString& text);

// Distance of a fraction's denominator centre from its numerator centre, and whether the bar
// (the numerator's underline) spans the denominator, within a pixel.
double CentreOffset(const ShownFraction& f);
bool BarSpans(const ShownFraction& f);

}  // namespace algfrac_test
