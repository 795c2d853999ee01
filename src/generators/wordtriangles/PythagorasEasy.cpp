// Topic 30, Easy: a side of a lettered right-angled triangle from the other two.

#include <array>
#include <cmath>

#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordtriangles;

namespace {

// The right angle stands where the two shorter sides meet.
constexpr std::array<const char*, 3> kHypotenuse = {
    "ABC is a triangle in which angle A = 90°. AB = {a} cm and AC = {b} cm. Find BC.",
    "In triangle PQR, angle Q is a right angle. Given that PQ = {a} cm and QR = {b} cm, find PR.",
    "XYZ is a triangle. Given that angle Z = 90°, XZ = {a} cm and YZ = {b} cm, find the length of "
    "XY.",
};

// {h} is the hypotenuse and {a} the known leg; in each phrasing the side asked for is the other
// leg.
constexpr std::array<const char*, 3> kLeg = {
    "In triangle ABC, angle A = 90°. AB = {a} cm and BC = {h} cm. Find AC.",
    "In triangle RST, angle S is a right angle. Given that ST = {a} cm and TR = {h} cm, find RS.",
    "XYZ is a right-angled triangle. Given that XZ = {a} cm, XY = {h} cm and angle Z = 90°, find "
    "the length of YZ.",
};

}  // namespace

// The legs are drawn freely and may be equal, since any two positive legs make a right-angled
// triangle; 3 and 4 give the root of 25, which is 5.
void L930Easy1() {
  platform::Random r;
  const int a = r.InRange(1, 12);
  const int b = r.InRange(1, 12);
  const QString answer = CmLength(std::sqrt(double(a * a + b * b)));
  Write(Fill(Pick(r, kHypotenuse), {{"a", S(a)}, {"b", S(b)}}), answer);
}

// The hypotenuse must be longer than the known leg, so pairs with a equal to h or above are drawn
// again before the root is taken.
void L930Easy2() {
  platform::Random r;
  int h = 0, a = 0;
  do {
    h = r.InRange(2, 17);
    a = r.InRange(1, 12);
  } while (a >= h);
  // With h = 13 and a = 5 this is the root of 169 - 25 = 144, so 12. The test above keeps the
  // difference at 1 or more.
  const QString answer = CmLength(std::sqrt(double(h * h - a * a)));
  Write(Fill(Pick(r, kLeg), {{"a", S(a)}, {"h", S(h)}}), answer);
}

}  // namespace generators
