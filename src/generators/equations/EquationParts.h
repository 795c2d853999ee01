#pragma once
// Pieces the equation and inequality generators share: the topic they write for, the tidying of a
// raw one-line question, the redraw frame of both drivers, the level-three draws both drivers
// make, the split of a fractional right-hand side, and the measuring of stacked-fraction offsets.

#include <QString>
#include <functional>

namespace generators::equations {

inline const QString kEnDash = QStringLiteral("\u2013");

// True when the topic menu stands at Inequalities: the shared generators then write the
// question's sign Module1::sd1(N) in place of "=" and set the answer's sign.
bool WritesInequality();

// The answer's sign of an inequality: the question's sign when the coefficient of x, gathered on
// the left, is positive, reversed (FindAnswerSign) when it is negative.
void SetAnswerSign(bool coefficientNegative);

// The drivers' tidying of a raw question: a coefficient 1 before x is dropped, a blank follows
// every sign and the relation (relation: "=" or the inequality's sign) that follow a blank, and
// every hyphen-minus becomes an en dash.
QString TidyRawQuestion(QString q, const QString& relation);

// One attempt of a topic driver: makes the sum at slot N and tells whether it is a fraction form
// (drawn with stacked fractions). A plain-text attempt leaves its raw question in Q1(N).
using Attempt = std::function<bool()>;

// The redraw loop of topics 5 and 9: runs attempts until Q1(N) repeats no earlier sum, tidying a
// plain-text attempt's question with the relation and copying it into Q(N); on a repeat empties
// the stacked-fraction texts, their offsets and anchors and Fourth(N). After the last attempt
// marks a fraction form with V1(N) = "1" and writes Ans1(N). Reports through DrawNewSum.
void MakeEquationSum(const Attempt& attempt, const std::function<QString()>& relation);

// The values both level-three drivers draw first at slot N: the solution Ans1d (a whole number
// 1 ... 30 of either sign, one time in five less a decimal), the bracket factors A1d, A2d, the
// first bracket B1 x + B2 and the second C1 x + C2 (each pair without a common factor), and
// their texts As1, As2, Bs1, Bs2, Cs1, Cs2 (Bs2 and Cs2 with "+" when positive).
void DrawLevelThreeValues();

// The fraction seed both level-three drivers hand their fraction generators: the solution made
// whole (1 for 0), a proper fraction A1d/A2d in lowest terms and their texts As1, As2.
void SeedFraction();

// A whole value of a sum computed in doubles, snapped to the hundredths it has in exact
// arithmetic, so that its text shows no binary remainder and a zero compares as zero.
double Hundredths(double v);

// The right-hand side num/den of a fraction generator split as the question shows it.
struct RightHandSide {
  enum Kind { Zero, Whole, Proper, Mixed } kind = Zero;
  int whole = 0;      // the value when whole, else the whole part truncated toward zero
  int numerator = 0;  // the reduced fraction part (Proper, Mixed), numerator < denominator
  int denominator = 0;
  QString wholeText;  // "0", CStr of the whole (part), or for a proper fraction "– " when
                      // negative and "" when positive
};
// The fraction part is reduced by trying each divisor from largestDivisor down to 2 once.
RightHandSide SplitRightHandSide(int num, int den, int largestDivisor);

}  // namespace generators::equations
