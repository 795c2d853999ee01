#pragma once
// The draws and face heights that several pyramid problems share.

#include <cmath>

#include "generators/wordround/Phrasing.h"
#include "platform/Random.h"

namespace generators::wordround {

// Half the sides of a rectangular base, a (2 ... 10) and b (1 ... 9), drawn together again until
// b < a, so 2a is the long side; then the height h (2 ... 20).
struct RectangularPyramid {
  int a = 0, b = 0, h = 0;
  static RectangularPyramid Draw(platform::Random& random) {
    RectangularPyramid p;
    do {
      p.a = random.InRange(2, 10);
      p.b = random.InRange(1, 10);
    } while (!(p.b < p.a));
    p.h = random.InRange(2, 20);
    return p;
  }
  // Height of the two faces standing on the long sides 2a, and on the short sides 2b, each to two
  // decimals.
  double LongFaceHeight() const { return TwoDecimals(std::sqrt(double(b * b + h * h))); }
  double ShortFaceHeight() const { return TwoDecimals(std::sqrt(double(a * a + h * h))); }
  // Base and four faces, from the rounded face heights.
  double Area() const {
    return double((2 * a) * (2 * b)) + (2 * a) * LongFaceHeight() + (2 * b) * ShortFaceHeight();
  }
};

// Slant height of the faces of a square-based pyramid of half-side r and height h, unrounded.
inline double SquareFaceHeight(int r, int h) { return std::sqrt(double(r * r + h * h)); }

}  // namespace generators::wordround
