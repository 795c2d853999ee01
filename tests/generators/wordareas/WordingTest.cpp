// Every type of the perimeter and area problems reads without a slip: no doubled word,
// stray blank, wrong article, "1" before a plural, comma between subject and verb, or question
// left without its closing mark.

#include "generators/support/WellWorded.h"
#include "generators/wordareas/WordAreas.h"

namespace {

using namespace generators;

const bool registered = RegisterWellWordedTests(
    "WordAreasWording", {{"Perimeter", GetSums922, 22, 4}, {"Area", GetSums923, 23, 5}});

}  // namespace
