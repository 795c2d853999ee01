#pragma once
// A random source that walks every sequence of draws a generator can make, one sequence per run,
// so that a test can count every question it can write. Draws past a cap end the run (they come
// only from a redraw loop, whose outcomes a shorter sequence also reaches).

#include <cstddef>
#include <vector>

#include "platform/Random.h"

namespace fraction_tests {

class EveryDraw : public platform::RandomSource {
 public:
  struct Pruned {};  // thrown by a draw past the cap

  explicit EveryDraw(std::size_t cap) : cap_(cap) {}
  double Unit() override { return 0; }
  int InRange(int a, int b) override {
    if (depth_ >= cap_) throw Pruned{};
    if (depth_ == path_.size()) path_.push_back({a, b < a ? a : b});
    return path_[depth_++].value;
  }
  // Moves to the next sequence after a run; false when every sequence has been made.
  bool Next() {
    path_.resize(depth_);
    depth_ = 0;
    while (!path_.empty()) {
      Step& last = path_.back();
      if (last.value < last.hi) {
        ++last.value;
        return true;
      }
      path_.pop_back();
    }
    return false;
  }

 private:
  struct Step {
    int value, hi;
  };
  std::vector<Step> path_;
  std::size_t depth_ = 0;
  std::size_t cap_;
};

}  // namespace fraction_tests
