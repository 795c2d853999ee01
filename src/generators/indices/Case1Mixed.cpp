// The mixed forms of case 1: three powers joined by one " x " and one " ÷ ", of one letter or of
// two, without coefficients or with one before each power.

#include "generators/indices/Case1Forms.h"
#include "generators/indices/IndexTexts.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

namespace {

struct Coefficients {
  int first = 1, second = 1, third = 1;
  int answer = 1;
};

// Product first: first x second ÷ third is whole because first is drawn as a multiple of the
// third (and of the second).
Coefficients ProductFirstCoefficients(platform::Random& random) {
  Coefficients k;
  k.third = random.InRange(1, 5);
  k.second = random.InRange(1, 5);
  k.first = k.third * k.second * random.InRange(1, 5);
  k.answer = k.first * k.second / k.third;
  return k;
}

// Quotient first: first ÷ second x third, first a multiple of second.
Coefficients QuotientFirstCoefficients(platform::Random& random) {
  Coefficients k;
  k.second = random.InRange(1, 5);
  k.first = k.second * random.InRange(1, 9);
  k.third = random.InRange(1, 5);
  k.answer = k.first / k.second * k.third;
  return k;
}

}  // namespace

void indices::WriteCase1Mixed(const QString& a, const QString& b, platform::Random& random) {
  const bool negatives = Module1::NveIndices == 1;
  const QString x = kIndexTimes, d = kIndexDivide;
  const int t = random.InRange(0, 20);
  if (t <= 4) {  // a^m x a^n ÷ a^p
    const int m = Case1Signed(15, negatives, random);
    const int n = Case1Signed(15, negatives, random);
    const int p = negatives ? Case1Signed(15, true, random) : random.InRange(1, m + n - 1);
    WriteIndexSum(
        JoinFactors({TermText(1, {{a, m}}), TermText(1, {{a, n}}), TermText(1, {{a, p}})}, {x, d}),
        AnswerText(1, {{a, m + n - p}}));
    return;
  }
  if (t <= 8) {  // a^m ÷ a^n x a^p; p stays positive also with negatives allowed
    const int n = Case1Signed(13, negatives, random);
    const int m = negatives ? Case1Signed(15, true, random) : random.InRange(n + 1, 15);
    const int p = random.InRange(1, 15);
    WriteIndexSum(
        JoinFactors({TermText(1, {{a, m}}), TermText(1, {{a, n}}), TermText(1, {{a, p}})}, {d, x}),
        AnswerText(1, {{a, m - n + p}}));
    return;
  }
  if (t <= 12) {
    // Which letters stand where decides the order of the index draws, so the letter draw comes
    // first here.
    const bool twoLetters = random.InRange(0, 20) >= 9;
    int m = 0, n = 0, p = 0;
    if (twoLetters) {
      m = Case1Signed(15, negatives, random);
      p = Case1Signed(13, negatives, random);
      n = negatives ? Case1Signed(15, true, random) : random.InRange(p + 1, 15);
    } else {
      m = Case1Signed(15, negatives, random);
      n = Case1Signed(15, negatives, random);
      p = negatives ? Case1Signed(15, true, random) : random.InRange(1, m + n - 1);
    }
    const Coefficients k = ProductFirstCoefficients(random);
    const QString second = twoLetters ? b : a;
    WriteIndexSum(JoinFactors({TermText(k.first, {{a, m}}), TermText(k.second, {{second, n}}),
                               TermText(k.third, {{second, p}})},
                              {x, d}),
                  twoLetters ? AnswerText(k.answer, {{a, m}, {b, n - p}})
                             : AnswerText(k.answer, {{a, m + n - p}}));
    return;
  }
  const int n = Case1Signed(13, negatives, random);
  const int m = negatives ? Case1Signed(15, true, random) : random.InRange(n + 1, 15);
  const int p = Case1Signed(15, negatives, random);
  const Coefficients k = QuotientFirstCoefficients(random);
  const bool twoLetters = random.InRange(0, 20) >= 9;
  const QString third = twoLetters ? b : a;
  WriteIndexSum(JoinFactors({TermText(k.first, {{a, m}}), TermText(k.second, {{a, n}}),
                             TermText(k.third, {{third, p}})},
                            {d, x}),
                twoLetters ? AnswerText(k.answer, {{a, m - n}, {b, p}})
                           : AnswerText(k.answer, {{a, m - n + p}}));
}

}  // namespace generators
