#pragma once
// An independent reader of the equations and answers of topics 6 and 7, for the tests: its own
// parser of the texts, exact scaled whole numbers for every value.

#include <QString>
#include <optional>

namespace quadratics_test {

// A number with at most `kPlaces` decimals, as a whole number of 10^-kPlaces.
inline constexpr int kPlaces = 3;
inline constexpr long long kUnit = 1000;

// A decimal text as the answers and equations write it: an optional "-" or "–", digits (none
// before the separator allowed: ".50"), the decimal separator and digits. nullopt for anything
// else or more than kPlaces decimals.
std::optional<long long> ReadDecimal(const QString& text, const QString& separator);

// "a x + b y = c" with coefficients written without 1, signs between single blanks.
struct Linear {
  long long a = 0, b = 0, c = 0;  // in 10^-kPlaces
};
// nullopt and *fault when the text is not such an equation, or writes a coefficient 0 or 1 (the
// 1 of a coefficient +-1 is left out).
std::optional<Linear> ReadLinear(const QString& text, const QString& separator, QString* fault);

// A quadratic equation with its square written "x^2": whole coefficients of both sides, brought
// to one side: a x^2 + b x + c = 0. A coefficient 1 of x^2 or x is left out; a coefficient 0 or
// a written 1 is a fault.
struct Quadratic {
  long long a = 0, b = 0, c = 0;
};
std::optional<Quadratic> ReadQuadratic(const QString& text, QString* fault);

// The root (-b + sign sqrt(b^2 - 4ac)) / 2a in hundredths, rounded half away from zero, decided
// exactly (no floating point). Requires b^2 - 4ac >= 0.
long long RootHundredths(const Quadratic& q, int sign);

// Hundredths as the answers write them: a whole value without decimals, any other with two,
// and no digit before the separator when the whole part is 0 ("-.13").
QString HundredthsText(long long hundredths, const QString& separator);

}  // namespace quadratics_test
