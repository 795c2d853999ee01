#include "generators/indices/IndexRules.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators::indices {

namespace {

constexpr int kE = 101, kL = 108, kO = 111, kY = 121, kZ = 122;

bool Skipped(int code) { return code == kE || code == kL || code == kO; }

// One draw of 97 ... 122 moved off "e", "l" and "o" (one test after the other, so at most one
// move applies).
int DrawCode(platform::Random& random) {
  int c = random.InRange(97, 122);
  if (c == kE) c = 102;
  if (c == kL) c = 109;
  if (c == kO) c = 112;
  return c;
}

// The letter after c in the 23-letter alphabet.
int Next(int c) { return Skipped(c + 1) ? c + 2 : c + 1; }

}  // namespace

QString DrawIndexLetter(platform::Random& random) { return platform::Chr(DrawCode(random)); }

std::array<QString, 2> DrawLetterPair(platform::Random& random) {
  const int c = DrawCode(random);
  const int second = c < kY ? Next(c) : c - 1;
  return {platform::Chr(c), platform::Chr(second)};
}

std::array<QString, 2> DrawRisingLetterPair(platform::Random& random) {
  int c = DrawCode(random);
  if (c == kZ) c = kY;
  return {platform::Chr(c), platform::Chr(Next(c))};
}

std::array<QString, 3> DrawLetterTriple(platform::Random& random) {
  const int c = DrawCode(random);
  int first = 120, second = kY, third = kZ;
  if (c < kY) {
    first = c;
    second = Next(c);
    third = second + 1;
  }
  if (Skipped(third)) ++third;
  return {platform::Chr(first), platform::Chr(second), platform::Chr(third)};
}

int SignByDraw(int value, bool negatives, int negateOn, platform::Random& random) {
  if (!negatives) return value;
  return random.InRange(1, 2) == negateOn ? -value : value;
}

int ThirdIndexSign(int i3, int i1, int i2, bool negatives, platform::Random& random) {
  if (!negatives) return i3;
  if (i1 > 0 && i2 > 0) return -i3;
  return SignByDraw(i3, true, 1, random);
}

}  // namespace generators::indices
