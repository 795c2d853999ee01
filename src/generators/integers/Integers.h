#pragma once
// Topic 1, "Integers": the driver and its sub-generators.
//
// Module1::Level is the type of sum: 1 "Addition and Subtraction", 2 "Multiplication and
// Division", 3 "Miscellaneous"; Options().PopupMenu5 == 1 selects the Easy level, any other row
// the Average level.
//
// A sub-generator writes the question text Module1::Q(N) (hyphen-minus for every minus, operators
// between single blanks, a negative later operand in round brackets, a power as "^" and its
// digits) and its exact value Module1::A, and nothing the driver or the preview reads besides.

namespace generators {

// Makes one sum at slot Module1::N: draws until the question repeats no earlier sum, writes the
// answer text, the displayed question and the exponents with their offsets. Leaves the slot
// untouched for a Level other than 1, 2 or 3.
void GetSums1();

// Addition and subtraction.
void L1Case1Sums();     // Average
void L1Case1EzSums();   // Easy
void L1Case1EzSums1();  // Easy, also Easy "Miscellaneous"
void L1Case1EzSums2();  // Easy, also Easy "Miscellaneous"

// Multiplication and division.
void L1Case2Sums();    // Average
void L1Case2EzSums();  // Easy, also Easy "Miscellaneous"

// Mixed operations.
void L1Case3EzSums();  // Easy and Average "Miscellaneous"
void L1Case3Sums();    // Average "Miscellaneous": brackets, powers, exact divisions

}  // namespace generators
