/*
 * Makes one multiplication or division sum on powers and writes its question and answer together
 * through WriteIndexSum. L8Case1Sums draws a letter pair and a family, then passes one
 * random-number object to the product writer, the quotient writer or WriteCase1Mixed. Each writer
 * draws its indices and coefficients first and works out the answer from those numbers, so
 * question and answer can't disagree. The order of the draws matters, since later ranges and signs
 * depend on earlier results.
 */
#include "generators/indices/Case1Forms.h"
#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "generators/indices/Indices.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

namespace {

// The second letter s is used only in the last form, three powers with coefficients; the other
// forms keep to f.
void WriteProduct(const QString& f, const QString& s, bool negatives, platform::Random& random) {
  const int i1 = Case1Signed(15, negatives, random);
  const int i2 = Case1Signed(15, negatives, random);
  // Drawn for every product, also where the question does not show it. With negatives allowed a
  // three-power product always has a negative index.
  int i3 = random.InRange(1, 15);
  // Two positive indices force the third negative without a sign draw: 3, 5 and 4 become 3, 5 and
  // -4, total 4. Otherwise a draw of 2 negates it.
  if (negatives && ((i1 > 0 && i2 > 0) || random.InRange(1, 2) == 2)) i3 = -i3;
  const int form = random.InRange(0, 20);
  const QString x = kIndexTimes;
  if (form <= 4) {
    WriteIndexSum(JoinFactors({TermText(1, {{f, i1}}), TermText(1, {{f, i2}})}, {x}),
                  AnswerText(1, {{f, i1 + i2}}));
    return;
  }
  if (form <= 9) {
    const int k1 = random.InRange(1, 9);
    const int k2 = random.InRange(1, 9);
    WriteIndexSum(JoinFactors({TermText(k1, {{f, i1}}), TermText(k2, {{f, i2}})}, {x}),
                  AnswerText(k1 * k2, {{f, i1 + i2}}));
    return;
  }
  if (form <= 14) {
    WriteIndexSum(
        JoinFactors({TermText(1, {{f, i1}}), TermText(1, {{f, i2}}), TermText(1, {{f, i3}})},
                    {x, x}),
        AnswerText(1, {{f, i1 + i2 + i3}}));
    return;
  }
  const int k1 = random.InRange(1, 5);
  const int k2 = random.InRange(1, 5);
  const int k3 = random.InRange(1, 5);
  // Of ten values, three keep one letter, three put s last and four put s in the middle, where the
  // pupil must gather the outer powers: f^2 x s^3 x f^4 gives f^6 and s^3.
  const int letters = random.InRange(1, 10);
  const int k = k1 * k2 * k3;
  if (letters <= 3) {
    WriteIndexSum(
        JoinFactors({TermText(k1, {{f, i1}}), TermText(k2, {{f, i2}}), TermText(k3, {{f, i3}})},
                    {x, x}),
        AnswerText(k, {{f, i1 + i2 + i3}}));
  } else if (letters <= 6) {
    WriteIndexSum(
        JoinFactors({TermText(k1, {{f, i1}}), TermText(k2, {{f, i2}}), TermText(k3, {{s, i3}})},
                    {x, x}),
        AnswerText(k, {{f, i1 + i2}, {s, i3}}));
  } else {
    WriteIndexSum(
        JoinFactors({TermText(k1, {{f, i1}}), TermText(k2, {{s, i2}}), TermText(k3, {{f, i3}})},
                    {x, x}),
        AnswerText(k, {{f, i1 + i3}, {s, i2}}));
  }
}

void WriteQuotient(const QString& f, bool negatives, platform::Random& random) {
  const int form = random.InRange(0, 20);
  const bool three = form >= 11;
  int i3 = 0;
  if (three) i3 = Case1Signed(13, negatives, random);
  // Stopping at 14 leaves room for a larger dividend index up to 15 in the two-power form.
  const int i2 = Case1Signed(14, negatives, random);
  // With positive indices only, the dividend's index exceeds what it is divided by.
  int i1 = 0;
  if (negatives)
    i1 = Case1Signed(15, true, random);
  else if (three)
    i1 = i3 + i2 + 1 + random.InRange(1, 15);
  else
    i1 = random.InRange(i2 + 1, 15);
  // k1 is drawn as a multiple of the others, so the answer's coefficient is the last draw.
  int k1 = 1, k2 = 1, k3 = 1;
  if (form >= 6 && form <= 10) {
    k2 = random.InRange(1, 9);
    k1 = k2 * random.InRange(1, 9);
  } else if (form >= 16) {
    k3 = random.InRange(1, 5);
    k2 = random.InRange(1, 5);
    // Both divisions in the answer come out exact: k3 = 2, k2 = 5 and a last draw of 3 give k1 =
    // 30, and 30 / 5 / 2 = 3.
    k1 = k3 * k2 * random.InRange(1, 9);
  }
  const QString d = kIndexDivide;
  if (three) {
    WriteIndexSum(
        JoinFactors({TermText(k1, {{f, i1}}), TermText(k2, {{f, i2}}), TermText(k3, {{f, i3}})},
                    {d, d}),
        AnswerText(k1 / k2 / k3, {{f, i1 - i2 - i3}}));
  } else {
    WriteIndexSum(JoinFactors({TermText(k1, {{f, i1}}), TermText(k2, {{f, i2}})}, {d}),
                  AnswerText(k1 / k2, {{f, i1 - i2}}));
  }
}

}  // namespace

int indices::Case1Signed(int n, bool negatives, platform::Random& random) {
  // The size is drawn before the sign and starts at 1, so the result is never 0.
  return SignByDraw(random.InRange(1, n), negatives, 2, random);
}

void L8Case1Sums() {
  platform::Random random;
  const auto [f, s] = DrawLetterPair(random);
  const bool negatives = Module1::NveIndices == 1;
  const int family = random.InRange(0, 20);
  // Each family takes seven of the 21 values.
  if (family <= 6)
    WriteProduct(f, s, negatives, random);
  else if (family <= 13)
    WriteQuotient(f, negatives, random);
  else
    WriteCase1Mixed(f, s, random);
}

}  // namespace generators
