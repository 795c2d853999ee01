#pragma once
// The fixture of the whole-number, ratio, percentage and polygon tests: a cleared worksheet with
// the point as the decimal separator, and scripted runs of a member or driver.

#include <stdexcept>

#include "generators/support/GeneratorTest.h"
#include "platform/Numbers.h"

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
};

}  // namespace numbers_test
