/*
 * Sends every draw from Rnd and Random to the current source: the installed one, or else a
 * clock-seeded 64-bit Mersenne Twister. A scripted source answers from its list instead, checking
 * each call against the next entry and reporting a mismatch through Fail. Installing stores a bare
 * pointer and takes no ownership, so a source must outlive its installation.
 */
#include "platform/Random.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {

// The process-wide source, seeded once from the clock when first used.
class ProcessSource : public RandomSource {
 public:
  ProcessSource()
      : engine_(quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}
  double Unit() override {
    // The top 53 bits give every double of [0, 1) on a 2^-53 grid; 1 itself never comes out.
    return double(engine_() >> 11) * 0x1.0p-53;
  }
  int InRange(int a, int b) override {
    // uniform_int_distribution requires a <= b, so a reversed range is answered here and leaves
    // the engine where it was.
    if (b < a) return a;
    return int(std::uniform_int_distribution<long long>(a, b)(engine_));
  }
  void Seed(quint64 seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

ProcessSource& Process() {
  static ProcessSource source;
  return source;
}

// Returned by reference so that InstallRandomSource can assign through it; null means the process
// source answers.
RandomSource*& Installed() {
  static RandomSource* installed = nullptr;
  return installed;
}

RandomSource& Current() {
  RandomSource* installed = Installed();
  return installed ? *installed : Process();
}

std::string Describe(Draw::Kind kind, int a, int b) {
  if (kind == Draw::Kind::Unit) return "Rnd()";
  return "InRange(" + std::to_string(a) + ", " + std::to_string(b) + ")";
}

}  // namespace

RandomSource::~RandomSource() = default;

double Rnd() { return Current().Unit(); }

double Random::Number() { return Current().Unit(); }

int Random::InRange(int a, int b) {
  // Every call is one draw of the source, so a script lists the calls exactly as made; a range
  // whose upper end lies below its lower end gives the lower end whatever the source says.
  const int value = Current().InRange(a, b);
  return b < a ? a : value;
}

// Reseeds the process source even while another one is installed; the new sequence then starts
// once that one is removed.
void SeedRandom(quint64 seed) { Process().Seed(seed); }

void InstallRandomSource(RandomSource* src) { Installed() = src; }

ScriptedRandom::ScriptedRandom(std::initializer_list<Draw> draws) : draws_(draws) {}
ScriptedRandom::ScriptedRandom(std::vector<Draw> draws) : draws_(std::move(draws)) {}

// Returns only when a handler is set, so each caller must follow it with a fallback result.
void ScriptedRandom::Fail(const std::string& message) {
  if (onFailure_) {
    onFailure_(message);
    return;
  }
  throw std::logic_error(message);
}

const Draw* ScriptedRandom::Take(Draw::Kind kind, int a, int b) {
  const std::string call = Describe(kind, a, b);
  if (next_ >= draws_.size()) {
    Fail("ScriptedRandom: unexpected draw " + call + " after all " + std::to_string(draws_.size()) +
         " scripted draws were used");
    return nullptr;
  }
  const Draw& draw = draws_[next_];
  // Counted before the check, so a mismatched draw is used up too, and next_ is the draw's 1-based
  // number in the messages.
  ++next_;
  if (draw.kind != kind || (kind == Draw::Kind::Range && (draw.a != a || draw.b != b))) {
    Fail("ScriptedRandom: draw " + std::to_string(next_) + " was " + call +
         " but the script expects " + Describe(draw.kind, draw.a, draw.b));
    return nullptr;
  }
  return &draw;
}

double ScriptedRandom::Unit() {
  const Draw* draw = Take(Draw::Kind::Unit, 0, 0);
  if (!draw) return 0;
  // Negated as a whole so that NaN, which fails both comparisons, is rejected as well.
  if (!(draw->value >= 0 && draw->value < 1)) {
    Fail("ScriptedRandom: draw " + std::to_string(next_) +
         " scripts Rnd() = " + std::to_string(draw->value) + ", outside [0, 1)");
    return 0;
  }
  return draw->value;
}

int ScriptedRandom::InRange(int a, int b) {
  const Draw* draw = Take(Draw::Kind::Range, a, b);
  if (!draw) return a;
  const int value = int(draw->value);
  // A reversed range accepts only a: for a = 5, b = 2 a scripted 5 passes and a 2 fails.
  const bool inside = b < a ? value == a : (value >= a && value <= b);
  if (!inside) {
    Fail("ScriptedRandom: draw " + std::to_string(next_) + " scripts " +
         Describe(Draw::Kind::Range, a, b) + " = " + std::to_string(value) +
         ", outside its bounds");
    return a;
  }
  return value;
}

// The old pointer is saved before the new one goes in, so nested scopes must end in reverse order
// to restore correctly.
ScopedRandomSource::ScopedRandomSource(RandomSource* src) : previous_(Installed()) {
  InstallRandomSource(src);
}

ScopedRandomSource::~ScopedRandomSource() { InstallRandomSource(previous_); }

}  // namespace platform
