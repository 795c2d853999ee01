#pragma once
// What the Standard Form generators share: drawing a mantissa and a power, the texts of a term
// and of a power, and writing an exact value as the answer in standard form.

#include <QString>

#include "generators/decimals/ExactDecimal.h"
#include "platform/Random.h"

namespace generators::standardform {

// The mantissa of a whole number: its digits with the point after the first one, trailing zeros
// gone (250 gives 2.5, 10 gives 1, 3333 gives 3.333).
ExactDecimal MantissaOf(const ExactDecimal& x);
// A whole number from lo ... hi made a mantissa.
ExactDecimal DrawMantissa(platform::Random& random, int lo, int hi);

// A magnitude 1 ... largest, then a sign draw (1 makes it negative): never 0.
int DrawPower(platform::Random& random, int largest);

// The mantissa's text followed by " x 10".
QString TermText(const ExactDecimal& mantissa);
// The power drawn raised after " x 10": empty for 1, else its digits with "-" when negative.
QString PowerText(int power);

// Ans1(N) and APow1(N) of the exact positive value: m x 10^e with 1 <= m < 10, m rounded half up
// to five decimals (a rounding up to 10 gives 1 and the next power).
void WriteAnswer(const ExactDecimal& value);

// The quotient of two positive values, exact to well beyond the five decimals an answer shows.
ExactDecimal Quotient(const ExactDecimal& dividend, const ExactDecimal& divisor);

inline const QString kAnsInStdForm = QStringLiteral(" (Ans. in Std. Form).");

}  // namespace generators::standardform
