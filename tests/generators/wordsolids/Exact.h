#pragma once
// The measures of a solid-figure problem read back as exact numbers: every measure a question
// prints is a whole number or a decimal, and the answers follow from them by + - x / only.

#include <QString>

#include "generators/support/Rational.h"

namespace wordsolids_test {

using Exact = exact::Rational;
using exact::Rounded;

// A number as the questions write it: digits, the group separator between groups of three,
// the decimal separator and decimals. Sets ok to false for anything else.
Exact ParseNumber(const QString& text, const QString& decimal, const QString& group, bool& ok);

}  // namespace wordsolids_test
