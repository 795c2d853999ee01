// Topic 31, Challenging, sine: ropes, dividers, ladders, isosceles triangles, rectangles,
// rhombuses and sloping roads.

#include <array>
#include <cmath>

#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"

namespace generators {

using namespace wordtriangles;

namespace {

// The height {h} is opposite the angle asked for and the rope {r} is the hypotenuse.
constexpr std::array<const char*, 2> kRope = {
    "One end of a rope {r} m long is tied to a boat and the other end is tied to a point {h} m "
    "above the water. Find the angle between the rope and the water.",
    "A rope attached to a point {h} m above water is used to secure a boat. If the length of the "
    "rope is {r} m, find the angle between the rope and the water.",
};

constexpr std::array<const char*, 2> kDividers = {
    "The angle between the legs of a pair of dividers is {t}°. Given that the legs are each {L} cm "
    "long, find the distance between the points of the dividers.",
    "The angle between a pair of dividers with legs {L} cm long is {t}°. Calculate the distance "
    "between the points of the dividers.",
};

// {q} must be the steeper angle, because the first phrasing says the top has moved higher.
constexpr std::array<const char*, 2> kLadderRise = {
    "A ladder {L} m long leans against a wall and makes an angle of {p}° with the floor. It is "
    "pushed forward so that it now makes an angle of {q}° with the floor. Find how much higher the "
    "top of the ladder has reached.",
    "The top of a ladder {L} m long reaches a point A on a wall and the ladder makes an angle of "
    "{p}° with the floor. It reaches a point B on the wall when the ladder makes an angle of {q}° "
    "with the floor. Find the length of AB.",
};

constexpr std::array<const char*, 2> kIsoscelesBase = {
    "The vertical angle of an isosceles triangle is {t}°. Given that the equal sides of the "
    "triangle are each {s} cm long, find the length of its base.",
    "In triangle PQR, PQ = PR = {s} cm and angle P = {t}°. Calculate the length of QR.",
};

// The angle asked for is at the breadth, so the length is the side opposite it and l / d is its
// sine directly.
constexpr std::array<const char*, 2> kDiagonalAndBreadth = {
    "The length of a rectangle is {l} cm and its diagonal is {d} cm. Find the angle between a "
    "diagonal and the breadth of the rectangle.",
    "A rectangle has a length of {l} cm and a diagonal of {d} cm. What is the angle between its "
    "breadth and a diagonal?",
};

// BD lies across angle BAD and is the shorter diagonal only while {t} is below 90, which the
// caller's range has to ensure.
constexpr std::array<const char*, 2> kRhombusShorter = {
    "The side of a rhombus is {s} cm. The smaller angle between two sides is {t}°. Find the length "
    "of its shorter diagonal.",
    "The side of a rhombus ABCD is {s} cm and angle BAD = {t}°. Calculate the length of BD.",
};

constexpr std::array<const char*, 2> kRectangleBreadth = {
    "The length of a rectangle makes an angle of {t}° with its diagonal. Given that the diagonal "
    "is {d} cm long, find the breadth of the rectangle.",
    "ABCD is a rectangle. Angle BAC = {t}° and AC = {d} cm. Find BC.",
};

// {s} is measured along the slope, so it is the hypotenuse and not the horizontal distance.
constexpr std::array<const char*, 2> kRoad = {
    "A straight road slopes at an angle of {t}° with the horizontal. How high is a man above his "
    "starting point when he has travelled {s} m up the road?",
    "A man walks up a straight road which slopes at an angle of {t}° with the horizontal. Find how "
    "high he is above his starting point after he has walked {s} m up the road.",
};

QString Length(double v) { return SizeRule(v, "#,###.##"); }

// The chord across an angle t between two equal lengths s: s x Sin(half the angle) x 2, drawn
// again while it shows as 0.5 or less.
void Chord(int sLow, int sHigh, int tLow, int tHigh, const std::array<const char*, 2>& phrasings,
           const char* sName) {
  // The line from the apex to the middle of the chord makes two equal right-angled triangles with
  // hypotenuse s. For s = 10 and t = 60, each half is 10 x sin 30° = 5 and the chord is 10.
  platform::Random r;
  double s = 0, t = 0;
  QString x;
  do {
    // The bounds for s are in tenths, so 80 stands for 8; those for t are whole degrees.
    s = r.InRange(sLow, sHigh) / 10.0;
    t = r.InRange(tLow, tHigh);
    // t is a double, so an odd angle is halved exactly: 45 gives 22.5. The loop then tests the
    // text x, the same text the answer shows.
    x = Length(s * std::sin(Radians(t / 2)) * 2);
  } while (ReadBack(x) <= 0.5);
  // The length's placeholder is {L} in one table and {s} in the others, so its name has to match
  // the table passed in.
  Write(Fill(Pick(r, phrasings), {{sName, S(s)}, {"t", S(t)}}), Cm(x));
}

}  // namespace

void L931SinChallenge1() {
  platform::Random r;
  double h = 0, rope = 0, a = 0;
  // A rope shorter than the height has no angle: ASin gives no number and the window fails.
  do {
    h = r.InRange(30, 150) / 10.0;
    rope = r.InRange(5, 30);
    // Height 6 on a rope of 10 gives about 36.9° and is kept; height 4 gives about 23.6° and is
    // drawn again. An arc sine is at most 90°, so the lower bound is the one that decides.
    a = Degrees(std::asin(h / rope));
  } while (!Within(30, a, 150));
  Write(Fill(Pick(r, kRope), {{"r", S(rope)}, {"h", S(h)}}), Deg(AngleText(a)));
}

void L931SinChallenge2() { Chord(80, 150, 40, 150, kDividers, "L"); }

// The inner loop settles the order of the angles and the outer one drops a rise too small to ask
// about. Near 80° the height hardly changes: L = 2.5 with 79° and 80° rises by less than 0.01 and
// is drawn again.
void L931SinChallenge3() {
  platform::Random r;
  double L = 0, p = 0, q = 0;
  QString e;
  do {
    do {
      L = r.InRange(25, 70) / 10.0;
      p = r.InRange(46, 80);
      q = r.InRange(50, 80);
    } while (!(p < q));
    // The rise is worked from unrounded heights and formatted once. L = 5 with 50° and 60° gives
    // about 4.33 - 3.83 = 0.5.
    e = Length(L * std::sin(Radians(q)) - L * std::sin(Radians(p)));
  } while (ReadBack(e) <= 0.1);
  Write(Fill(Pick(r, kLadderRise), {{"L", S(L)}, {"p", S(p)}, {"q", S(q)}}), M(e));
}

// The vertical angle may pass 90° here, since an isosceles triangle can be obtuse at the top.
void L931SinChallenge4() { Chord(40, 200, 40, 150, kIsoscelesBase, "s"); }

void L931SinChallenge5() {
  platform::Random r;
  double l = 0, d = 0, a = 0;
  do {
    // The side must be shorter than the diagonal before the arc sine is taken, or the ratio would
    // reach 1 or more.
    do {
      l = r.InRange(50, 150) / 10.0;
      d = r.InRange(60, 200) / 10.0;
    } while (!(l < d));
    // Length 8 and diagonal 10 give about 53.1°. An angle above 45° also means that the length is
    // longer than the breadth, as the wording needs.
    a = Degrees(std::asin(l / d));
  } while (!Within(45, a, 75));
  Write(Fill(Pick(r, kDiagonalAndBreadth), {{"l", S(l)}, {"d", S(d)}}), Deg(AngleText(a)));
}

// The angle stops at 88 so that it stays the smaller angle of the rhombus and the chord across it
// the shorter diagonal.
void L931SinChallenge6() { Chord(40, 200, 40, 88, kRhombusShorter, "s"); }

// No redraw is needed: an angle of at most 40° keeps the breadth below the length, and d = 10 with
// t = 30 gives 5.
void L931SinChallenge7() {
  platform::Random r;
  const double t = r.InRange(10, 40);
  const double d = r.InRange(50, 150) / 10.0;
  const QString b = SizeRule(d * std::sin(Radians(t)), "##.##");
  Write(Fill(Pick(r, kRectangleBreadth), {{"t", S(t)}, {"d", S(d)}}), Cm(b));
}

void L931SinChallenge8() {
  platform::Random r;
  int s = 0, t = 0;
  QString h;
  do {
    s = r.InRange(80, 200);
    t = r.InRange(5, 30);
    // The height is the side opposite the slope angle: 100 m at 30° climbs 50 m.
    h = SizeRuleTo100(s * std::sin(Radians(t)), "###.#");
  } while (ReadBack(h) <= 2);
  Write(Fill(Pick(r, kRoad), {{"t", S(t)}, {"s", S(s)}}), M(h));
}

}  // namespace generators
