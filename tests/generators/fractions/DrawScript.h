#pragma once
// A random source that hands out listed values in order, written as the worked examples list
// their draws: "5, 4, 2; 10[2..12], 3". Each value must lie within the bounds the generator
// draws it from; a value followed by [lo..hi] also requires exactly those bounds. Past the list
// it fails, or, when given a seed, carries on with seeded draws; a cycling script starts again.

#include <QString>
#include <random>
#include <string>
#include <vector>

#include "platform/Random.h"

namespace fraction_tests {

class DrawScript : public platform::RandomSource {
 public:
  explicit DrawScript(const QString& script);
  DrawScript& ThenSeeded(unsigned seed);  // draws past the list come from a seeded engine
  DrawScript& Cycling();                  // the list starts again when it runs out

  double Unit() override;
  int InRange(int a, int b) override;

  // Every listed value was drawn and every draw kept to its rules.
  bool Done() const { return failures_.empty() && next_ >= values_.size(); }
  std::string Report() const;
  std::size_t Drawn() const { return drawn_; }

 private:
  struct Value {
    int value;
    bool bounded;
    int lo, hi;
  };
  std::vector<Value> values_;
  std::size_t next_ = 0;
  std::size_t drawn_ = 0;
  bool seeded_ = false, cycling_ = false;
  std::mt19937 engine_;
  std::vector<std::string> failures_;
};

}  // namespace fraction_tests
