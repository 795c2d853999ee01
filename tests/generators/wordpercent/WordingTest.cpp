// Every type of the percentage and money problems reads without a slip: no doubled word,
// stray blank, wrong article, "1" before a plural, comma between subject and verb, or question
// left without its closing mark.

#include "generators/support/WellWorded.h"
#include "generators/wordpercent/WordPercent.h"

namespace {

using namespace generators;

const bool registered =
    RegisterWellWordedTests("WordPercentWording", {{"Percentages", GetSums921, 21, 5}});

}  // namespace
