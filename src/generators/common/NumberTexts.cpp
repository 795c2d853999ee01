/*
 * Tidies numbers already written as text and reduces whole-number ratios. FormatTrimmed and
 * RoundViaFormat both start from Format's text: one strips a bare trailing separator, the other
 * reads the text back as a double. Both LowestTerms overloads divide by what Gcd returns.
 */
#include "generators/common/NumberTexts.h"

#include <cstdlib>

#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators {

QString TrimTrailingDecPt(const QString& formatted) {
  if (!Module1::DecPt.isEmpty() && formatted.endsWith(Module1::DecPt))
    return formatted.left(formatted.size() - Module1::DecPt.size());
  return formatted;
}

QString FormatTrimmed(double x, const QString& pattern) {
  return TrimTrailingDecPt(platform::Format(x, pattern));
}

QString PiStatedWithDecPt(const QString& question) {
  static const QString statement = QStringLiteral("π = ");
  if (Module1::DecPt.isEmpty() || Module1::DecPt == QStringLiteral(".")) return question;
  QString out = question;
  for (qsizetype at = out.indexOf(statement); at >= 0; at = out.indexOf(statement, at + 1)) {
    qsizetype k = at + statement.size();
    const qsizetype digits = k;
    while (k < out.size() && out[k].isDigit()) ++k;
    // A digit is required on both sides of the point, so the full stop after "π = 3." at the end
    // of a sentence stays.
    if (k > digits && k + 1 < out.size() && out[k] == QLatin1Char('.') && out[k + 1].isDigit())
      out.replace(k, 1, Module1::DecPt);
  }
  return out;
}

double RoundViaFormat(double x, const QString& pattern) {
  return platform::CDbl(platform::Format(x, pattern));
}

long long Gcd(long long a, long long b) {
  a = std::llabs(a);
  b = std::llabs(b);
  while (b != 0) {
    const long long r = a % b;
    a = b;
    b = r;
  }
  return a;
}

void LowestTerms(int& a, int& b) {
  const int g = int(Gcd(a, b));
  // The divisor is 0 when all terms are 0, so this return also prevents a division by zero.
  if (g < 2) return;
  a /= g;
  b /= g;
}

void LowestTerms(int& a, int& b, int& c) {
  const int g = int(Gcd(Gcd(a, b), c));
  if (g < 2) return;
  a /= g;
  b /= g;
  c /= g;
}

}  // namespace generators
