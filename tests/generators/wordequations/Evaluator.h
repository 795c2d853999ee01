#pragma once
// An evaluator of topic 19's word problems that knows nothing of the generators: it reads the
// numbers, fraction words and phrasing of a question, sets up the problem's equations, solves
// them exactly and compares the solution with the numbers of the answer text.

#include <QString>

namespace wordeq_test {

// What is wrong with the answer of a problem made by the named member (its name without the
// L919 prefix, as "Sm07CostOfFruits"), or an empty text when the answer solves the question.
// For quadratic problems every value of an answer "x or y" must be a root of the equation and
// every root that fits the question must be given.
QString CheckProblem(const QString& member, const QString& question, const QString& answer);

}  // namespace wordeq_test
