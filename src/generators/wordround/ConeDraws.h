#pragma once
// The draws that several cone problems share.

#include <cmath>

#include "generators/common/NumberTexts.h"
#include "generators/wordround/Phrasing.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators::wordround {

// Radius r (1 ... 10) and height h (2 ... 20) drawn once; the slant height s to two decimals, from
// which the surface area is worked.
struct ConeOfHeight {
  int r = 0, h = 0;
  double s = 0;
  static ConeOfHeight Draw(platform::Random& random) {
    ConeOfHeight c;
    c.r = random.InRange(1, 10);
    c.h = random.InRange(2, 20);
    c.s = TwoDecimals(std::sqrt(double(c.r * c.r + c.h * c.h)));
    return c;
  }
};

// With π = 22/7: r (1 ... 14) and h (2 ... 21) drawn together again until the volume, 22r²h
// divided by 3 and then by 7, is whole.
inline void DrawWholeVolumeCone(platform::Random& random, int& r, int& h, double& v) {
  do {
    r = random.InRange(1, 14);
    h = random.InRange(2, 21);
    v = double(22 * r * r * h) / 3.0 / 7.0;
  } while (v != platform::Round(v));
}

// With π = 3.14: r (1 ... 10) and h (2 ... 21) drawn together again while the volume reaches
// 1500.
inline void DrawSmallCone(platform::Random& random, int& r, int& h, double& v) {
  do {
    r = random.InRange(1, 10);
    h = random.InRange(2, 21);
    v = (((3.14 * r) * r) * h) / 3;
  } while (v >= 1500);
}

// The base radius, to two decimals, that a volume as stated and the height give (π = 3.14). A
// diameter asked for from the same numbers is twice this radius, so the two answers agree.
inline double RadiusOfStatedVolume(double stated, int h) {
  return RoundByFormat(std::sqrt(((stated * 3) / 3.14) / h), QStringLiteral("##.##"));
}

}  // namespace generators::wordround
