#include "generators/fractions/FractionText.h"

#include <QStringList>
#include <cstdlib>

#include "generators/common/NumberTexts.h"
#include "platform/Numbers.h"

namespace generators {

namespace {

const QString kSlash = QStringLiteral("/");
const QChar kEnDash(0x2013);

// A field of digits as a whole number; false for an empty field, any other character or a value
// past the 32-bit range.
bool ReadDigits(const QString& field, int& value) {
  if (field.isEmpty() || field.size() > 9) return false;
  value = 0;
  for (QChar c : field) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    value = value * 10 + (c.unicode() - '0');
  }
  return true;
}

}  // namespace

bool Divides(int k, int x) { return k != 0 && x % k == 0; }

void ReduceFraction(int& num, int& den) {
  if (num == 0) return;  // unlike the shared rule, a zero keeps its denominator
  LowestTerms(num, den);
}

void ReduceFraction(MixedNumber& m) { ReduceFraction(m.num, m.den); }

int SmallestProperFactor(int x) {
  for (int k = 2; k < x; ++k)
    if (Divides(k, x)) return k;
  return 0;
}

int LargestProperFactor(int x) {
  for (int k = x - 1; k >= 2; --k)
    if (Divides(k, x)) return k;
  return 0;
}

int LargestProperDivisor(int x) {
  const int k = LargestProperFactor(x);
  return k != 0 ? k : x;
}

SplitNumber SplitMixedNumber(int num, int den) {
  SplitNumber s;
  s.whole = num / den;  // truncates toward zero, so the remainder keeps the sign of num
  s.rem = num - s.whole * den;
  s.den = den;
  ReduceFraction(s.rem, s.den);
  return s;
}

QString CodedFraction(int whole, int num, int den) {
  const QString w = whole == 0 ? QString() : platform::Str(whole);
  if (num == 0) return w + kSlash + kSlash;
  return w + kSlash + platform::Str(num) + kSlash + platform::Str(den);
}

QString FractionTermText(const MixedNumber& m, bool negative, bool bracketed) {
  QString text = negative ? QString(kEnDash) + CodedFraction(m) : CodedFraction(m);
  return bracketed ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

QString CodedAnswer(int num, int den) {
  const SplitNumber s = SplitMixedNumber(num, den);
  if (s.rem == 0) return platform::Str(s.whole);
  // A negative value below 1 in size has no whole part to carry its sign.
  const QString lead = s.whole != 0 ? platform::Str(s.whole)
                       : num < 0    ? QStringLiteral("-")
                                    : QString();
  return lead + kSlash + platform::Str(std::abs(s.rem)) + kSlash + platform::Str(s.den);
}

CodedNumber ParseCodedNumber(const QString& text) {
  CodedNumber c;
  QString t = text;
  if (t.startsWith(QLatin1Char('('))) {
    c.open = true;
    t.remove(0, 1);
  }
  if (t.endsWith(QLatin1Char(')'))) {
    c.close = true;
    t.chop(1);
  }
  if (t.startsWith(kEnDash) || t.startsWith(QLatin1Char('-'))) {
    c.negative = true;
    t.remove(0, 1);
  }
  const QStringList fields = t.split(kSlash);
  if (fields.size() == 1) {
    c.ok = ReadDigits(fields[0], c.value.whole);
    return c;
  }
  if (fields.size() != 3) return c;
  c.hasFraction = true;
  if (!fields[0].isEmpty() && !ReadDigits(fields[0], c.value.whole)) return c;
  if (fields[1].isEmpty() && fields[2].isEmpty()) {
    c.ok = !fields[0].isEmpty();  // 2//: a whole number needs its digits
    return c;
  }
  c.ok =
      ReadDigits(fields[1], c.value.num) && ReadDigits(fields[2], c.value.den) && c.value.den > 0;
  return c;
}

}  // namespace generators
