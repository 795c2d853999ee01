// Topic 31, Challenging, tangent: isosceles triangles, cones, rectangles, rivers, the sun's
// elevation, cliffs, trees, boats and masts.

#include <array>
#include <cmath>

#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"

namespace generators {

using namespace wordtriangles;

namespace {

// The height halves both the angle {v} and the base {b}, which leaves a right-angled triangle with
// b/2 opposite v/2.
constexpr std::array<const char*, 2> kIsoscelesHeight = {
    "An isosceles triangle has a vertical angle of {v}° and a base of {b} cm. Find its height.",
    "ABC is an isosceles triangle in which angle A = {v}° and AB = AC. Given that BC = {b} cm, "
    "find "
    "the height of the triangle.",
};

constexpr std::array<const char*, 2> kConeDiameter = {
    "The vertical angle of a cone is {v}° and its height is {h} cm. Find the diameter of its base.",
    "A cone of height {h} cm has a vertical angle of {v}°. Calculate the diameter of its base.",
};

constexpr std::array<const char*, 2> kDiagonalAndBreadth = {
    "The length of a rectangle is {x} cm and its breadth is {y} cm. Find the angle between a "
    "diagonal and the breadth of the rectangle.",
    "A rectangle has a length of {x} cm and a breadth of {y} cm. What is the angle between its "
    "breadth and a diagonal?",
};

// The right angle is at A in the first phrasing and at Q in the second, so the width is d times
// tan a in both.
constexpr std::array<const char*, 2> kRiver = {
    "From a point A on a river bank directly opposite a point B on the opposite bank, a man walks "
    "{d} m along the river bank to a point C. He finds that angle ACB is {a}°. Find the width of "
    "the river.",
    "P and Q are two points directly opposite each other on opposite banks of a river. R is a "
    "point on the river bank on the same side as Q. Given that QR = {d} m and angle PRQ = {a}°, "
    "find the width of the river.",
};

constexpr std::array<const char*, 2> kVerticalAngle = {
    "The base of an isosceles triangle is {b} cm and its height is {h} cm. Find its vertical "
    "angle.",
    "An isosceles triangle has a base {b} cm long and an altitude of {h} cm. Find its vertical "
    "angle.",
};

constexpr std::array<const char*, 2> kSun = {
    "A post {p} m high casts a shadow {s} m long. Find the angle of elevation of the sun at that "
    "moment.",
    "Calculate the angle of elevation of the sun when a post {p} m long casts a shadow {s} m "
    "long.",
};

constexpr std::array<const char*, 2> kCliff = {
    "From a point at the edge of a cliff, the angle of depression of a boat {d} m from the base of "
    "the cliff is {a}°. Find the height of the cliff.",
    "A boat is {d} m from the base of a cliff. The angle of depression of the boat from the top of "
    "the cliff is {a}°. Find the height of the cliff.",
};

// The two phrasings name {t} and {c} in a different order; that works because Fill goes by name,
// not by position.
constexpr std::array<const char*, 2> kTree = {
    "A tree stands on top of a cliff. From a point {d} m from the base of the cliff, the angle of "
    "elevation of the top of the tree is {t}° and that of the cliff is {c}°. Find the height of "
    "the tree.",
    "From a point {d} m from the base of a cliff, the angle of elevation of the cliff is {c}° and "
    "the angle of elevation of the top of a tree standing on top of the cliff is {t}°. Find the "
    "height of the tree.",
};

// {n} belongs to the nearer boat and {f} to the farther one, which the subtraction in
// L931TanChallenge9 depends on.
constexpr std::array<const char*, 2> kBoats = {
    "From the top of a cliff {h} m high, the angles of depression of two boats are {n}° and {f}° "
    "respectively. Find the distance between the boats.",
    "From a point on a cliff {h} m above the water level, the angles of depression of two ships "
    "are "
    "{n}° and {f}° respectively. Find the distance between the ships.",
};

constexpr std::array<const char*, 2> kMasts = {
    "Two masts are {y} m and {z} m high. A string joining their tops makes an angle of {a}° with "
    "the horizontal. Find their distance apart.",
    "A string which joins the tops of two vertical poles makes an angle of {a}° with the "
    "horizontal. Given that the heights of the poles are {y} m and {z} m respectively, find the "
    "distance between them.",
};

// Returns the number without a unit, so that ReadBack can test it; the callers add cm or m only
// after their loop.
QString Length(double v) { return SizeRule(v, "#,###.##"); }

}  // namespace

void L931TanChallenge1() {
  platform::Random r;
  int b = 0, v = 0;
  QString h;
  do {
    b = r.InRange(3, 30);
    v = r.InRange(40, 130);
    // The 2.0 keeps the half of an odd base or angle, 3.5 for 7. A base of 10 and an angle of 60°
    // give 5 / tan 30° = 8.66 cm.
    h = Length((b / 2.0) / std::tan(Radians(v / 2.0)));
  } while (ReadBack(h) <= 0.2);
  Write(Fill(Pick(r, kIsoscelesHeight), {{"v", S(v)}, {"b", S(b)}}), Cm(h));
}

void L931TanChallenge2() {
  platform::Random r;
  int h = 0, v = 0;
  QString d;
  do {
    h = r.InRange(3, 15);
    v = r.InRange(40, 130);
    // The half-angle gives the radius, which is then doubled: h = 10 and v = 60 give 5.7735 x 2 =
    // 11.55 cm.
    d = Length((h * std::tan(Radians(v / 2.0))) * 2);
  } while (ReadBack(d) <= 0.2);
  Write(Fill(Pick(r, kConeDiameter), {{"v", S(v)}, {"h", S(h)}}), Cm(d));
}

void L931TanChallenge3() {
  platform::Random r;
  double x = 0, y = 0, a = 0;
  do {
    do {
      // The inner loop keeps the length above the breadth, so the angle at the breadth starts
      // above 45°.
      x = r.InRange(50, 150) / 10.0;
      y = r.InRange(20, 100) / 10.0;
    } while (x <= y);
    // The breadth is next to the angle and the length opposite it, hence x over y. Lengths of 12
    // and 5 give atan 2.4, shown as 67.4°; a ratio above about 3.73 passes 75° and both sides are
    // drawn again.
    a = Degrees(std::atan(x / y));
  } while (!Within(45, a, 75));
  Write(Fill(Pick(r, kDiagonalAndBreadth), {{"x", S(x)}, {"y", S(y)}}), Deg(AngleText(a)));
}

void L931TanChallenge4() {
  platform::Random r;
  int d = 0;
  double a = 0;
  QString w;
  do {
    d = r.InRange(10, 100);
    a = r.InRange(150, 750) / 10.0;
    // The window is tested on the shown width: d = 50 with 30° gives 28.87 m and is kept, d = 100
    // with 75° gives about 373 m and is not.
    w = Length(d * std::tan(Radians(a)));
  } while (!Within(9, ReadBack(w), 150));
  Write(Fill(Pick(r, kRiver), {{"d", S(d)}, {"a", S(a)}}), M(w));
}

void L931TanChallenge5() {
  platform::Random r;
  int b = 0, h = 0;
  double a = 0;
  do {
    b = r.InRange(4, 30);
    h = r.InRange(5, 50);
    // The half-angle is turned into degrees first, then doubled.
    a = 2 * Degrees(std::atan((b / 2.0) / h));
  } while (!Within(30, a, 150));
  // For b = 10 and h = 12 the half-angle is 22.62°, so the answer shown is 45.2°.
  Write(Fill(Pick(r, kVerticalAngle), {{"b", S(b)}, {"h", S(h)}}), Deg(AngleText(a)));
}

void L931TanChallenge6() {
  platform::Random r;
  double p = 0, e = 0;
  int s = 0;
  do {
    p = r.InRange(30, 150) / 10.0;
    s = r.InRange(5, 30);
    // p is a double, so the ratio is not cut to a whole number. The arctangent of a positive ratio
    // stays below 90°, so it is the lower limit that rejects draws: a shadow longer than about
    // 1.73 times the post. A 6 m post with an 8 m shadow gives 36.9°.
    e = Degrees(std::atan(p / s));
  } while (!Within(30, e, 150));
  Write(Fill(Pick(r, kSun), {{"p", S(p)}, {"s", S(s)}}), Deg(AngleText(e)));
}

void L931TanChallenge7() {
  platform::Random r;
  int d = 0;
  double a = 0;
  QString h;
  do {
    d = r.InRange(10, 100);
    a = r.InRange(150, 570) / 10.0;
    // The angle of depression equals the angle of elevation seen from the boat, so the height is d
    // times tan a. d = 60 and 30° give 34.64 m; d = 100 and 57° give about 154 m, which is drawn
    // again.
    h = Length(d * std::tan(Radians(a)));
  } while (!Within(9, ReadBack(h), 150));
  Write(Fill(Pick(r, kCliff), {{"d", S(d)}, {"a", S(a)}}), M(h));
}

void L931TanChallenge8() {
  platform::Random r;
  int d = 0;
  double t = 0, c = 0;
  QString x;
  do {
    d = r.InRange(30, 200);
    // The top of the tree is seen above the top of the cliff: only the angles are drawn again.
    do {
      // The two ranges overlap from 35° to 55°, so a pair can come out in the wrong order or
      // equal.
      t = r.InRange(350, 750) / 10.0;
      c = r.InRange(150, 550) / 10.0;
    } while (c >= t);
    // Both heights are taken from the same point and subtracted unrounded. With d = 50, t = 40 and
    // c = 30 the tree is 41.95 - 28.87 = 13.09 m high.
    x = Length(d * std::tan(Radians(t)) - d * std::tan(Radians(c)));
  } while (!Within(3, ReadBack(x), 20));
  Write(Fill(Pick(r, kTree), {{"d", S(d)}, {"t", S(t)}, {"c", S(c)}}), M(x));
}

void L931TanChallenge9() {
  platform::Random r;
  int h = 0;
  double n = 0, f = 0;
  QString x;
  do {
    h = r.InRange(10, 80);
    // The nearer boat is seen at the steeper angle: only the angles are drawn again.
    do {
      n = r.InRange(350, 750) / 10.0;
      f = r.InRange(150, 550) / 10.0;
    } while (f >= n);
    // A smaller angle of depression means a greater distance, so the term with f comes first and
    // the result is positive. With h = 40, f = 30 and n = 45 it is 69.28 - 40 = 29.28 m.
    x = Length(h / std::tan(Radians(f)) - h / std::tan(Radians(n)));
  } while (!Within(10, ReadBack(x), 90));
  Write(Fill(Pick(r, kBoats), {{"h", S(h)}, {"n", S(n)}, {"f", S(f)}}), M(x));
}

void L931TanChallenge10() {
  platform::Random r;
  int y = 0, z = 0;
  // The first mast is at least 3 m taller than the second.
  do {
    y = r.InRange(3, 10);
    z = r.InRange(3, 10);
  } while (y - z < 3);
  // Drawn after the loop because no angle here needs rejecting: the distance lies between 3 / tan
  // 60° = 1.732 m and 7 / tan 20° = 19.23 m.
  const int a = r.InRange(20, 60);
  const QString x = Length((y - z) / std::tan(Radians(a)));
  Write(Fill(Pick(r, kMasts), {{"y", S(y)}, {"z", S(z)}, {"a", S(a)}}), M(x));
}

}  // namespace generators
