#pragma once
// An evaluator of the problems of topics 30 and 31 written for the tests alone: it reads the
// numbers back out of the question text, works the answer out on its own (exact integer
// arithmetic for roots and ratios of the numbers shown, long double for the trigonometry) and
// compares it with the answer text under the member's rule of decimals.

#include <QString>
#include <string>

namespace triangles_test {

// "" when the answer is right for the question that the named member wrote; otherwise what is
// wrong. Also fails an answer outside the range the member promises (a floor, a window), a
// question whose numbers cannot be read, and an answer that is not a trimmed number and its unit
// under the decimal separator Module1::DecPt.
std::string CheckAnswer(const std::string& member, const QString& question, const QString& answer);

}  // namespace triangles_test
