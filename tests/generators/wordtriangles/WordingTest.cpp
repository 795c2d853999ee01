// Every type of the Pythagoras and trigonometry problems, under every row of the ratio menu, reads
// without a slip that the proof-reader's check (support/Slips.h) marks: from a doubled word, a
// stray blank or a wrong article to a verb that does not agree with its subject, a missing word or
// a phrase that says other than is meant.

#include "generators/support/WellWorded.h"
#include "generators/wordtriangles/WordTriangles.h"

namespace {

using namespace generators;

SumOptions Ratio(int row) {
  SumOptions o;
  o.TrigoPopup = row;
  return o;
}

const bool registered = RegisterWellWordedTests(
    "WordTrianglesWording", {{"Pythagoras", GetSums930, 30, 3},
                             {"TrigonometryMisc", GetSums931, 31, 3, Ratio(0)},
                             {"TrigonometryTangent", GetSums931, 31, 3, Ratio(1)},
                             {"TrigonometrySine", GetSums931, 31, 3, Ratio(2)},
                             {"TrigonometryCosine", GetSums931, 31, 3, Ratio(3)}});

}  // namespace
