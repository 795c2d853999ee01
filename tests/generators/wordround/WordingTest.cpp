// Every type of the pyramid, cone and sphere problems, at both levels where the level menu
// narrows the choice, reads without a slip: no doubled word, stray blank, wrong article, "1"
// before a plural, comma between a subject and its verb, or question left without its closing
// mark.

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
