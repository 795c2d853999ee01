// Every type of the rate, ratio and proportion problems reads without a slip that the proof-
// reader's check (support/Slips.h) marks: from a doubled word, a stray blank or a wrong article to
// a verb that does not agree with its subject, a missing word or a phrase that says other than is
// meant.

#include "generators/support/WellWorded.h"
#include "generators/wordrates/WordRates.h"

namespace {

using namespace generators;

const bool registered =
    RegisterWellWordedTests("WordRatesWording", {{"RateRatioProportion", GetSums920, 20, 3}});

}  // namespace
