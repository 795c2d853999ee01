// Every type of the pyramid, cone and sphere problems, at both levels where the level menu narrows
// the choice, reads without a slip that the proof-reader's check (support/Slips.h) marks: from a
// doubled word, a stray blank or a wrong article to a verb that does not agree with its subject, a
// missing word or a phrase that says other than is meant.

#include "generators/support/WellWorded.h"
#include "generators/wordround/WordRound.h"

namespace {

using namespace generators;

SumOptions Easy() {
  SumOptions o;
  o.PopupMenu5 = 1;
  return o;
}

const bool registered =
    RegisterWellWordedTests("WordRoundWording", {{"Pyramids", GetSums927, 27, 3},
                                                 {"PyramidsEasy", GetSums927, 27, 3, Easy()},
                                                 {"Cones", GetSums928, 28, 3},
                                                 {"ConesEasy", GetSums928, 28, 3, Easy()},
                                                 {"Spheres", GetSums929, 29, 3}});

}  // namespace
