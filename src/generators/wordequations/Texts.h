#pragma once
// What the members of topic 19 share to write their texts.

#include <QString>

namespace generators::wordequations {

// A whole number in plain digits, "-" before a negative one.
QString S(long long v);

// A number held in halves (15 is 7.5): its digits, and the system decimal separator and a 5 when
// it has a half; a value between -1 and 1 keeps its 0 ("-0.5").
QString Halves(long long halves);

// The word of a proper fraction in lowest terms with a denominator of 2 ... 8 ("half",
// "two-thirds", "seven-eighths").
QString FractionWord(int numerator, int denominator);

// "twice" for 2, otherwise the multiple and " times" ("3 times").
QString Times(int k);

// Writes the question and the answer of sum Module1::N, the question first.
void Write(const QString& question, const QString& answer);

}  // namespace generators::wordequations
