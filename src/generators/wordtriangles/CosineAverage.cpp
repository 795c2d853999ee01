// Topic 31, Average, cosine: a side or the hypotenuse of a lettered triangle, how far a ladder's
// foot stands from the wall, the angle of a ladder or of a wire with the ground, and the breadth
// of a rectangle.

#include <array>
#include <cmath>

#include "generators/common/Wording.h"
#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordtriangles;

namespace {

constexpr std::array<const char*, 3> kAdjacent = {
    "ABC is a triangle in which angle B = 90°, angle C = {a}°, and AC = {h} cm. Find the length of "
    "BC.",
    "In triangle PQR, angle Q = {a}° and angle R is a right angle. Given that PQ = {h} cm, find "
    "QR.",
    "XYZ is a triangle. Given that angle X = 90°, angle Z = {a}° and YZ = {h} cm, find the length "
    "of XZ.",
};

constexpr std::array<const char*, 3> kHypotenuse = {
    "ABC is a triangle in which angle B = 90°, angle C = {a}°, and BC = {s} cm. Find the length of "
    "AC.",
    "In triangle PQR, angle Q = {a}° and angle R is a right angle. Given that QR = {s} cm, find "
    "PQ.",
    "XYZ is a triangle. Given that angle X = 90°, angle Z = {a}° and XZ = {s} cm, find the length "
    "of YZ.",
};

constexpr std::array<const char*, 2> kLadderFoot = {
    "A ladder {L} m long leans against a wall, making an angle of {a}° with the ground. Find how "
    "far the foot of the ladder is from the base of the wall.",
    "A ladder is placed against a wall, making an angle of {a}° with the floor. Given that the "
    "ladder is {L} m long, find the distance of the foot of the ladder from the base of the wall.",
};

// "{an}" is the article the ladder's length takes: "an 8 m ladder", "a 5 m ladder".
constexpr std::array<const char*, 2> kLadderAngle = {
    "A ladder {L} m long rests against a vertical wall. The distance between the foot of the "
    "ladder and the wall is {d} m. Find the angle between the ladder and the ground.",
    "Find the angle between {an} {L} m ladder and the floor, given that the foot of the ladder is "
    "{d} m from the base of the wall on which the ladder is leaning.",
};

// The first phrasing names the distance before the length, the second the length first.
constexpr std::array<const char*, 2> kWireAngle = {
    "A mast is supported by 4 wires attached to the ground, each at a point {d} m from its base. "
    "Given that each wire is {L} m long, find the angle between each wire and the ground.",
    "An electricity pole is supported by a stay {L} m long, attached to the ground at a point {d} "
    "m from its base. Find the angle between the stay and the ground.",
};

constexpr std::array<const char*, 2> kRectangleBreadth = {
    "The diagonal of a rectangle is {D} cm long and makes an angle of {a}° with the length of the "
    "rectangle. Find the breadth of the rectangle.",
    "The length of a rectangle makes an angle of {a}° with the diagonal of the rectangle. Given "
    "that the diagonal is {D} cm long, find the width of the rectangle.",
};

double Cosine(double radians) { return std::cos(radians); }

// The angle with the ground of a length L in tenths of a metre whose foot stands d from the base,
// L longer than d; the angle is kept strictly inside the window.
void AngleWithGround(int dLow, int dHigh, int lLow, int lHigh, double lo, double hi,
                     const std::array<const char*, 2>& phrasings) {
  platform::Random r;
  double d = 0, L = 0, t = 0;
  do {
    do {
      d = r.InRange(dLow, dHigh) / 10.0;
      L = r.InRange(lLow, lHigh) / 10.0;
    } while (L <= d);
    t = Degrees(std::acos(d / L));
  } while (!Within(lo, t, hi));
  Write(Fill(Pick(r, phrasings), {{"d", S(d)}, {"L", S(L)}, {"an", ArticleFor(S(L))}}),
        Deg(AngleText(t)));
}

}  // namespace

void L931CosAverage1() { SideFromAngle(Cosine, 2, 15, true, "h", "a", kAdjacent); }

void L931CosAverage2() { SideFromAngle(Cosine, 1, 12, false, "s", "a", kHypotenuse); }

void L931CosAverage3() {
  platform::Random r;
  const int L = platform::ToInt(r.InRange(20, 80) / 10.0);
  const double a = r.InRange(50, 70);
  const QString x = SizeRule(L * std::cos(Radians(a)), "##.##");
  Write(Fill(Pick(r, kLadderFoot), {{"L", S(L)}, {"a", S(a)}}), M(x));
}

void L931CosAverage4() { AngleWithGround(10, 100, 20, 80, 50, 80, kLadderAngle); }

void L931CosAverage5() { AngleWithGround(20, 50, 20, 90, 45, 80, kWireAngle); }

void L931CosAverage6() {
  platform::Random r;
  const int D = platform::ToInt(r.InRange(20, 120) / 10.0);
  const double a = r.InRange(20, 40);
  // The breadth lies opposite the angle between the diagonal and the length.
  const QString x = SizeRule(D * std::sin(Radians(a)), "##.##");
  Write(Fill(Pick(r, kRectangleBreadth), {{"D", S(D)}, {"a", S(a)}}), Cm(x));
}

}  // namespace generators
