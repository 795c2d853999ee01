#include "generators/algebraicfractions/FractionSteps.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "generators/common/Letters.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators::algfrac {

namespace {

using platform::Str;

// A surface that reports a blank as 0 pixels wide must not hold a padding loop for ever.
constexpr int kMaxPadPasses = 64;

// Widens a numerator with one blank on each side per pass until its width in whole pixels is
// at least that of its denominator.
void Pad(platform::Graphics& g, QString& numerator, const QString& denominator) {
  const int w2 = platform::ToInt(g.StringWidth(denominator));
  int w1 = platform::ToInt(g.StringWidth(numerator));
  for (int pass = 0; w1 < w2 && pass < kMaxPadPasses; ++pass) {
    numerator = QStringLiteral(" ") + numerator + QStringLiteral(" ");
    w1 = platform::ToInt(g.StringWidth(numerator));
  }
}

int HalfDifference(platform::Graphics& g, const QString& numerator, const QString& denominator) {
  return platform::ToInt((g.StringWidth(numerator) - g.StringWidth(denominator)) / 2);
}

}  // namespace

QChar PickLetter(platform::Random& random) { return QChar(DrawLetterCode(random)); }

LetterTriple PickLetterTriple(platform::Random& random) {
  const auto [l1, l2, l3] = DrawLetterTripleCodes(random);
  return {QChar(l1), QChar(l2), QChar(l3)};
}

int ReduceByCommonFactor(int start, std::initializer_list<int*> values) {
  int product = 1;
  for (int k = start; k >= 2; --k) {
    const bool divides =
        std::all_of(values.begin(), values.end(), [k](const int* v) { return *v % k == 0; });
    if (!divides) continue;
    for (int* v : values) *v /= k;
    product *= k;
  }
  return product;
}

int ReduceByTrialDivision(TrialStart kind, int& x, int& y) {
  int start = 0;
  switch (kind) {
    case TrialStart::Absolute:
      start = std::min(std::abs(x), std::abs(y));
      break;
    case TrialStart::Signed:
      start = std::min(x, y);
      break;
    case TrialStart::KeepFactor:
      if (x <= 1) return 1;
      start = std::abs(y) <= x ? std::abs(y) : x;
      break;
  }
  return ReduceByCommonFactor(start, {&x, &y});
}

QString MonomialText(const char* pattern, const MonomialNumbers& v, const LetterTriple& letters) {
  const char* p = pattern;
  const bool optional = *p == '[';
  if (optional) ++p;
  const int numbers[] = {v.a, v.b, v.c, v.d, v.n, v.m};
  const int value = numbers[std::string_view("abcdnm").find(*p)];
  p += optional ? 2 : 1;
  QString text = optional && *p != '\0' ? Coefficient(value) : Str(value);
  for (; *p != '\0'; ++p) text += *p == '1' ? letters.L1 : *p == '2' ? letters.L2 : letters.L3;
  return text;
}

QString Coefficient(int a) { return a == 1 ? QString() : Str(a); }

QString BinomialText(int a, QChar letter, int b) {
  const QString text =
      Coefficient(a) + letter + (b > 0 ? QStringLiteral(" + ") : QString()) + Str(b);
  return platform::ReplaceAll(text, QStringLiteral("-"), QStringLiteral(" - "));
}

QString CombinedNumerator(int& P, int& R, int& m, QChar letter) {
  m = 1;
  if (P == 0) return Str(R);  // "0" when both vanish
  if (R == 0) {
    if (P == 1) return QString(letter);
    if (P == -1) return QStringLiteral("-") + letter;
    return Str(P) + letter;
  }
  m = ReduceByCommonFactor(std::min(std::abs(P), std::abs(R)), {&P, &R});
  const QString p = Coefficient(std::abs(P)) + letter;
  const QString r = Str(std::abs(R));
  const auto factored = [m](const QString& inner) {
    return m == 1 ? inner : Str(m) + QStringLiteral("(") + inner + QStringLiteral(")");
  };
  if (P < 0 && R < 0) {
    const QString inner = QStringLiteral("(") + p + QStringLiteral(" + ") + r + QStringLiteral(")");
    // Both terms negative: the minus stands outside the bracket, an en dash when no factor
    // is taken out, the sign of -m when one is.
    return m == 1 ? QStringLiteral("\u2013") + inner : Str(-m) + inner;
  }
  if (P < 0) return factored(r + QStringLiteral(" - ") + p);  // constant first: 5 - x
  if (R < 0) return factored(p + QStringLiteral(" - ") + r);
  return factored(p + QStringLiteral(" + ") + r);
}

void PadFraction(int n) {
  using namespace Module1;
  platform::MeasureGraphics g;
  g.TextFont = QStringLiteral("Times");
  g.Bold = false;
  g.TextSize = 9;
  Pad(g, Af1[n], Af2[n]);
  Pad(g, Cf1[n], Cf2[n]);
  dist1[n] = HalfDifference(g, Af1[n], Af2[n]);
  dist2[n] = HalfDifference(g, Cf1[n], Cf2[n]);
  // The answer key shows such an answer as its numerator alone, so it gets no padding blanks
  // to strip: the key then draws the sum as stored and never has to change it.
  if (Ans2[n] == QStringLiteral("1") || platform::Trim(Ans1[n]) == QStringLiteral("0")) return;
  Pad(g, Ans1[n], Ans2[n]);
}

void FinishFractionSum(int n, platform::Random* order) {
  using namespace Module1;
  const bool swap = order != nullptr && order->InRange(0, 1) == 1;
  const bool divide = order != nullptr && Q[n] != QStringLiteral("x");
  // The shown value is always As1/As2 times Cs1/Cs2: after "÷" the second fraction shown is
  // the other operand turned over.
  const QString* first[2] = {&As1[n], &As2[n]};
  const QString* second[2] = {&Cs1[n], &Cs2[n]};
  if (swap) std::swap(first, second);
  if (divide) std::swap(second[0], second[1]);
  Af1[n] = *first[0];
  Af2[n] = *first[1];
  Cf1[n] = *second[0];
  Cf2[n] = *second[1];
  Q1[n] = Af1[n] + QStringLiteral("/") + Af2[n] + Q[n] + Cf1[n] + QStringLiteral("/") + Cf2[n];
  PadFraction(n);
}

}  // namespace generators::algfrac
