/*
 * Builds index texts from the inside out, powers into terms and terms into brackets, then joins
 * them into a question and stores it with its answer in the slot Module1::N. The fraction
 * arithmetic stands apart from the texts and reduces each result as it is constructed.
 */
#include "generators/indices/IndexTexts.h"

#include <algorithm>
#include <cstdlib>

#include "generators/common/NumberTexts.h"
#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators::indices {

QString CoefficientText(long long k) { return k == 1 ? QString() : QString::number(k); }

QString PowersText(const std::vector<Power>& powers) {
  QString s;
  for (const auto& [letter, index] : powers)
    if (index != 0) s += letter + QStringLiteral("^") + platform::Str(index);
  return s;
}

QString TermText(long long k, const std::vector<Power>& powers) {
  return CoefficientText(k) + PowersText(powers);
}

QString BracketText(long long outer, long long inner, const std::vector<Power>& powers,
                    int outerIndex) {
  return CoefficientText(outer) + QStringLiteral("(") + TermText(inner, powers) +
         QStringLiteral(")^") + (outerIndex == 1 ? QString() : platform::Str(outerIndex));
}

QString JoinFactors(const std::vector<QString>& factors, const std::vector<QString>& ops) {
  QString s = factors.empty() ? QString() : factors[0];
  // Operators are looked up by the factor's original position, so leaving out an empty factor does
  // not shift the later ones. The first factor is not tested: were it empty, the text would start
  // with an operator.
  for (std::size_t j = 1; j < factors.size(); ++j)
    if (!factors[j].isEmpty()) s += ops[j - 1] + factors[j];
  return s;
}

QString AnswerText(long long k, std::vector<Power> powers) {
  // An empty list of powers also counts as bare. Without this early return a coefficient of 1 with
  // no powers would give an empty answer.
  const bool bare =
      std::all_of(powers.begin(), powers.end(), [](const Power& p) { return p.second == 0; });
  if (bare) return QString::number(k);
  std::stable_sort(powers.begin(), powers.end(),
                   [](const Power& a, const Power& b) { return a.first < b.first; });
  return TermText(k, powers);
}

void WriteIndexSum(const QString& question, const QString& answer) {
  Module1::Q[Module1::N] = question;
  Module1::Ans1[Module1::N] = answer;
}

std::vector<Power> RaisedTo(std::vector<Power> powers, int q) {
  for (auto& p : powers) p.second *= q;
  return powers;
}

long long WholePower(long long b, int e) {
  long long v = 1;
  for (int i = 0; i < e; ++i) v *= b;
  return v;
}

Fraction::Fraction(long long num, long long den) : num_(num), den_(den) {
  if (den_ < 0) {
    num_ = -num_;
    den_ = -den_;
  }
  // The sign is already on the numerator here. For 729 / 243 the common divisor is 243, which
  // leaves 3 / 1, so IsWhole holds.
  const long long g = Gcd(num_, den_);
  if (g > 1) {
    num_ /= g;
    den_ /= g;
  }
}

Fraction Fraction::Power(long long base, int exponent) {
  const long long p = WholePower(base, std::abs(exponent));
  return exponent >= 0 ? Fraction(p) : Fraction(1, p);
}

Fraction operator*(const Fraction& a, const Fraction& b) {
  // The products are formed before reduction, so they must fit in a long long even when the
  // reduced result is small.
  return Fraction(a.num_ * b.num_, a.den_ * b.den_);
}

Fraction operator/(const Fraction& a, const Fraction& b) {
  // A negative b makes this denominator negative; the constructor moves the sign back to the
  // numerator.
  return Fraction(a.num_ * b.den_, a.den_ * b.num_);
}

}  // namespace generators::indices
