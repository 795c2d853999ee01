#pragma once
// Topics 12 "Decimals", 13 "Significant Figures" and 14 "Standard Form": the drivers and their
// sub-generators. Every value is exact (ExactDecimal) and every decimal text is written with
// Module1::DecPt.

#include <QString>

namespace generators {

// Topic 12. Module1::Level: 1 "Addition", 2 "Subtraction", 3 "Multiplication", 4 "Division".
// A sub-generator writes the expression into Q1(N) and the exact result into Ans1(N), and
// nothing else; the key of the repeat test is Q1.
void GetSums912();
void DecimalAdd2Nos();
void DecimalAdd3Nos();
void DecimalSubtract();
void DecimalMultiply();
void DecimalDivide();

// Topic 13. Module1::Level: 1 "Whole Numbers", 2 "Decimals", 3 "Mixed Numbers",
// 4 "Miscellaneous". A sub-generator writes the number into Q(N) and the figures asked into
// Q1(N), both as the key of the repeat test, and the rounded number into Ans1(N); question and
// answer are grouped with the separators in force when the sum is made.
void GetSums913();
void L913SFigWholeNos();
void L913SFigDecimal();
void L913SFigMixedNos();
// The ungrouped number rounded half up to the figures in Q1(N), written in ordinary notation
// with exactly that many significant figures (places held by zeros written out), then grouped.
QString L913FindAnsSF(const QString& number);

// Topic 14. Module1::Level: 1 "Convert to Standard Form", 2 "Convert to Ordinary Form",
// 3 "Addition and Subtraction", 4 "Multiplication and Division"; for 3 and 4
// Options().PopupMenu5 == 1 selects the Easy level. A number in standard form is its mantissa
// text + " x 10" with the power apart (QPow1, QPow2, APow1; empty for the power 1); Q and Q1
// together are the key of the repeat test.
void GetSums914();
void L914OrdinaryToStdForm();
void L914SFormToOrdinary();
void L914SFormAddSubtr();
void L914SFormAddSubtrEz();
void L914SFormMultiDivide();
void L914SFormMultiDivideEz();

}  // namespace generators
