#pragma once
// The fixture of the equation and inequality tests: a cleared worksheet with "." as the decimal
// separator, the Add command's steps before a driver call, fields read and written by name, and
// the draws of the steps that several worked examples share.

#include <QString>
#include <utility>
#include <vector>

#include "generators/support/GeneratorTest.h"

namespace equations_test {

// The Add command's steps for a new sum at slot n of the topic (5 or 9): the slot emptied, N set,
// the scratch zeroed, the topic and row height stored. The topic menu stands at the topic.
void PrepareSlot(int n, int topic);

// The text of the per-sum field `name` at slot n (numbers as digits, "1.5" for a Double).
QString Field(const char* name, int n);
// Sets the per-sum field `name` at slot n from text.
void SetField(const char* name, int n, const QString& value);

using Fields = std::vector<std::pair<const char*, QString>>;

// Width in whole pixels of text in Times of the given size and weight, plus extra, measured as
// the program measures (positions are never hard-coded).
int TimesPx(const QString& text, double size, bool bold = false, double extra = 0);

// Draws whose value is the whole part of Rnd*k + l: v comes from the middle of its interval.
Script Whole(int v, double k, double l);
// Round(Rnd*k + l) giving |v|, then the sign draw "negated when Rnd < 0.5".
Script SignedMag(int v, double k, double l);

// The level-three draws both drivers make first: the solution n (1 ... 30 with its sign) less the
// decimal that the band draw `band` gives, the bracket factors and the two brackets, given as the
// values that result (chosen so that the x terms cannot cancel; a bracket constant of 9 comes
// from 8 raised past a common factor, every other one is drawn as it stands).
Script LevelThree(int n, double band, int a1, int a2, int b1, int b2, int c1, int c2);
// Band draws of the solution: whole, and less 0.5, 0.7, 0.8, 0.6, 0.4.
inline constexpr double kWhole = 0.5, kLess05 = 0.01, kLess07 = 0.06, kLess08 = 0.1, kLess06 = 0.14,
                        kLess04 = 0.18;

// The fraction seed's draws for a/b (a = 1 draws b from its own range).
Script Seed(int a, int b);

class EquationTest : public GeneratorTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace equations_test
