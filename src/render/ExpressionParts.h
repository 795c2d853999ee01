#pragma once
// The coded expressions of fractions and indices sums: up to three terms with an operator
// between each two, separated by single blanks ("term op term op term").

#include <QString>
#include <array>

namespace render {

struct ExpressionParts {
  std::array<QString, 3> terms;
  // ops[k] stands in front of terms[k]: ops[0] is always empty, the others are written with a
  // blank on each side ("" when absent).
  std::array<QString, 3> ops;
  // Terms drawn: three with both operators, two with the first only; a second operator without
  // a first is ignored.
  int count = 1;
};

// Fields past the fifth are not read.
ExpressionParts SplitExpression(const QString& code);

}  // namespace render
