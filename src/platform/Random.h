#pragma once

// Random numbers. Every draw, from Rnd or any Random object, comes from one process-wide source
// seeded once from the clock; tests can seed it or install a scripted source.

#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {

double Rnd();  // uniform in [0, 1)

class Random {
 public:
  // Uniform on a..b, both ends included; a when b < a. Every call is one draw of the source,
  // also a degenerate one, so a script lists the calls exactly as they are made.
  int InRange(int a, int b);
  double Number();  // uniform in [0, 1)
};

void SeedRandom(quint64 seed);

class RandomSource {
 public:
  virtual ~RandomSource();
  virtual double Unit() = 0;              // uniform in [0, 1)
  virtual int InRange(int a, int b) = 0;  // a..b inclusive; gets b < a as called (answer a)
};

// nullptr restores the process-wide source.
void InstallRandomSource(RandomSource* src);

// One expected draw of a scripted source.
struct Draw {
  enum class Kind { Unit, Range };
  Kind kind = Kind::Unit;
  int a = 0, b = 0;  // bounds a Range call must have
  double value = 0;  // the value handed out
  static Draw Unit(double value) { return {Kind::Unit, 0, 0, value}; }
  static Draw Range(int a, int b, int value) { return {Kind::Range, a, b, double(value)}; }
};

// Hands out the given draws in order. A call whose kind or bounds differ from the script, a
// scripted Range value outside its bounds, or a call after the script has run out throws
// std::logic_error with a message naming the draw, which fails the running test. Where an
// exception must not cross the caller (a Qt event handler), OnFailure installs a handler that gets
// the message instead (a test passes one that calls ADD_FAILURE); the draw then gives the lower
// bound, or 0 for Rnd().
class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom(std::initializer_list<Draw> draws);
  explicit ScriptedRandom(std::vector<Draw> draws);
  double Unit() override;
  int InRange(int a, int b) override;
  void OnFailure(std::function<void(const std::string&)> handler) {
    onFailure_ = std::move(handler);
  }
  std::size_t Used() const { return next_; }
  std::size_t Remaining() const { return draws_.size() - next_; }

 private:
  const Draw* Take(Draw::Kind kind, int a, int b);
  void Fail(const std::string& message);
  std::vector<Draw> draws_;
  std::size_t next_ = 0;
  std::function<void(const std::string&)> onFailure_;
};

// Installs a source for its lifetime and restores the previous one after.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(RandomSource* src);
  ~ScopedRandomSource();
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  RandomSource* previous_;
};

}  // namespace platform
