// Topic 31, Average, sine: a side or the hypotenuse of a lettered triangle, the height of a kite,
// how high a ladder reaches, and the angles a ladder makes with the wall and the ground.

#include <array>
#include <cmath>

#include "generators/common/Wording.h"
#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordtriangles;

namespace {

constexpr std::array<const char*, 3> kOpposite = {
    "ABC is a triangle in which angle A = {a}°, angle B = 90°, and AC = {h} cm. Find the length of "
    "BC.",
    "In triangle PQR, angle P = {a}° and angle R is a right angle. Given that PQ = {h} cm, find "
    "QR.",
    "XYZ is a triangle. Given that angle X = 90°, angle Y = {a}° and YZ = {h} cm, find the length "
    "of XZ.",
};

constexpr std::array<const char*, 3> kHypotenuse = {
    "ABC is a triangle in which angle A = {a}°, angle B = 90°, and BC = {s} cm. Find the length of "
    "AC.",
    "In triangle PQR, angle P = {a}° and angle R is a right angle. Given that QR = {s} cm, find "
    "PQ.",
    "XYZ is a triangle. Given that angle X = 90°, angle Y = {a}° and XZ = {s} cm, find the length "
    "of YZ.",
};

constexpr std::array<const char*, 2> kKite = {
    "A kite flown at the end of a string {L} m long has an angle of elevation of {a}°. Find the "
    "height of the kite.",
    "The string of a kite flying at an elevation of {a}° is {L} m long. If the string is taut, "
    "find the height of the kite.",
};

constexpr std::array<const char*, 2> kLadderHeight = {
    "A ladder {L} m long leans against a wall, making an angle of {a}° with the ground. Find how "
    "high the ladder reaches up the wall.",
    "A ladder is placed against a wall, making an angle of {a}° with the floor. Given that the "
    "ladder is {L} m long, find the height at which the top of the ladder is above the ground.",
};

// "{an}" is the article the ladder's length takes: "an 8 m ladder", "a 5 m ladder".
constexpr std::array<const char*, 2> kAngleWithWall = {
    "A ladder {L} m long rests against a vertical wall. The distance between the foot of the "
    "ladder and the wall is {d} m. Find the angle between the ladder and the wall.",
    "Find the angle between {an} {L} m ladder and the wall, given that the foot of the ladder is "
    "{d} m from the base of the wall.",
};

constexpr std::array<const char*, 2> kAngleWithGround = {
    "A ladder {L} m long rests against a vertical wall with its top at a height of {h} m from the "
    "ground. Find the angle between the ladder and the ground.",
    "Find the angle between {an} {L} m ladder and the ground, given that the top of the ladder is "
    "at a height of {h} m from the base of the wall.",
};

double Sine(double radians) { return std::sin(radians); }

// The angle of a ladder, in tenths of a metre, longer than the other length it is given with;
// the angle is kept strictly inside the window.
void LadderAngle(const char* name, double lo, double hi,
                 const std::array<const char*, 2>& phrasings) {
  platform::Random r;
  double other = 0, L = 0, t = 0;
  do {
    do {
      other = r.InRange(10, 100) / 10.0;
      L = r.InRange(20, 80) / 10.0;
    } while (L <= other);
    t = Degrees(std::asin(other / L));
  } while (!Within(lo, t, hi));
  Write(Fill(Pick(r, phrasings), {{"L", S(L)}, {name, S(other)}, {"an", ArticleFor(S(L))}}),
        Deg(AngleText(t)));
}

}  // namespace

void L931SinAverage1() { SideFromAngle(Sine, 2, 15, true, "h", "a", kOpposite); }

void L931SinAverage2() { SideFromAngle(Sine, 1, 12, false, "s", "a", kHypotenuse); }

void L931SinAverage3() {
  platform::Random r;
  int L = 0;
  double a = 0;
  QString x;
  do {
    L = r.InRange(80, 200);
    a = r.InRange(30, 81);
    x = SizeRuleTo100(L * std::sin(Radians(a)), "###.#");
  } while (ReadBack(x) <= 10);
  Write(Fill(Pick(r, kKite), {{"L", S(L)}, {"a", S(a)}}), M(x));
}

void L931SinAverage4() {
  platform::Random r;
  const int L = platform::ToInt(r.InRange(20, 80) / 10.0);
  const double a = r.InRange(50, 70);
  const QString x = SizeRule(L * std::sin(Radians(a)), "##.##");
  Write(Fill(Pick(r, kLadderHeight), {{"L", S(L)}, {"a", S(a)}}), M(x));
}

void L931SinAverage5() { LadderAngle("d", 12, 45, kAngleWithWall); }

void L931SinAverage6() { LadderAngle("h", 45, 80, kAngleWithGround); }

}  // namespace generators
