#include <initializer_list>

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/expressions/ExpressionLayout.h"
#include "generators/expressions/Expressions.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

using namespace expressions;

// One attempt: the generator of the type of sum; "Miscellaneous" picks one afresh each time.
void CallGenerator(platform::Random& random) {
  switch (Module1::Level == 3 ? random.InRange(1, 3) : Module1::Level) {
    case 1:
      return L2CASE1Sums();
    case 2:
      return L2CASE2Sums();
    default:
      return L2CASE3Sums();
  }
}

// The layout fields that the steps after the redraw write only when the texts hold an exponent
// or a "*"; a slot used before (the replace window's candidate) must not keep old ones.
void ClearLayoutFields(int n) {
  for (auto* text :
       {&Module1::QPow1, &Module1::QPow2, &Module1::sdist1, &Module1::sdist2, &Module1::tq1,
        &Module1::tq2, &Module1::tq3, &Module1::xsign1, &Module1::xsign2, &Module1::xsign3,
        &Module1::APow1, &Module1::APow2, &Module1::sd1, &Module1::sd2})
    (*text)[n].clear();
  for (auto* number : {&Module1::dist1, &Module1::dist2, &Module1::dist3, &Module1::dp1,
                       &Module1::dp2, &Module1::dp3})
    (*number)[n] = 0;
}

// What a repeated question empties before the next attempt.
void ClearOnRepeat(int n) {
  for (auto* number : {&Module1::dist1, &Module1::dist2, &Module1::dist3, &Module1::dp1,
                       &Module1::dp2, &Module1::dp3})
    (*number)[n] = 0;
  for (auto* text :
       {&Module1::xsign1, &Module1::xsign2, &Module1::xsign3, &Module1::sdist1, &Module1::sdist2})
    (*text)[n].clear();
}

}  // namespace

void GetSums2() {
  const int n = Module1::N;
  // The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it
  // is.
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 3)) return;
  ClearLayoutFields(n);
  platform::Random random;
  const bool made = DrawNewSum(
      [&] {
        CallGenerator(random);
        Module1::Q[n] = SpaceQuestionSigns(Module1::Q[n]);
      },
      // Every letter the generators write is lower case, so the texts compare exactly.
      [] { return IsDuplicateSum(Module1::Q); }, [n] { ClearOnRepeat(n); });
  if (!made) return;  // the caller clears the slot and tells the user
  Module1::Q1[n] = Module1::Q[n];
  LiftQuestionExponents(n);
  PlaceMultiplicationSigns(n);
  Module1::Ans1[n] = SpaceAnswerSigns(Module1::Ans1[n]);
  LiftAnswerExponents(n);
  MeasureExponentAnchors(n);
}

}  // namespace generators
