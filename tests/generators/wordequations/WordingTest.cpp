// Every type of the equation word problems reads without a slip: no doubled word,
// stray blank, wrong article, "1" before a plural, comma between subject and verb, or question
// left without its closing mark.

#include "generators/support/WellWorded.h"
#include "generators/wordequations/WordEquations.h"

namespace {

using namespace generators;

const bool registered =
    RegisterWellWordedTests("WordEquationsWording", {{"Equations", GetSums919, 19, 3}});

}  // namespace
