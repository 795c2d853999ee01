#pragma once
// What the two simultaneous-equation generators share: the text of an equation and the attempts
// at the second equation.

#include <QString>
#include <functional>

namespace generators::quadratics {

// The equation a x + b y = c as the generators write it: a coefficient 1 or -1 without its 1, one
// blank on each side of the sign between the terms and of "=", a minus sign glued to a negative
// first coefficient and to a negative right-hand side ("x - 3y = -7"). Numbers are CStr's, so
// decimals carry the system decimal separator.
QString EquationText(double a, double b, double c);

// Runs drawSecond (which writes Q1(N) and the second coefficients) until the pair Q(N), Q1(N)
// repeats no earlier sum, in the same or in swapped order, with "-" and "–" read alike; at most
// MaxSumAttempts times. Reports through DrawNewSum.
void DrawSecondEquations(const std::function<void()>& drawSecond);

}  // namespace generators::quadratics
