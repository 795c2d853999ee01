// Topic 31, Average, tangent: a side of a lettered triangle, a distance or a height from an angle
// of elevation, or the angle of elevation itself.

#include <array>
#include <cmath>

#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"

namespace generators {

using namespace wordtriangles;

namespace {

// The given side {b} is next to the given angle in all three, so the wanted side is b times tan t.
// The braces are filled by name and must match the "b" and "t" passed to SideFromAngle.
constexpr std::array<const char*, 3> kOpposite = {
    "ABC is a triangle in which angle A = {t}°, angle C = 90°, and AC = {b} cm. Find the length of "
    "BC.",
    "In triangle PQR, angle P is a right angle and angle Q = {t}°. Given that PQ = {b} cm, find "
    "PR.",
    "XYZ is a triangle. Given that angle X = {t}°, angle Y = 90° and XY = {b} cm, find the length "
    "of YZ.",
};

// Here {b} lies opposite the given angle, so the wanted side is b divided by tan t.
constexpr std::array<const char*, 3> kAdjacent = {
    "ABC is a triangle in which angle B = {t}°, angle C = 90°, and AC = {b} cm. Find the length of "
    "BC.",
    "In triangle PQR, angle P is a right angle. Given that PQ = {b} cm and angle R = {t}°, find "
    "PR.",
    "XYZ is a triangle. Given that angle Y = 90°, XY = {b} cm and angle Z = {t}°, find the length "
    "of YZ.",
};

constexpr std::array<const char*, 2> kTowerDistance = {
    "From a point on the ground, the angle of elevation of a tower {h} m high is {t}°. Find the "
    "distance from the point to the foot of the tower.",
    "The angle of elevation of a tower from a point P on the ground is {t}°. Given that the height "
    "of the tower is {h} m, find the distance of P from the base of the tower.",
};

constexpr std::array<const char*, 2> kPoleHeight = {
    "From a point on the ground {d} m from a vertical pole, the angle of elevation of the top of "
    "the pole is {t}°. Find the height of the pole.",
    "The angle of elevation of a pole from a point X on the ground is {t}°. Given that the "
    "distance of X from the foot of the pole is {d} m, find the height of the pole.",
};

constexpr std::array<const char*, 2> kBuildingAngle = {
    "A building is {h} m high. Find the angle of elevation of the top of the building from a "
    "point {d} m from the foot of the building.",
    "Find the angle of elevation of a tower {h} m high, from a point on level ground, {d} m from "
    "the base of the tower.",
};

constexpr std::array<const char*, 2> kMastAngle = {
    "A mast is {h} m high. Find the angle of elevation of the top of the mast from a point {d} m "
    "from its foot.",
    "What is the angle of elevation of a post {h} m high, from a point on level ground, {d} m from "
    "the base of the post?",
};

// std::tan is a set of overloads, while SideFromAngle takes one plain function from double to
// double; this supplies it.
double Tangent(double radians) { return std::tan(radians); }

// An angle of elevation from a height and a distance, kept above 15 and below 80 degrees.
void ElevationAngle(platform::Random& r, double& h, double& d, QString& angle, int hLow, int hHigh,
                    double hScale, int dLow, int dHigh) {
  // Declared outside the loop because the loop's condition and the text after it both read it.
  double e = 0;
  do {
    // hScale is a double, so the division keeps tenths: with a scale of 10, a draw of 75 gives 7.5
    // m. A scale of 1 leaves whole metres.
    h = r.InRange(hLow, hHigh) / hScale;
    d = r.InRange(dLow, dHigh);
    e = Degrees(std::atan(h / d));
  } while (!Within(15, e, 80));
  // Formatted from the unrounded angle that passed the window.
  angle = Deg(AngleText(e));
}

}  // namespace

// With b = 8 and t = 30 the answer is 8 x 0.57735 = 4.619 cm.
void L931TanAverage1() { SideFromAngle(Tangent, 1, 15, true, "b", "t", kOpposite); }

// The same draw divided instead: 8 / 0.57735 = 13.86 cm.
void L931TanAverage2() { SideFromAngle(Tangent, 1, 15, false, "b", "t", kAdjacent); }

void L931TanAverage3() {
  platform::Random r;
  const double h = r.InRange(200, 500) / 10.0;
  const double t = r.InRange(150, 750) / 10.0;
  // The distance runs from 20 / tan 75° = 5.359 m to 50 / tan 15° = 186.6 m, so it can need the
  // step from 100 up.
  const QString x = SizeRuleTo100(h / std::tan(Radians(t)), "#,###.#");
  Write(Fill(Pick(r, kTowerDistance), {{"h", S(h)}, {"t", S(t)}}), M(x));
}

void L931TanAverage4() {
  platform::Random r;
  double d = 0, t = 0;
  QString x;
  // Only heights shown below 10 m are asked.
  do {
    d = r.InRange(30, 300) / 10.0;
    t = r.InRange(150, 750) / 10.0;
    // The loop tests the shown text, so 9.9996, which rounds to 10, is drawn again too.
    x = SizeRule(d * std::tan(Radians(t)), "#,###.##");
  } while (ReadBack(x) >= 10);
  Write(Fill(Pick(r, kPoleHeight), {{"d", S(d)}, {"t", S(t)}}), M(x));
}

void L931TanAverage5() {
  platform::Random r;
  double h = 0, d = 0;
  QString angle;
  // Whole metres for both: h = 40 and d = 100 give 21.8°, while h = 10 and d = 200 give 2.9° and
  // are drawn again.
  ElevationAngle(r, h, d, angle, 10, 100, 1, 20, 200);
  Write(Fill(Pick(r, kBuildingAngle), {{"h", S(h)}, {"d", S(d)}}), angle);
}

void L931TanAverage6() {
  platform::Random r;
  double h = 0, d = 0;
  QString angle;
  // Heights of 5.0 to 15.0 m in tenths, distances of 10 to 100 m; h = 7.5 and d = 12 give 32°.
  ElevationAngle(r, h, d, angle, 50, 150, 10, 10, 100);
  Write(Fill(Pick(r, kMastAngle), {{"h", S(h)}, {"d", S(d)}}), angle);
}

}  // namespace generators
