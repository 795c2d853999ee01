// Topic 14, type 4: two numbers in standard form multiplied or divided, at two levels, one
// routine for both. A division is built backwards from the answer's digits so that it comes out
// with a short mantissa.

#include "generators/decimals/Decimals.h"
#include "generators/decimals/StandardForm.h"
#include "model/Module1.h"

namespace generators {

namespace {

using namespace standardform;

const ExactDecimal kTen(1, 1);

// b itself up to 9, b / 10 from 10 on.
ExactDecimal SecondMantissa(int b) { return ExactDecimal(b, b <= 9 ? 0 : -1); }

void Write(const QString& first, int p1, const QString& second, int p2, const QString& closing,
           const ExactDecimal& answer) {
  const int n = Module1::N;
  Module1::Q[n] = first;
  Module1::QPow1[n] = PowerText(p1);
  Module1::Q1[n] = second;
  Module1::QPow2[n] = PowerText(p2);
  Module1::sd1[n] = closing;
  WriteAnswer(answer);
}

void Multiplication(platform::Random& random, bool easy) {
  // Easy forms 2 ... 4 never carry past 10 (a product of exactly 10 is drawn again).
  const bool belowTen = easy && random.InRange(1, 4) != 1;
  ExactDecimal m1, m2;
  do {
    m1 = DrawMantissa(random, 10, belowTen ? 3333 : 999);
    m2 = SecondMantissa(random.InRange(2, easy ? 9 : 29));
  } while (belowTen && !(m1 * m2 < kTen));
  const int p1 = DrawPower(random, 9);
  const int p2 = DrawPower(random, 9);
  // The order moves the mantissas only; each power stays with its place.
  const bool swap = random.InRange(1, 2) == 2;
  const ExactDecimal& left = swap ? m2 : m1;
  const ExactDecimal& right = swap ? m1 : m2;
  Write(TermText(left), p1, QStringLiteral(" x ") + TermText(right), p2, kAnsInStdForm,
        (m1 * m2).ShiftedBy(p1 + p2));
}

void Division(platform::Random& random, bool easy) {
  // Easy forms 2 and 3 keep the first mantissa at a x b below 100, so no power is borrowed.
  const bool belowHundred = easy && random.InRange(1, 3) != 1;
  int a = 0, b = 0;
  do {
    a = random.InRange(10, 99);
    b = random.InRange(2, easy ? 9 : 12);
  } while (belowHundred && a * b >= 100);
  const ExactDecimal m2 = SecondMantissa(b);
  const ExactDecimal m1 = MantissaOf(ExactDecimal(a, 0) * m2);
  const int p1 = DrawPower(random, 9);
  const int p2 = DrawPower(random, 9);
  Write(QStringLiteral("(") + TermText(m1), p1, QStringLiteral(") \u00F7 (") + TermText(m2), p2,
        QStringLiteral(")") + kAnsInStdForm, Quotient(m1.ShiftedBy(p1), m2.ShiftedBy(p2)));
}

void MultiplyDivide(bool easy) {
  platform::Random random;
  if (random.InRange(1, 2) == 1)
    Multiplication(random, easy);
  else
    Division(random, easy);
}

}  // namespace

void L914SFormMultiDivide() { MultiplyDivide(false); }
void L914SFormMultiDivideEz() { MultiplyDivide(true); }

}  // namespace generators
