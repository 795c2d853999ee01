// The driver of topic 3, "Algebraic Expansion".

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"

namespace generators {

namespace {

using SubGenerator = void (*)();

// The sub-generator of each type of sum, by Module1::Level; nullptr for a type topic 3 lacks.
SubGenerator SubGeneratorOf(int level) {
  switch (level) {
    case 1:
      return L3Case1Sums;
    case 2:
      return L3Case2Sums;
    case 3:
      return L3Case3Sums;
    case 4:
      return L3Case4Sums;
    default:
      return nullptr;
  }
}

bool IsTwoVariableForm(int w) { return w == kFormXY || w == kSquareXY || w == kDifferenceXY; }

}  // namespace

void GetSums3() {
  const int n = Module1::N;
  const SubGenerator subGenerator = SubGeneratorOf(Module1::Level);
  if (MakesNoSum(!subGenerator)) return;
  Module1::V1[n] = QStringLiteral("x");
  DrawNewSum(
      [subGenerator] {
        // Only the cubic sets the flag; one left by a sum of another topic must not pick its
        // answer.
        Module1::Flag3 = 0;
        subGenerator();
        if (Module1::Flag3 == 1) {
          L3CubicAnswer();
        } else if (IsTwoVariableForm(Module1::w)) {
          L3TwoVariableAnswer();
        } else {
          L3OneVariableAnswer();
        }
      },
      [] { return IsDuplicateSum(Module1::Q); },
      [n] {
        // Nothing of the rejected attempt may stay where the next attempt writes nothing: its
        // raised "2" and its answer's second exponent. The text after that exponent goes too, so
        // that a sum saved after a one-variable answer carries no cubic's tail.
        Module1::Flag3 = 0;
        Module1::QIndx[1][n].clear();
        Module1::QIndx[2][n].clear();
        Module1::AnsIndx[2][n].clear();
        Module1::Asp[3][n].clear();
        Module1::sdist1[n].clear();
      });
}

}  // namespace generators
