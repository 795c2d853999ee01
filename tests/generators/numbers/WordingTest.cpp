// Every type of the polygon-angle questions reads without a slip: no doubled word, stray blank,
// wrong article, "1" before a plural, comma between a subject and its verb, or question left
// without its closing mark.

#include "generators/numbers/Numbers.h"
#include "generators/support/WellWorded.h"

namespace {

using namespace generators;

const bool registered =
    RegisterWellWordedTests("NumbersWording", {{"PolygonAngles", GetSums918, 18, 3}});

}  // namespace
