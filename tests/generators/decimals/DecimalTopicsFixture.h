/*
 * Gives the decimal tests a common start by setting separators for the worksheet and the number
 * formatting together. A test begins with point and blanks and may switch through Use. TearDown
 * restores the shared state, so that no choice reaches the next test.
 */
#pragma once
// The fixture of the decimal topics' tests: a cleared worksheet with chosen separators.

#include "generators/support/GeneratorTest.h"
#include "platform/Numbers.h"

namespace decimals_test {

struct Separators {
  const char* name;
  QString decPt, tSep, tSepDec;
};

inline const Separators kPointAndBlanks{"point, blanks", ".", " ", " "};
inline const Separators kCommaAndPoints{"comma, points", ",", ".", "."};
// An empty tSepDec leaves the decimals ungrouped.
inline const Separators kCommaWholeOnly{"comma, apostrophe in whole parts", ",", "'", ""};

class DecimalTopicTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    Use(kPointAndBlanks);
  }
  void TearDown() override {
    Use(kPointAndBlanks);
    platform::ResetNumberSeparators();
    GeneratorTest::TearDown();
  }
  static void Use(const Separators& s) {
    Module1::DecPt = s.decPt;
    Module1::TSep = s.tSep;
    Module1::TSepDec = s.tSepDec;
    // An empty group separator is replaced by a blank for the platform only, while Module1::TSep
    // stays empty.
    platform::SetNumberSeparators(s.decPt, s.tSep.isEmpty() ? QStringLiteral(" ") : s.tSep);
  }
};

}  // namespace decimals_test
