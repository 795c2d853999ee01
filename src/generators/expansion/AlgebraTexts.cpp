/*
 * Turns coefficients into compact text such as "+5y", then spaces it for display. Generators join
 * these pieces first and space the result once, since a second pass would widen the blanks around
 * each plus again.
 */
#include "generators/expansion/AlgebraTexts.h"

#include "generators/common/TimesWidth.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace generators::algebra {

QString XTerm(int coefficient) {
  return coefficient == 1 ? QStringLiteral("x") : platform::CStr(coefficient) + "x";
}

QString SignedCoefficient(int n) {
  if (n == 1) return QStringLiteral("+");
  if (n == -1) return QStringLiteral("-");
  // Zero comes out as a bare "0" without a sign, so callers leave out a zero term themselves.
  return L3SignedText(n);
}

QString YTerm(int n) { return SignedCoefficient(n) + "y"; }

QString SpacedQuestion(const QString& compact) {
  const QString plus = platform::ReplaceAll(compact, QStringLiteral("+"), QStringLiteral(" + "));
  // The dash written here is not a hyphen, so a minus already dashed by the caller passes through
  // unchanged.
  return platform::ReplaceAll(plus, QStringLiteral("-"), QStringLiteral(" \u2013 "));
}

QString SpacedAnswer(const QString& compact) {
  const QString plus = platform::ReplaceAll(compact, QStringLiteral("+"), QStringLiteral(" + "));
  return platform::ReplaceAll(plus, QStringLiteral("-"), QStringLiteral(" - "));
}

// A later call for the same sum replaces all three values, as when the cubic swaps its brackets.
void RaiseTwoAfter(const QString& before) {
  const int n = Module1::N;
  Module1::Qdp[1][n] = TimesWidth(before);
  Module1::sdist1[n] = before;
  Module1::QIndx[1][n] = QStringLiteral("2");
}

void MakeCoprime(int& p, int& q) {
  // A common factor 4, 2 or 3: the first that both share moves q on by one.
  if (IsMultiple(p, 4) && IsMultiple(q, 4)) {
    ++q;
  } else if (IsMultiple(p, 2) && IsMultiple(q, 2)) {
    ++q;
  } else if (IsMultiple(p, 3) && IsMultiple(q, 3)) {
    ++q;
  }
  // One a multiple of the other.
  if (p != 1 && q != 1) {
    if (p <= q && IsMultiple(q, p)) ++p;
    if (q <= p && IsMultiple(p, q)) ++q;
  }
  // Reached from 6 and 8, where the first step made q 9.
  if (p == 6 && q == 9) p = 7;
  // For example, 5 and 10 became 6 and 10 above and end as 3 and 5.
  if (IsMultiple(p, 2) && IsMultiple(q, 2)) {
    p /= 2;
    q /= 2;
  }
}

void WriteFactorAnswers(const QString& factor, const QString& first, const QString& second) {
  const int n = Module1::N;
  if (first == second) {
    Module1::Ans1[n] = factor + first + "^2";
    Module1::Ans2[n] = factor + first + first;
  } else {
    Module1::Ans1[n] = factor + first + second;
    Module1::Ans2[n] = factor + second + first;
  }
}

}  // namespace generators::algebra
