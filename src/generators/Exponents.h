#pragma once
// The displayed form of a question that carries its powers as "^" and digits.

namespace generators {

// From Module1::Q(n): every "-" becomes the en dash "–"; each of the (at most two) exponents is
// cut out of the text and kept in QPow1(n) / QPow2(n), its digits replaced by as many blanks plus
// one (an exponent 0 or 1 is dropped, leaving one blank); sdist1(n) / sdist2(n) get the displayed
// text in front of each exponent. A question without "^" leaves QPow1 and QPow2 untouched.
void MakeDisplayedQuestion(int n);

// Qp1Dist(n) and Qp2Dist(n): the widths of sdist1(n) and sdist2(n) in Times 12, plain, the font
// the preview draws Q1 in, as whole pixels (0 for an empty anchor).
void MeasureExponentOffsets(int n);

}  // namespace generators
