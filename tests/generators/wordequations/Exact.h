#pragma once
// Reading word problems back for checking, in exact fractions: the numbers a text states (read
// with the separators in force), and the fraction words the questions use.

#include <QString>
#include <optional>
#include <vector>

#include "generators/support/Rational.h"

namespace wordeq_test {

using Rat = exact::Rational;

// Every number the text states, in reading order: digits with the group separator between groups
// of three and the decimal separator before decimals; a "-" directly before the digits is a sign
// unless a letter or digit stands before it. A digit right after "^" is an exponent, not a
// number.
std::vector<Rat> Numbers(const QString& text);

// The fraction a word names ("half" 1/2, "two-thirds", "one-ninth" 1/9), or nothing.
std::optional<Rat> FractionOfWord(const QString& word);

// Every fraction word in the text, in reading order.
std::vector<Rat> FractionWords(const QString& text);

// A multiple written in words in the text: "twice" 2, "thrice" 3, "three times" ... "eight
// times" (either case); nothing when there is none.
std::optional<int> WordMultiple(const QString& text);

// x and y of a1 x + b1 y = c1, a2 x + b2 y = c2; nothing when the pair has no single solution.
std::optional<std::pair<Rat, Rat>> Solve2(Rat a1, Rat b1, Rat c1, Rat a2, Rat b2, Rat c2);

}  // namespace wordeq_test
