#pragma once
// Topics 3, "Algebraic Expansion", and 4, "Algebraic Factors": the drivers and their
// sub-generators.
//
// Topic 3: a sub-generator writes the question Module1::Q(N) (operators " + " and " – ") with the
// fields of its raised "2" (QIndx(1, N), Qdp(1, N), sdist1(N)) when it has one, and leaves the
// coefficients of the expansion in Module1::A, B, C (x², x, 1; x², xy, y² for the forms in x and
// y, marked by Module1::w; x³, x², x for the cubic, marked by Module1::Flag3 with its constant in
// Module1::X). The driver writes the answer from them.
//
// Topic 4: a sub-generator of types 1 ... 4 leaves the quadratic's coefficients in A, B, C (x², x,
// 1; with Flag3 = 1 constant, x, x²) and the compact factorised answer in Ans1(N) and Ans2(N); the
// driver writes the question. A "By Grouping" generator writes Q(N) and Ans1(N) itself.

#include <QString>

namespace generators {

// Module1::w after a topic-3 sub-generator: the three codes of the forms in x and y, which all
// get the answer in two letters, and the code every other form leaves.
inline constexpr int kFormXY = 65;         // (x + ay)(kx + by)
inline constexpr int kSquareXY = 85;       // (px + qy) squared
inline constexpr int kDifferenceXY = 105;  // (px + qy)(px – qy)
inline constexpr int kFormInX = 1;         // any form whose answer is in x alone

// --- Topic 3 ---

// Makes one sum at slot Module1::N for Module1::Level 1 "Easy", 2 "Average", 3 "Challenging" or
// 4 "By Formulas": draws until the question repeats no earlier sum and writes the expanded
// answer. Any other level makes nothing and leaves the slot untouched.
void GetSums3();

void L3Case1Sums();  // Easy: (x + a)(x + b), or (x + a) squared
void L3Case2Sums();  // Average: (x + a)(Ax + b) with A = 1, 2 or 3, a factor in front when it goes
void L3Case3Sums();  // Challenging: six cases, among them two letters and one cubic
void L3Case4Sums();  // By Formulas: squares and differences of two squares

// The text of n inside a bracket: "+7", "-7", "0".
QString L3SignedText(int n);
// Places the raised "2" after the whole question Q(N), which must be complete and spaced.
void L3SetQuestionSquare();

// The three answer builders of topic 3. Each writes Ans1(N) (compact, "x^2"), Ans2(N) (display:
// each "^3" and "^2" as two blanks, " + " and " - "), the display texts between the raised
// exponents in Asp(1 ... 3, N) and the exponents in AnsIndx(1 ... 2, N).
void L3OneVariableAnswer();  // A x² + B x + C; leaves Asp(3, N) and AnsIndx(2, N) alone
void L3TwoVariableAnswer();  // A x² + B xy + C y²
void L3CubicAnswer();        // A x³ + B x² + C x + X; sets Module1::Flag3 back to 0

// --- Topic 4 ---

// Makes one sum at slot Module1::N for Module1::Level 1 "Easy", 2 "Average", 3 "Challenging",
// 4 "By Formulas" or 6 "By Grouping". Any other level makes nothing and leaves the slot untouched.
void GetSums4();

void L4Case1Sums();  // Easy: (x + a)(x + b)
void L4Case2Sums();  // Average: (x + a)(Ax + b), A = 1, 2 or 3
void L4Case3Sums();  // Challenging: five families, one written in ascending powers
void L4Case4Sums();  // By Formulas: k(px ± q)² and k(px + q)(px – q)

// By Grouping: picks one of the sixteen templates below.
void L4GetCase6Sums();
// Letters alone.
void L4FactorsByGp01();
void L4FactorsByGp02();
void L4FactorsByGp03();
void L4FactorsByGp04();
void L4FactorsByGp05();
void L4FactorsByGp06();
void L4FactorsByGp07();
void L4FactorsByGp08();
// Numeric coefficients.
void L4FactorsByGp09();
void L4FactorsByGp10();
void L4FactorsByGp11();
void L4FactorsByGp12();
void L4FactorsByGp13();
void L4FactorsByGp14();
void L4FactorsByGp15();
void L4FactorsByGp16();

// A coefficient from 1 to 9 that shares no factor with n (1 ... 9), drawn from n's row.
int L4FindOtherCoefficient(int n);

}  // namespace generators
