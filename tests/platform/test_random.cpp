/*
 * Checks random draws from two kinds of source: the seeded one that serves the whole process, and
 * a script that hands out prepared draws and compares each call with the next entry. Rnd and
 * Random objects draw from whichever source is current, and a ScopedRandomSource puts a script in
 * that place until its scope ends. Tests of the seeded source seed it first, so they give the same
 * result on each run. A script reports a mismatch by throwing, unless a failure handler has been
 * set.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(Random, DrawsStayInRangeAndReachBothEnds) {
  SeedRandom(20261217);
  Random r;
  std::map<int, int> counts;
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) {
    const int v = r.InRange(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    // A key appears once its value has been drawn, so six keys within the checked bounds prove
    // that both ends are reached.
    ++counts[v];
  }
  // Every value, the two ends included, about equally often.
  ASSERT_EQ(counts.size(), 6u);
  // About 10000 draws are expected per value, with 1000 allowed either way. The standard deviation
  // is near 91, so an even source stays well inside.
  for (const auto& [value, n] : counts) EXPECT_NEAR(n, draws / 6, draws / 60) << value;

  double sum = 0;
  for (int i = 0; i < draws; ++i) {
    const double u = Rnd();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    sum += u;
  }
  EXPECT_NEAR(sum / draws, 0.5, 0.01);

  // A reversed range does not fail: it gives its first argument.
  EXPECT_EQ(r.InRange(2, 1), 2);
  EXPECT_EQ(r.InRange(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    // This range holds 4294967296 values, one more than 32 unsigned bits can count. Any int is a
    // valid result, so there is nothing to assert.
    const int wide = r.InRange(INT_MIN, INT_MAX);  // no overflow in the width of the range
    (void)wide;
    const int v = r.InRange(-3, -1);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, -1);
  }
}

// Rnd and every Random object draw from one process-wide source, so a seed fixes them all.
TEST(Random, OneSeededSourceServesRndAndEveryObject) {
  // The draws alternate between Rnd and two objects built anew in each call, so equal sequences
  // show that no object carries numbers of its own.
  auto sequence = [] {
    Random a, b;
    std::vector<double> out;
    for (int i = 0; i < 5; ++i) {
      out.push_back(a.InRange(1, 1000000));
      out.push_back(Rnd());
      out.push_back(b.InRange(1, 1000000));
      out.push_back(b.Number());
    }
    return out;
  };
  SeedRandom(42);
  const auto first = sequence();
  SeedRandom(42);
  EXPECT_EQ(sequence(), first);
  SeedRandom(43);
  EXPECT_NE(sequence(), first);

  // A second object continues the stream of the first rather than starting its own.
  SeedRandom(7);
  Random a;
  const int x = a.InRange(1, 1000000);
  const int y = a.InRange(1, 1000000);
  SeedRandom(7);
  Random b, c;
  EXPECT_EQ(b.InRange(1, 1000000), x);
  EXPECT_EQ(c.InRange(1, 1000000), y);
}

TEST(ScriptedRandom, HandsOutTheScriptAndChecksEveryCall) {
  // A range entry holds the two bounds the call must pass, then the value it receives: (1, 9, 4)
  // answers InRange(1, 9) with 4.
  ScriptedRandom script({Draw::Unit(0.25), Draw::Range(1, 9, 4), Draw::Range(2, 1, 2),
                         Draw::Range(3, 3, 3)});
  {
    ScopedRandomSource guard(&script);
    Random r;
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(r.InRange(1, 9), 4);
    EXPECT_EQ(r.InRange(2, 1), 2);
    EXPECT_EQ(r.InRange(3, 3), 3);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_THROW(Rnd(), std::logic_error);  // the script has run out
  }
  // The guard restored the process-wide source.
  SeedRandom(5);
  // Equal draws after equal seeds show that the seeded source is back; the used-up script would
  // throw here.
  const double u = Rnd();
  SeedRandom(5);
  EXPECT_EQ(Rnd(), u);
}

// The script's own values are checked too, not just the kind and bounds of the call: 10 does not
// fit 1 to 9, a unit must lie below 1, and a reversed range must give its first argument.
TEST(ScriptedRandom, AMismatchFailsWithTheDrawNamed) {
  struct Case {
    const char* name;
    std::vector<Draw> script;
    void (*call)();
  };
  const Case cases[] = {
      {"range where a unit is due", {Draw::Unit(0.5)}, [] { Random().InRange(1, 2); }},
      {"unit where a range is due", {Draw::Range(1, 2, 1)}, [] { Rnd(); }},
      {"other bounds", {Draw::Range(1, 9, 4)}, [] { Random().InRange(1, 8); }},
      {"value outside bounds", {Draw::Range(1, 9, 10)}, [] { Random().InRange(1, 9); }},
      {"degenerate range not its lower end", {Draw::Range(2, 1, 1)},
       [] { Random().InRange(2, 1); }},
      {"unit of one", {Draw::Unit(1.0)}, [] { Rnd(); }},
      {"empty script", {}, [] { Rnd(); }},
  };
  for (const Case& c : cases) {
    ScriptedRandom script(c.script);
    // Declared after the script, so it is destroyed first and restores the source while the script
    // still exists.
    ScopedRandomSource guard(&script);
    try {
      c.call();
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find("draw"), std::string::npos) << c.name;
    }
  }
}

// Where an exception must not cross a Qt handler, the failure goes to a handler instead and the
// draw gives its lower bound.
TEST(ScriptedRandom, AFailureHandlerGetsTheMessageInsteadOfAnException) {
  ScriptedRandom script({Draw::Range(1, 9, 4)});
  std::vector<std::string> failures;
  script.OnFailure([&](const std::string& message) { failures.push_back(message); });
  ScopedRandomSource guard(&script);
  Random r;
  // The fallback is the lower bound of the call, 2, and not the 1 in the script. The mismatch
  // still uses up the entry, which is why the next draw fails with "after all 1".
  EXPECT_EQ(r.InRange(2, 9), 2);
  EXPECT_EQ(Rnd(), 0.0);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("InRange(2, 9)"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("InRange(1, 9)"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("after all 1"), std::string::npos) << failures[1];
}

TEST(ScriptedRandom, ScopesNestAndRestoreInOrder) {
  ScriptedRandom outer({Draw::Range(1, 3, 1), Draw::Range(1, 3, 3)});
  ScriptedRandom inner({Draw::Range(1, 3, 2)});
  Random r;
  ScopedRandomSource a(&outer);
  EXPECT_EQ(r.InRange(1, 3), 1);
  {
    ScopedRandomSource b(&inner);
    EXPECT_EQ(r.InRange(1, 3), 2);
  }
  // The outer script kept its place while the inner one was active, so this draw takes its second
  // entry.
  EXPECT_EQ(r.InRange(1, 3), 3);
  EXPECT_EQ(outer.Used(), 2u);
  EXPECT_EQ(inner.Used(), 1u);
}

}  // namespace
