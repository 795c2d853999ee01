#pragma once
// Reading a word problem back for checking: a text split into its numbers, as exact fractions,
// and its skeleton (the text with every number replaced by "#").

#include <QString>
#include <QStringList>
#include <vector>

#include "generators/support/Rational.h"

namespace wordrates_test {

using Rat = exact::Rational;

// A text read back. Numbers are digits, with the system group separator between groups of three
// and a decimal part after the system decimal separator, also without a digit in front (".15"). A
// digit after "^" belongs to a unit (m^2). With countWord, a count word ("Two" ... "Twelve")
// opening the text is read as a number and stands as "W" in the skeleton.
struct Parsed {
  QString skeleton;
  std::vector<Rat> n;       // the values, in reading order
  QStringList raw;          // each number as written
  std::vector<bool> money;  // whether "$" stands directly before it
  bool word = false;        // whether the text opens with a count word
};

Parsed Parse(const QString& text, bool countWord = false);

// Whole coprime terms in the ratio of the given positive values.
std::vector<Rat> Lowest(const std::vector<Rat>& values);

}  // namespace wordrates_test
