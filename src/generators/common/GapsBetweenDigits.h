#pragma once
// The digit groups of a number printed on the worksheet, with the separators the teacher chose.

#include <QString>

namespace generators {

// Splits the number text at the first Module1::DecPt and inserts Module1::TSep in front of every
// group of three digits of the whole part counted from the separator leftwards (never in front of
// the first digit), and Module1::TSepDec after every group of three decimals counted from the
// separator rightwards (never after the last). A separator of several characters is inserted
// whole; an empty one leaves its part alone. Nothing else changes: a trailing separator stays.
QString GapsBetweenDigits(const QString& number);

}  // namespace generators
