#pragma once
// The independent evaluator of the perimeter and area problems: from a question's own text it
// works out, in exact arithmetic, the answer that is right for it, knowing only which member
// wrote it (so which figure it is about), never how the member made it.

#include <QString>
#include <vector>

#include "Reading.h"

namespace wordareas_test {

// The right answer's parts for the question, in the order the question asks for them. Throws
// Unclear when the question cannot be read or breaks a rule of its figure.
std::vector<Part> RightAnswer(const QString& member, const Problem& problem);

// "" when the answer is right for the question (every part's value and unit) and the question
// states pi exactly when its answer needs it; else what is wrong.
QString AnswerFault(const QString& member, const QString& question, const QString& answer,
                    const Separators& seps);

}  // namespace wordareas_test
