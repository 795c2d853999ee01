#pragma once
// The fixture of the whole-number, ratio, percentage and polygon tests: a cleared worksheet with
// the point as the decimal separator, scripted runs of a member or driver, and the Add command's
// preparation of a new slot.

#include <ostream>
#include <stdexcept>

#include "generators/support/GeneratorTest.h"
#include "platform/Numbers.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace numbers_test {

class NumbersTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    UseSeparators(".", ",");
  }
  void TearDown() override {
    UseSeparators(".", " ");
    platform::ResetNumberSeparators();
    GeneratorTest::TearDown();
  }
  static void UseSeparators(const QString& decimal, const QString& group) {
    Module1::DecPt = decimal;
    platform::SetNumberSeparators(decimal, group);
  }
  // Runs a member or driver on slot n with scripted draws, all of which it must use.
  static void Run(void (*maker)(), const Script& draws, int n = 1) {
    Module1::N = n;
    platform::ScriptedRandom source(draws.Draws());
    platform::ScopedRandomSource guard(&source);
    try {
      maker();
    } catch (const std::logic_error& e) {  // a draw the script did not expect
      ADD_FAILURE() << e.what();
      return;
    }
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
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

}  // namespace numbers_test
