// Every type of the cube, cuboid, prism and cylinder problems reads without a slip: no doubled
// word, stray blank, wrong article, "1" before a plural, comma between a subject and its verb, or
// question left without its closing mark.

#include "generators/support/WellWorded.h"
#include "generators/wordsolids/WordSolids.h"

namespace {

using namespace generators;

const bool registered =
    RegisterWellWordedTests("WordSolidsWording", {{"CubesAndCuboids", GetSums924, 24, 3},
                                                  {"Prisms", GetSums925, 25, 3},
                                                  {"Cylinders", GetSums926, 26, 3}});

}  // namespace
