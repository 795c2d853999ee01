// Every type of the cube, cuboid, prism and cylinder problems reads without a slip that the proof-
// reader's check (support/Slips.h) marks: from a doubled word, a stray blank or a wrong article to
// a verb that does not agree with its subject, a missing word or a phrase that says other than is
// meant.

#include "generators/support/WellWorded.h"
#include "generators/wordsolids/WordSolids.h"

namespace {

using namespace generators;

const bool registered =
    RegisterWellWordedTests("WordSolidsWording", {{"CubesAndCuboids", GetSums924, 24, 3},
                                                  {"Prisms", GetSums925, 25, 3},
                                                  {"Cylinders", GetSums926, 26, 3}});

}  // namespace
