// The driver of topic 4, "Algebraic Factors": the question written from the coefficients, with
// room for its raised "2", and the answer spaced once the sum is accepted.

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/common/TimesWidth.h"
#include "generators/expansion/AlgebraTexts.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators {

namespace {

using platform::CStr;
using SubGenerator = void (*)();

constexpr int kByGrouping = 6;

SubGenerator SubGeneratorOf(int level) {
  switch (level) {
    case 1:
      return L4Case1Sums;
    case 2:
      return L4Case2Sums;
    case 3:
      return L4Case3Sums;
    case 4:
      return L4Case4Sums;
    case kByGrouping:
      return L4GetCase6Sums;
    default:
      return nullptr;
  }
}

// Q(N), dp1(N) and sdist1(N) of a quadratic from A, B and C: A x² + B x + C, or, after a draw in
// ascending powers (Flag3 = 1), A + B x + C x² with the "2" after the last x.
void WriteQuestion() {
  const int n = Module1::N;
  const int a = Module1::A, b = Module1::B, c = Module1::C;
  const QString bText = algebra::SignedCoefficient(b);
  if (Module1::Flag3 == 1) {
    Module1::Flag3 = 0;
    const QString compact =
        CStr(a) + (b == 0 ? QString() : bText + "x") + algebra::SignedCoefficient(c) + "x";
    Module1::Q[n] = algebra::SpacedQuestion(compact);
    Module1::sdist1[n] = Module1::Q[n];
  } else {
    // Every type leaves a positive x² coefficient.
    Q_ASSERT(a >= 1);
    const QString lead = algebra::XTerm(a);
    const QString opening = lead + "  ";  // two blanks for the raised "2"
    Module1::Q[n] =
        algebra::SpacedQuestion(opening + (b == 0 ? QString() : bText + "x") + L3SignedText(c));
    Module1::sdist1[n] = lead;
  }
  Module1::dp1[n] = TimesWidth(Module1::sdist1[n]);
}

}  // namespace

void GetSums4() {
  const int n = Module1::N;
  const int level = Module1::Level;
  const SubGenerator subGenerator = SubGeneratorOf(level);
  if (MakesNoSum(!subGenerator)) return;
  // A grouping sum has no square to raise; its template writes the question itself.
  if (level != kByGrouping) Module1::V1[n] = QStringLiteral("x");
  const bool made = DrawNewSum(
      [subGenerator, level] {
        // Only the ascending form sets the flag; one left by a sum of another topic must not turn
        // the question round.
        Module1::Flag3 = 0;
        subGenerator();
        if (level != kByGrouping) WriteQuestion();
      },
      [] { return IsDuplicateSum(Module1::Q); }, [n] { Module1::sdist1[n].clear(); });
  if (made) Module1::Ans1[n] = algebra::SpacedAnswer(Module1::Ans1[n]);
}

}  // namespace generators
