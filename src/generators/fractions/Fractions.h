#pragma once
// Topic 11, "Fractions": the driver and its sub-generators.
//
// Module1::Level is the type of sum (1 ... 3, the three type buttons) and Options().PopupMenu4 the
// level menu: 0 "Advanced", 1 "Average", 2 "Easy", 3 "Basic". Under "Basic" the three types are
// "Equivalent Fractions", "Improper Fractions" and "Mixed Numbers".
//
// A sub-generator makes its own random draws and writes the question Module1::Q(N) and the answer
// Module1::Ans1(N), each whole, in the coded fraction text of FractionText.h, and nothing else.
// The driver writes the Basic level's instruction phrase Module1::sd1(N) and, once the question
// repeats no earlier sum, its copy Module1::Q1(N), which the preview draws.

namespace generators {

// Makes one sum at slot Module1::N, drawing the generator and its numbers again while the question
// repeats an earlier sum's. Makes nothing (NotMade, slot untouched) for a Level other than 1 ... 3
// or a level menu row other than 0 ... 3.
void GetSums911();

// Average: addition and subtraction of two, and of three, mixed numbers.
void AddSubtract1();
void AddSubtract2();
// Average: multiplication and division of two, and of three, mixed numbers.
void MultiDivide1();
void MultiDivide2();
// Average "Miscellaneous": a product or a quotient with a third number added or subtracted.
void MiscMultiply();
void MiscDivide();
// Average "Miscellaneous": a bracketed sum or difference with a third number.
void MiscBracketAdd();
void MiscBracketSubt();

// Basic: a fraction to lowest terms, an improper fraction to a mixed number, a mixed number to an
// improper fraction.
void EquivalentFractions();
void ToMixedNos();
void ImpropFractions();

// Easy: proper fractions only.
void EzAddSubtract1();  // two fractions added or subtracted
void EzAddSubtract2();  // three fractions joined by + and –
void EzMultiDivide1();  // two fractions multiplied or divided
void EzMultiDivide2();  // three fractions joined by x and ÷
void EzMiscMultiply();  // a product with a third fraction added or subtracted
void EzMiscDivide();    // a quotient with a third fraction added or subtracted

// Advanced: signed mixed numbers, a negative later operand in brackets.
void AdvanceAdd();
void AdvanceSubtr();
void AdvanceMulti();
void AdvanceDivide();
void AdvMiscMultiAdd();  // a product of signed numbers with a third number added
void AdvMiscMultiSub();  // ... or subtracted
void AdvMiscDivAdd();    // a quotient of signed numbers with a third number added
void AdvMiscDivSub();    // ... or subtracted

}  // namespace generators
