#pragma once
// Shared fixture of the generator tests: a cleared worksheet, default options, the process-wide
// random source, the Add command's preparation of a slot; and a builder for scripted draws.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "model/Module1.h"
#include "model/SumFields.h"
#include "platform/Random.h"

inline void ClearWorksheet() {
  Module1::ForEachSumColumn([](auto& column, const Module1::SumColumn&) { column.fill({}); });
  Module1::QHFactor.fill(0);
  Module1::N = 0;
  Module1::A = Module1::B = Module1::C = 0;
  Module1::Flag = 0;
  Module1::Level = 0;
}

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

// What the Add command does before it calls a topic's driver for a new sum, with two lines of
// work space: the next slot with its topic, and the row height of a topic that does not measure
// its questions (the word problems, topics 19 to 31, measure their own).
inline void PrepareNextSlot(int topic) {
  Module1::A = Module1::B = Module1::C = 0;
  ++Module1::N;
  Module1::QHeight2[Module1::N] = 48;
  Module1::Topic[Module1::N] = topic;
  if (topic >= 1 && topic <= 18) Module1::QHeight1[Module1::N] = topic == 6 ? 34 : 22;
}

class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearWorksheet();
    generators::Options() = {};
    generators::SetSumResult(generators::SumResult::NotMade);
    platform::InstallRandomSource(nullptr);
  }
  void TearDown() override { platform::InstallRandomSource(nullptr); }
};

// Scripted draws written as the generators read them.
class Script {
 public:
  // A Rnd that Round(Rnd*k + l) turns into v.
  Script& Mag(int v, double k, double l) {
    const double shift = v - l >= k ? 0.25 : 0.0;  // the top value needs Rnd just below 1
    return Unit((v - l - shift) / k);
  }
  // A sign draw "negated when Rnd < below".
  Script& Neg(bool negative, double below = 0.5) {
    return Unit(negative ? below / 2 : (below + 1) / 2);
  }
  // A sign draw "negated when Rnd > 0.5".
  Script& NegAbove(bool negative) { return Unit(negative ? 0.75 : 0.25); }
  Script& Unit(double value) {
    draws_.push_back(platform::Draw::Unit(value));
    return *this;
  }
  Script& Range(int a, int b, int value) {
    draws_.push_back(platform::Draw::Range(a, b, value));
    return *this;
  }
  Script& Then(const Script& more) {
    draws_.insert(draws_.end(), more.draws_.begin(), more.draws_.end());
    return *this;
  }
  const std::vector<platform::Draw>& Draws() const { return draws_; }

 private:
  std::vector<platform::Draw> draws_;
};
