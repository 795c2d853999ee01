#pragma once
// The fixture of the decimal topics' tests: a cleared worksheet with chosen separators, and the
// Add command's preparation of a new slot before a driver runs.

#include <ostream>

#include "generators/support/GeneratorTest.h"
#include "platform/Numbers.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace decimals_test {

struct Separators {
  const char* name;
  QString decPt, tSep, tSepDec;
};

inline const Separators kPointAndBlanks{"point, blanks", ".", " ", " "};
inline const Separators kCommaAndPoints{"comma, points", ",", ".", "."};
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
    platform::SetNumberSeparators(s.decPt, s.tSep.isEmpty() ? QStringLiteral(" ") : s.tSep);
  }
  // What the Add command does before it calls the topic's driver for a new sum.
  static void PrepareNextSlot(int topic) {
    Module1::A = Module1::B = Module1::C = 0;
    ++Module1::N;
    Module1::Topic[Module1::N] = topic;
    Module1::QHeight1[Module1::N] = 22;
    Module1::QHeight2[Module1::N] = 48;
  }
};

}  // namespace decimals_test
