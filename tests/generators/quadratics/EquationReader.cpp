/*
 * Reads printed equations and decimal answers back into exact whole numbers and works out the
 * rounded roots that a test should expect. An equation is split at " = ", each side at single
 * blanks into terms and signs by turns, and each written number becomes thousandths. The linear
 * reader keeps that scale, while the quadratic reader divides it out and gathers both sides into
 * one set of coefficients. Those coefficients feed the root rounding, where floating point only
 * proposes a candidate and integer comparisons decide. The equation readers answer bad text with
 * nullopt and a message in *fault.
 */
#include "EquationReader.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace quadratics_test {

namespace {

const QChar kDash(0x2013);

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

// A term "<sign><digits>[<sep><digits>]<letters>": splits off the letters and reads the number;
// an empty number is 1 (a coefficient written as its letters alone).
struct Term {
  long long value;  // signed, in 10^-kPlaces
  QString letters;
};

std::optional<Term> ReadTerm(QString text, int sign, const QString& sep, QString* fault) {
  if (text.startsWith('-') || text.startsWith(kDash)) {
    sign = -sign;
    text = text.mid(1);
  }
  int end = int(text.size());
  // Works back from the end, and takes a "2" for part of the letters only when "^" stands before
  // it: "3x^2" splits into "3" and "x^2", while "12" stays a number.
  while (end > 0 && (text[end - 1] == 'x' || text[end - 1] == 'y' || text[end - 1] == '^' ||
                     (text[end - 1] == '2' && end >= 2 && text[end - 2] == '^')))
    --end;
  const QString number = text.left(end), letters = text.mid(end);
  if (number.isEmpty()) {
    if (letters.isEmpty()) {
      *fault = "an empty term";
      return std::nullopt;
    }
    return Term{sign * kUnit, letters};
  }
  const auto v = ReadDecimal(number, sep);
  if (!v) {
    *fault = "unreadable number \"" + number + "\"";
    return std::nullopt;
  }
  // Only a term with letters is refused here; a bare constant 0 or 1, as in "= 0", is valid.
  if (!letters.isEmpty() && (*v == kUnit || *v == 0)) {
    *fault = "a coefficient " + number + " written";
    return std::nullopt;
  }
  if (*v == 0 && sign < 0) {
    *fault = "a negative 0";
    return std::nullopt;
  }
  return Term{sign * *v, letters};
}

// The terms of one side: the first may carry its own sign; later ones follow " + " or " – ".
std::optional<std::vector<Term>> ReadSide(const QString& side, const QString& sep, QString* fault) {
  std::vector<Term> terms;
  // Terms fall on even places and signs on odd ones. A doubled blank yields an empty word, which
  // fails as a sign or as an empty term, so wrong spacing is caught here too.
  const QStringList words = side.split(' ');
  int sign = 1;
  for (int i = 0; i < words.size(); ++i) {
    const QString& w = words[i];
    if (i % 2 == 1) {
      if (w == "+")
        sign = 1;
      else if (w == QString(kDash))
        sign = -1;
      else {
        *fault = "\"" + w + "\" where a sign between blanks belongs";
        return std::nullopt;
      }
      continue;
    }
    const auto t = ReadTerm(w, i == 0 ? 1 : sign, sep, fault);
    if (!t) return std::nullopt;
    terms.push_back(*t);
  }
  if (words.size() % 2 == 0) {
    *fault = "a side ends in a sign";
    return std::nullopt;
  }
  return terms;
}

// Sign of (-b + s sqrt(D)) / 2a - num/den with den > 0, decided on whole numbers.
int CompareRoot(const Quadratic& q, int s, long long num, long long den) {
  const long long d = q.b * q.b - 4 * q.a * q.c;
  // (-b + s sqrt(D)) den - 2a num, whose sign times the sign of a is the answer.
  const long long l = -q.b * den - 2 * q.a * num;
  const long long m2 = den * den * d;  // (den sqrt(D))^2
  int sign = 0;
  // The sign of l + sqrt(m2) for s > 0, or l - sqrt(m2) otherwise. When both parts pull the same
  // way the sign is plain; when they oppose, their squares are compared. For x^2 - 3x - 10 against
  // 5/1: l = -7 and m2 = 49, so the result is 0.
  if (s > 0)
    sign = l >= 0 ? ((l == 0 && d == 0) ? 0 : 1) : (m2 > l * l ? 1 : m2 < l * l ? -1 : 0);
  else
    sign = l <= 0 ? ((l == 0 && d == 0) ? 0 : -1) : (l * l > m2 ? 1 : l * l < m2 ? -1 : 0);
  // The comparison was multiplied by 2a, which turns the order round when a is negative.
  return q.a > 0 ? sign : -sign;
}

}  // namespace

