#pragma once
// The twelve forms of the bracket generator and what they share. Each form starts from the
// generator's three shared numbers (drawn positive), draws its own numbers, and writes the raw
// question and answer of slot Module1::N with its scratch values (Module1::A, A1, A2, w).

#include <QString>
#include <initializer_list>

namespace generators::expressions {

// One term of a bracket form's answer, without blanks: "" for 0, "+" and the letters for 1,
// "-" and the letters for -1, else the signed coefficient and the letters ("+7xy", "-7xy").
QString AnswerTerm(int c, const QString& letters);

// The answer of two collected terms: "0" when both texts are empty, else the first text directly
// followed by the second. Module1::A and A1 get the coefficients, A2 the first text.
void WriteTwoTermAnswer(int c1, const QString& first, int c2, const QString& second);

// One test of the common-factor adjustment: when U and V are both divisible by `divisor`, U (or
// V) is raised by `by`.
struct FactorTest {
  int divisor;
  bool raisesU;
  int by;
};

// The usual tests: 3 and 5 raise V by 2, 7 and 11 raise V by 1.
inline constexpr FactorTest kUsualFactorTests[] = {
    {3, false, 2}, {5, false, 2}, {7, false, 1}, {11, false, 1}};

// Keeps a bracket's two coefficients from sharing the commonest factors: when both are even U is
// raised by 1; then the first test whose divisor divides both (U as it now is) is applied, and
// no later one. Nothing is tested again, so the pair may still share a factor ((14, -7) ends as
// (14, -6)).
void AdjustCommonFactor(int& u, int& v, std::initializer_list<FactorTest> tests);
void AdjustCommonFactor(int& u, int& v);  // with the usual tests

// A number negated when a fresh Rnd is below 0.5.
int SignedHalf(int v);

// Texts of the forms' terms, each glued to what stands before it.
// The term that opens a text or a bracket: "-5x"; the letters alone for 1, "-" and them for -1.
QString Leading(int k, const QString& letters);
// A term joined by its sign with blanks round it: " + 5x", " -5x"; " +x" and " -x" for 1 and -1.
QString Signed(int k, const QString& letters);
// As Signed, but ones keep their digit: " + 1", " -1".
QString Spaced(int k, const QString& letters);
// A term whose sign is glued to its digits: " +5x", " -5x".
QString Glued(int k, const QString& letters);
// As Glued, but 1 and -1 give the sign and the letters alone: " +q", " -q", " +", " -".
QString GluedSigned(int k, const QString& letters);

void BracketForm1(int k1, int k2, int k3);  // lead a-term, number times an a-term, tail
void BracketForm2(int k1, int k2, int k3);  // number times b-term, minus b-term, tail
void BracketForm3(int k1, int k2, int k3);  // number + multiple of (c-term + number) + c-term
void BracketForm4(int k1, int k2, int k3);  // multiple of (d + e) + d-term + e-term
void BracketForm5(int k1, int k2, int k3);  // two multiples of (x + y)
void BracketForm6(int k1, int k2, int k3);  // multiple of [x-term + multiple of (x + y)] + y
void BracketForm7(int k1, int k2, int k3);  // x-term + x-term times (y-term + number) + xy
void BracketForm8(int k1, int k2, int k3);  // two z-terms times (x + y)
void BracketForm9(int k1, int k2, int k3);  // pq-term + q-term times [number + multiple of (p + n)]
void BracketForm10(int k1, int k2,
                   int k3);  // r-term times {p + multiple of [multiple of (p + n) + n]}
void BracketForm11(int k1, int k2, int k3);  // x-term + x-term times (x + number) + x^2-term
void BracketForm12(int k1, int k2, int k3);  // two x-terms times (x + y)

}  // namespace generators::expressions
