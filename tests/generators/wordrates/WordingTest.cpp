// Every type of the rate, ratio and proportion problems reads without a slip: no doubled word,
// stray blank, wrong article, "1" before a plural, comma between subject and verb, or question
// left without its closing mark.

#include "generators/support/WellWorded.h"
#include "generators/wordrates/WordRates.h"

namespace {

using namespace generators;

const bool registered =
    RegisterWellWordedTests("WordRatesWording", {{"RateRatioProportion", GetSums920, 20, 3}});

}  // namespace