std::optional<long long> ReadDecimal(const QString& text, const QString& separator) {
  QString t = text;
  int sign = 1;
  if (t.startsWith('-') || t.startsWith(kDash)) {
    sign = -1;
    t = t.mid(1);
  }
  const int point = int(t.indexOf(separator));
  const QString whole = point < 0 ? t : t.left(point);
  const QString decimals = point < 0 ? QString() : t.mid(point + separator.size());
  if ((whole.isEmpty() && decimals.isEmpty()) || decimals.size() > kPlaces) return std::nullopt;
  if (point >= 0 && decimals.isEmpty()) return std::nullopt;
  long long v = 0;
  for (QChar c : whole) {
    if (!IsDigit(c)) return std::nullopt;
    v = v * 10 + (c.unicode() - '0');
  }
  long long frac = 0;
  // Missing decimals count as zeros so that the scale is fixed: ".5" gives 500 and "12.5" gives
  // 12500.
  for (int i = 0; i < kPlaces; ++i) {
    const QChar c = i < decimals.size() ? decimals[i] : QChar('0');
    if (!IsDigit(c)) return std::nullopt;
    frac = frac * 10 + (c.unicode() - '0');
  }
  return sign * (v * kUnit + frac);
}

std::optional<Linear> ReadLinear(const QString& text, const QString& separator, QString* fault) {
  const QStringList sides = text.split(" = ");
  if (sides.size() != 2) {
    *fault = "not one \" = \"";
    return std::nullopt;
  }
  // Both sides are read before either is tested, so if both fail *fault holds the right side's
  // message.
  const auto left = ReadSide(sides[0], separator, fault);
  const auto right = ReadSide(sides[1], separator, fault);
  if (!left || !right) return std::nullopt;
  if (left->size() != 2 || (*left)[0].letters != "x" || (*left)[1].letters != "y" ||
      right->size() != 1 || !(*right)[0].letters.isEmpty()) {
    *fault = "not of the shape a x + b y = c";
    return std::nullopt;
  }
  return Linear{(*left)[0].value, (*left)[1].value, (*right)[0].value};
}

std::optional<Quadratic> ReadQuadratic(const QString& text, QString* fault) {
  const QStringList sides = text.split(" = ");
  if (sides.size() != 2) {
    *fault = "not one \" = \"";
    return std::nullopt;
  }
  Quadratic q;
  for (int s = 0; s < 2; ++s) {
    const auto terms = ReadSide(sides[s], ".", fault);
    if (!terms) return std::nullopt;
    for (const Term& t : *terms) {
      if (t.value % kUnit != 0) {
        *fault = "a coefficient with decimals";
        return std::nullopt;
      }
      // Terms on the right change sign as they move over: "2x^2 + x = 15" gives c = -15.
      const long long v = (s == 0 ? 1 : -1) * (t.value / kUnit);
      if (t.letters == "x^2")
        q.a += v;
      else if (t.letters == "x")
        q.b += v;
      else if (t.letters.isEmpty())
        q.c += v;
      else {
        *fault = "a term in " + t.letters;
        return std::nullopt;
      }
    }
  }
  return q;
}

long long RootHundredths(const Quadratic& q, int sign) {
  // A first guess from floating point, then the exact half-away test around it: k is the
  // rounding of 100 v when (2k - 1)/200 <= v < (2k + 1)/200 for v >= 0, mirrored below 0.
  const double d = double(q.b * q.b - 4 * q.a * q.c);
  const double v = (-double(q.b) + sign * std::sqrt(d)) / (2.0 * double(q.a));
  const long long guess = std::llround(v * 100);
  for (long long k = guess - 2; k <= guess + 2; ++k) {
    const int low = CompareRoot(q, sign, 2 * k - 1, 200);
    const int high = CompareRoot(q, sign, 2 * k + 1, 200);
    const bool positive = CompareRoot(q, sign, 0, 1) >= 0;
    // The bound nearer zero belongs to k and the farther one does not. A root of 1.025 equals
    // 205/200, so k = 102 fails its upper test and 103 is returned; -1.025 gives -103.
    if (positive ? (low >= 0 && high < 0) : (low > 0 && high <= 0)) return k;
  }
  return guess;  // not reached for the texts' sizes
}

QString HundredthsText(long long hundredths, const QString& separator) {
  if (hundredths % 100 == 0) return QString::number(hundredths / 100);
  const long long m = std::llabs(hundredths);
  // The sign is written apart from the digits, so it survives when the whole part is dropped: -13
  // becomes "-.13", and 5 becomes ".05" through the padding.
  const QString whole = m / 100 == 0 ? QString() : QString::number(m / 100);
  return (hundredths < 0 ? "-" : "") + whole + separator +
         QString::number(m % 100).rightJustified(2, '0');
}

}  // namespace quadratics_test
