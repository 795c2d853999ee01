#pragma once
// An answer key of its own for topics 27 to 29: reads the measures, the solid, the value of π and
// what is asked from the question text alone, works the answer in exact arithmetic and writes it
// as the answer key should show it.

#include <QString>

namespace wordround_test {

// What the text cannot say: how a problem maker rounds what it works out on the way.
struct Rules {
  // A pyramid's face height that the pupil works out enters the area unrounded (otherwise to two
  // decimals, as every other length worked out on the way).
  bool exactFaceHeight = false;
  // Worked lengths are written by the number pattern (no digit before the separator below 1)
  // rather than as plain decimals (a digit before it).
  bool patternLengths = false;
  // Areas are written as plain decimals (a digit before the separator, no grouping) rather than by
  // the pattern.
  bool plainAreas = false;
};

// The answer text the question asks for, with the system separators in force. Throws
// std::runtime_error when the question cannot be read.
QString ExpectedAnswer(const QString& question, const Rules& rules = {});

}  // namespace wordround_test
