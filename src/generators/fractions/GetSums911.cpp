// The Fractions driver: the type of sum and the level menu choose a generator, drawn afresh
// while the question repeats an earlier sum.

#include <array>

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "generators/fractions/Fractions.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

using Generator = void (*)();

// One generator of a choice and the draws that take it: the first pick whose upTo is at least
// the drawn value.
struct Pick {
  int upTo;
  Generator make;
};

// What one type of sum at one level makes: with draw 0 the single pick, otherwise InRange(1, draw)
// chooses among the picks. phrase is the Basic level's instruction phrase (nullptr elsewhere).
struct Choice {
  int draw;
  std::array<Pick, 8> picks;
  const char* phrase = nullptr;
};

// [level menu row][type of sum - 1]; rows 0 "Advanced", 1 "Average", 2 "Easy", 3 "Basic".
const Choice kChoices[4][3] = {
    {
        {2, {{{1, AdvanceAdd}, {2, AdvanceSubtr}}}},
        {2, {{{1, AdvanceMulti}, {2, AdvanceDivide}}}},
        {25,
         {{{1, AdvanceAdd},
           {2, AdvanceSubtr},
           {3, AdvanceMulti},
           {4, AdvanceDivide},
           {9, AdvMiscMultiAdd},
           {14, AdvMiscMultiSub},
           {19, AdvMiscDivAdd},
           {25, AdvMiscDivSub}}}},
    },
    {
        {3, {{{1, AddSubtract1}, {3, AddSubtract2}}}},
        {3, {{{1, MultiDivide1}, {3, MultiDivide2}}}},
        {22,
         {{{1, AddSubtract1},
           {3, AddSubtract2},
           {4, MultiDivide1},
           {6, MultiDivide2},
           {10, MiscMultiply},
           {14, MiscDivide},
           {18, MiscBracketAdd},
           {22, MiscBracketSubt}}}},
    },
    {
        {3, {{{1, EzAddSubtract1}, {3, EzAddSubtract2}}}},
        {3, {{{1, EzMultiDivide1}, {3, EzMultiDivide2}}}},
        {15,
         {{{1, EzAddSubtract1},
           {3, EzAddSubtract2},
           {4, EzMultiDivide1},
           {6, EzMultiDivide2},
           {10, EzMiscMultiply},
           {15, EzMiscDivide}}}},
    },
    {
        {0, {{{0, EquivalentFractions}}}, "Reduce to lowest terms "},
        {0, {{{0, ToMixedNos}}}, "Express as a mixed number "},
        {0, {{{0, ImpropFractions}}}, "Express as an improper fraction "},
    },
};

bool Known(int row, int level) { return row >= 0 && row <= 3 && level >= 1 && level <= 3; }

// One attempt: the level menu and the type are read again, the generator chosen afresh (under
// "Miscellaneous" a repeat may come back as another kind of sum) and all its numbers drawn anew.
void MakeAttempt(platform::Random& random) {
  const int row = Options().PopupMenu4;
  if (!Known(row, Module1::Level)) return;
  const Choice& choice = kChoices[row][Module1::Level - 1];
  const int drawn = choice.draw == 0 ? 0 : random.InRange(1, choice.draw);
  for (const Pick& pick : choice.picks) {
    if (drawn <= pick.upTo) {
      pick.make();
      break;
    }
  }
  if (choice.phrase) Module1::sd1[Module1::N] = QString::fromUtf8(choice.phrase);
}

}  // namespace

void GetSums911() {
  const int n = Module1::N;
  // The type buttons and the level menu give only the values of the table; anything else makes
  // no sum and leaves the slot as it is.
  if (MakesNoSum(!Known(Options().PopupMenu4, Module1::Level))) return;
  platform::Random random;
  // Every earlier sum takes part in the repeat test, whatever its topic; a generator overwrites
  // the question and the answer whole, so nothing needs clearing between attempts.
  const bool made =
      DrawNewSum([&] { MakeAttempt(random); }, [] { return IsDuplicateSum(Module1::Q); });
  if (made) Module1::Q1[n] = Module1::Q[n];
}

}  // namespace generators
