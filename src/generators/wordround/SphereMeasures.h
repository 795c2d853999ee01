#pragma once
// The measures of spheres and solid hemispheres with π = 3.14, each product formed from left to
// right as the answers are worked, and the radius worked back from a stated area or volume.

#include <cmath>

#include "generators/common/NumberTexts.h"
#include "generators/wordround/Phrasing.h"
#include "platform/Random.h"

namespace generators::wordround {

// A radius of 1 to 10 cm in steps of 0.1.
inline double DrawTenths(platform::Random& random) { return random.InRange(10, 100) / 10.0; }

inline double SphereArea(double r) { return (12.56 * r) * r; }
// Curved surface and flat face together.
inline double HemisphereArea(double r) { return (9.42 * r) * r; }
inline double SphereVolume(double r) { return ((12.56 * r) * r) * r / 3; }
inline double HemisphereVolume(double r) { return ((6.28 * r) * r) * r / 3; }

// The radius, to two decimals, of a solid whose area is area = divisor × 3.14 × r² (divisor 4 for
// a sphere, 3 for a solid hemisphere).
inline double RadiusOfArea(double area, double divisor) {
  return RoundByFormat(std::sqrt((area / 3.14) / divisor), QStringLiteral("##.##"));
}

// The radius, to two decimals, of a solid whose volume is volume = divisor × 3.14 × r³ / 3
// (divisor 4 for a sphere, 2 for a hemisphere).
inline double RadiusOfVolume(double volume, double divisor) {
  return RoundByFormat(CubeRoot(((3 * volume) / 3.14) / divisor), QStringLiteral("##.##"));
}

}  // namespace generators::wordround
