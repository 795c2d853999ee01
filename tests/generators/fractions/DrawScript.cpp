/*
 * Parses a list of expected draws once, then replays it as a random source. InRange moves one
 * cursor through the values and records each broken rule as text instead of stopping the run, so a
 * caller learns of failures only by asking Done or Report afterwards. ThenSeeded and Cycling
 * decide what happens past the end of the list and must be set before a draw gets there.
 */
#include "DrawScript.h"

#include <QRegularExpression>

namespace fraction_tests {

DrawScript::DrawScript(const QString& script) {
  static const QRegularExpression item(QStringLiteral("^(\\d+)(?:\\[(\\d+)\\.\\.(\\d+)\\])?$"));
  for (const QString& raw :
       script.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
    const auto m = item.match(raw);
    if (!m.hasMatch()) {
      failures_.push_back("cannot read \"" + raw.toStdString() + "\" in the script");
      continue;
    }
    const bool bounded = !m.captured(2).isEmpty();
    // "10[2..12]" is stored as {10, true, 2, 12}; a bare "3" gets bounds 0 and 0, which bounded =
    // false keeps from being compared.
    values_.push_back({m.captured(1).toInt(), bounded, bounded ? m.captured(2).toInt() : 0,
                       bounded ? m.captured(3).toInt() : 0});
  }
}

DrawScript& DrawScript::ThenSeeded(unsigned seed) {
  seeded_ = true;
  engine_.seed(seed);
  return *this;
}

DrawScript& DrawScript::Cycling() {
  cycling_ = true;
  return *this;
}

double DrawScript::Unit() {
  ++drawn_;
  if (seeded_ && next_ >= values_.size())
    return std::uniform_real_distribution<double>(0, 1)(engine_);
  failures_.push_back("a Rnd draw, which no fractions generator makes");
  return 0;
}

int DrawScript::InRange(int a, int b) {
  ++drawn_;
  // Reversed bounds collapse to a alone: InRange(5, 2) accepts only 5.
  const int hi = b < a ? a : b;
  // Wrapping comes before the end-of-list test, so cycling wins over seeding; an empty list cannot
  // wrap and falls through.
  if (cycling_ && next_ >= values_.size() && !values_.empty()) next_ = 0;
  if (next_ >= values_.size()) {
    if (seeded_) return std::uniform_int_distribution<int>(a, hi)(engine_);
    failures_.push_back("draw " + std::to_string(drawn_) + " InRange(" + std::to_string(a) + ", " +
                        std::to_string(b) + ") after the script ran out");
    return a;
  }
  const Value& v = values_[next_++];
  const std::string where = "draw " + std::to_string(next_) + " InRange(" + std::to_string(a) +
                            ", " + std::to_string(b) + ") = " + std::to_string(v.value);
  if (v.value < a || v.value > hi) failures_.push_back(where + ": outside its bounds");
  // Compares with b as passed, not with hi, so a script can also pin reversed bounds.
  if (v.bounded && (v.lo != a || v.hi != b))
    failures_.push_back(where + ": expected the bounds " + std::to_string(v.lo) + ".." +
                        std::to_string(v.hi));
  return v.value;
}

std::string DrawScript::Report() const {
  std::string r;
  for (const std::string& f : failures_) r += f + "; ";
  if (next_ < values_.size())
    r += std::to_string(values_.size() - next_) + " listed value(s) never drawn";
  return r;
}

}  // namespace fraction_tests
