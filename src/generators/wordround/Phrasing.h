#pragma once
// What the problem makers of topics 27 to 29 share: the number texts, the rounding of a length
// that later steps use, and writing one phrasing of a problem into the sum.

#include <QString>
#include <initializer_list>
#include <span>
#include <utility>

#include "platform/Random.h"

namespace generators::wordround {

// A phrasing: the question and its answer, each with "{name}" where a value's text goes.
struct Phrasing {
  const char* question;
  const char* answer;
};

using Texts = std::initializer_list<std::pair<const char*, QString>>;

// Draws the phrasing with InRange(1, count), the maker's last draw, fills in the texts and writes
// Module1::Q(N) and Module1::Ans1(N).
void WriteProblem(platform::Random& random, std::span<const Phrasing> phrasings,
                  const Texts& texts);
// The same for questions that all share one answer.
void WriteProblem(platform::Random& random, std::span<const char* const> questions,
                  const char* answer, const Texts& texts);

// A drawn whole number, plain digits.
QString Whole(int value);
// A length: its own decimals (at most two here), a digit before the point, no grouping.
QString Length(double value);
// A computed area or volume: at most two decimals, grouped thousands, no separator when whole.
QString Measure(double value);
// An area or volume a question states as a whole number, grouped thousands.
QString StatedWhole(double value);

// A length to two decimals as its text shows it, read back: later steps use this value, so an
// answer agrees with the numbers a pupil takes from the question.
double TwoDecimals(double value);
// A stated area or volume as the question shows it (whole, grouping read back).
double AsStated(double value);

// A cube root as x to the power 0.3333333333333333, the power the answers are worked with.
double CubeRoot(double value);

}  // namespace generators::wordround
