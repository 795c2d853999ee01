// Topic 31, Challenging, cosine: isosceles triangles, rectangles, rhombuses, pendulums and
// ladders.

#include <array>
#include <cmath>

#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"

namespace generators {

using namespace wordtriangles;

namespace {

constexpr std::array<const char*, 2> kAltitude = {
    "The vertical angle of an isosceles triangle is {A}°. Given that the equal sides of the "
    "triangle are each {s} cm long, find the altitude of the triangle.",
    "In triangle PQR, PQ = PR = {s} cm and angle P = {A}°. PH is the perpendicular from P to QR. "
    "Find the length of PH.",
};

constexpr std::array<const char*, 2> kDiagonalAndLength = {
    "The length of a rectangle is {a} cm and its diagonal is {d} cm. Find the angle between a "
    "diagonal and the length of the rectangle.",
    "A rectangle has a length of {a} cm and a diagonal of {d} cm. What is the angle between its "
    "length and a diagonal?",
};

// The angle at A is always obtuse here, and AC runs from that corner, so both phrasings ask for
// the same, shorter diagonal.
constexpr std::array<const char*, 2> kRhombusFromLargerAngle = {
    "The side of a rhombus is {s} cm. The larger angle between two sides is {A}°. Find the length "
    "of its shorter diagonal.",
    "The side of a rhombus ABCD is {s} cm and angle BAD = {A}°. Calculate the length of AC.",
};

constexpr std::array<const char*, 2> kRectangleLength = {
    "The length of a rectangle makes an angle of {A}° with its diagonal which is {d} cm long. Find "
    "the length of the rectangle.",
    "ABCD is a rectangle. Angle BAC = {A}° and AC = {d} cm. Find AB.",
};

constexpr std::array<const char*, 2> kPendulum = {
    "A pendulum {L} cm long swings through a vertical angle of {A}°. Find the height through which "
    "the pendulum bob rises.",
    "A pendulum swings through a vertical angle of {A}°. Given that the length of the pendulum is "
    "{L} cm, find the height through which the pendulum bob rises.",
};

constexpr std::array<const char*, 2> kLadderFoot = {
    "A ladder {L} m long leans against a wall and makes an angle of {a1}° with the floor. It is "
    "pushed forward so that it now makes an angle of {a2}° with the floor. Find how much the foot "
    "of the ladder has moved.",
    "A ladder {L} m long is placed against a wall and makes an angle of {a1}° with the floor at A. "
    "It is pushed forward so that it makes an angle of {a2}° with the floor at B. Find the length "
    "of AB.",
};

QString Length(double v) { return SizeRule(v, "#,###.##"); }

}  // namespace

void L931CosChallenge1() {
  platform::Random r;
  double s = 0, A = 0;
  QString h;
  do {
    s = r.InRange(40, 200) / 10.0;
    A = r.InRange(40, 150);
    // The altitude halves the vertical angle and is the side next to that half: s = 10 and A = 60
    // give 10 * cos 30°, about 8.66.
    h = Length(s * std::cos(Radians(A / 2)));
  } while (ReadBack(h) <= 0.5);
  Write(Fill(Pick(r, kAltitude), {{"A", S(A)}, {"s", S(s)}}), Cm(h));
}

void L931CosChallenge2() {
  platform::Random r;
  double a = 0, d = 0, t = 0;
  do {
    // The diagonal must exceed the length; this also keeps a / d below 1, where the arccosine is
    // defined.
    do {
      a = r.InRange(50, 150) / 10.0;
      d = r.InRange(60, 200) / 10.0;
    } while (d <= a);
    // Lengths 8 and 10 give about 36.9° and are kept; 10 and 10.1 give about 8.1°, so both are
    // drawn again.
    t = Degrees(std::acos(a / d));
  } while (!Within(10, t, 45));
  Write(Fill(Pick(r, kDiagonalAndLength), {{"a", S(a)}, {"d", S(d)}}), Deg(AngleText(t)));
}

void L931CosChallenge3() {
  platform::Random r;
  double s = 0, A = 0;
  QString x;
  do {
    s = r.InRange(40, 200) / 10.0;
    // Starting above 90 makes this the larger angle of the rhombus, as the first phrasing says.
    A = r.InRange(92, 165);
    // The diagonals bisect the angles and cross at right angles, so half the shorter one is s *
    // cos(A / 2). With s = 10 and A = 120 that is 5, doubled to 10.
    x = Length((s * std::cos(Radians(A / 2))) * 2);
  } while (ReadBack(x) <= 0.5);
  Write(Fill(Pick(r, kRhombusFromLargerAngle), {{"s", S(s)}, {"A", S(A)}}), Cm(x));
}

// Needs no redraw: even the smallest case, 5 * cos 40°, is about 3.83.
void L931CosChallenge4() {
  platform::Random r;
  const double A = r.InRange(10, 40);
  const double d = r.InRange(50, 150) / 10.0;
  const QString x = SizeRule(d * std::cos(Radians(A)), "##.##");
  Write(Fill(Pick(r, kRectangleLength), {{"A", S(A)}, {"d", S(d)}}), Cm(x));
}

void L931Coschallenge5() {
  platform::Random r;
  double L = 0, A = 0;
  QString h;
  do {
    L = r.InRange(150, 300) / 10.0;
    A = r.InRange(20, 40);
    // A is the whole swing, so the bob moves A / 2 to either side of the vertical. Its rise is the
    // length less the upright part at the end of the swing: L = 20 and A = 40 give 20 - 18.79,
    // about 1.21.
    h = Length(L - L * std::cos(Radians(A / 2)));
  } while (ReadBack(h) <= 0.5);
  // Small rises never get here: L = 15 with A = 20 rises only about 0.23 and is drawn again.
  Write(Fill(Pick(r, kPendulum), {{"L", S(L)}, {"A", S(A)}}), Cm(h));
}

void L931CosChallenge6() {
  platform::Random r;
  double L = 0, a1 = 0, a2 = 0;
  QString x;
  do {
    // The second angle must be the steeper one, since pushing the ladder forward brings its foot
    // nearer the wall. A first angle of 80 can therefore never be kept.
    do {
      L = r.InRange(25, 70) / 10.0;
      a1 = r.InRange(46, 80);
      a2 = r.InRange(50, 80);
    } while (a2 <= a1);
    // The foot stands L * cos(angle) from the wall, which shrinks as the angle grows, so the
    // difference is positive. L = 5 with 60° and 70° gives 2.5 - 1.71, about 0.79; L = 2.5 with
    // 50° and 51° gives about 0.03 and is redrawn.
    x = Length(L * std::cos(Radians(a1)) - L * std::cos(Radians(a2)));
  } while (ReadBack(x) <= 0.1);
  Write(Fill(Pick(r, kLadderFoot), {{"L", S(L)}, {"a1", S(a1)}, {"a2", S(a2)}}), M(x));
}

}  // namespace generators
