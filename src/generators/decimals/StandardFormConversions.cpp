// Topic 14, types 1 and 2: a number converted to standard form and back. One draw makes both;
// the two generators differ only in which texts are the question and which the answer.

#include "generators/common/GapsBetweenDigits.h"
#include "generators/decimals/Decimals.h"
#include "generators/decimals/StandardForm.h"
#include "model/Module1.h"

namespace generators {

namespace {

using namespace standardform;

struct Conversion {
  QString term;      // mantissa text + " x 10"
  QString power;     // its power text
  QString ordinary;  // the exact value written out, grouped
};

Conversion DrawConversion() {
  platform::Random random;
  // Half of the mantissas have two or three digits, half four or five.
  const ExactDecimal m =
      random.InRange(1, 2) == 1 ? DrawMantissa(random, 10, 999) : DrawMantissa(random, 1000, 99999);
  const int p = DrawPower(random, 8);
  return {TermText(m), PowerText(p), GapsBetweenDigits(m.ShiftedBy(p).Text())};
}

}  // namespace

void L914OrdinaryToStdForm() {
  const int n = Module1::N;
  const Conversion c = DrawConversion();
  Module1::Q[n] = c.ordinary;
  Module1::Ans1[n] = c.term;
  Module1::APow1[n] = c.power;
  Module1::sd1[n] = QStringLiteral(" in Std. Form.");
}

void L914SFormToOrdinary() {
  const int n = Module1::N;
  const Conversion c = DrawConversion();
  Module1::Q[n] = c.term;
  Module1::QPow1[n] = c.power;
  Module1::Ans1[n] = c.ordinary;
  Module1::sd1[n] = QStringLiteral(" in ordinary form.");
}

}  // namespace generators
