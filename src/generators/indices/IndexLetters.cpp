/*
 * Turns letter codes drawn by the shared letter helpers into one-letter texts, and decides the
 * signs of indices. Each function draws from the caller's random object, so the order of calls
 * fixes which draw serves which value.
 */
#include "generators/common/Letters.h"
#include "generators/indices/IndexRules.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators::indices {

namespace {

constexpr int kY = 121, kZ = 122;

}  // namespace

QString DrawIndexLetter(platform::Random& random) { return platform::Chr(DrawLetterCode(random)); }

std::array<QString, 2> DrawLetterPair(platform::Random& random) {
  const int c = DrawLetterCode(random);
  // "y" steps back to "x" and "z" to "y"; neither step lands on a skipped letter, so plain
  // subtraction is enough.
  const int second = c < kY ? NextLetterCode(c) : c - 1;
  return {platform::Chr(c), platform::Chr(second)};
}

std::array<QString, 2> DrawRisingLetterPair(platform::Random& random) {
  int c = DrawLetterCode(random);
  if (c == kZ) c = kY;
  return {platform::Chr(c), platform::Chr(NextLetterCode(c))};
}

std::array<QString, 3> DrawLetterTriple(platform::Random& random) {
  const auto [first, second, third] = DrawLetterTripleCodes(random);
  return {platform::Chr(first), platform::Chr(second), platform::Chr(third)};
}

int SignByDraw(int value, bool negatives, int negateOn, platform::Random& random) {
  if (!negatives) return value;
  return random.InRange(1, 2) == negateOn ? -value : value;
}

int ThirdIndexSign(int i3, int i1, int i2, bool negatives, platform::Random& random) {
  if (!negatives) return i3;
  // Expects i3 to be positive, since a negative value would come out positive here.
  if (i1 > 0 && i2 > 0) return -i3;
  return SignByDraw(i3, true, 1, random);
}

}  // namespace generators::indices
