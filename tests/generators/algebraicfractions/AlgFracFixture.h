#pragma once
// The fixture of the algebraic-fractions tests: runs one generator at a slot on scripted draws,
// and reads a padded numerator back.

#include <memory>

#include "generators/support/GeneratorTest.h"

namespace algfrac_test {

inline const QString kDash = QStringLiteral("\u2013");
inline const QString kDivide = QStringLiteral("\u00F7");

// The text inside a padded numerator: the padding is the same number of blanks on each side;
// anything else comes back marked so that the comparison fails.
inline QString Unpadded(const QString& padded) {
  int lead = 0;
  while (lead < padded.size() && padded[lead] == ' ') ++lead;
  int trail = 0;
  while (trail < padded.size() - lead && padded[padded.size() - 1 - trail] == ' ') ++trail;
  if (lead != trail) return QStringLiteral("<unevenly padded: \"") + padded + "\">";
  return padded.mid(lead, padded.size() - lead - trail);
}

class AlgFracTest : public GeneratorTest {
 protected:
  // Runs gen at an empty slot n of topic 10 on the draws; every scripted draw must be used.
  void Run(void (*gen)(), const Script& draws, int n = 1) {
    ClearWorksheet();  // as the Add command leaves the slot: empty
    Module1::N = n;
    Module1::Topic[n] = 10;
    platform::ScriptedRandom source(draws.Draws());
    platform::ScopedRandomSource guard(&source);
    gen();
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
  }
};

}  // namespace algfrac_test
