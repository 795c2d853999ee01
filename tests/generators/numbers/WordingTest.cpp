// Every type of the polygon-angle questions reads without a slip that the proof-reader's check
// (support/Slips.h) marks: from a doubled word, a stray blank or a wrong article to a verb that
// does not agree with its subject, a missing word or a phrase that says other than is meant.

#include "generators/numbers/Numbers.h"
#include "generators/support/WellWorded.h"

namespace {

using namespace generators;

const bool registered =
    RegisterWellWordedTests("NumbersWording", {{"PolygonAngles", GetSums918, 18, 3}});

}  // namespace
