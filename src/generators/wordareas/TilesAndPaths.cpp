// Square tiles covering a rectangular floor, and a path of even width round a rectangular field.
// Both are built from whole numbers (of tiles, of metres), so the answers are exact.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

namespace {

// A side in centimetres as the question writes it: in metres above 100 cm.
QString SideText(double cm) {
  return cm > 100 ? Num(cm / 100) + QStringLiteral(" m") : Num(cm) + QStringLiteral(" cm");
}

}  // namespace

void L923AreaMisc1() {
  platform::Random random;
  const int s = 10 * random.InRange(1, 4);
  // The tiles along each side, by the tile's side: 10, 20, 30 and 40 cm.
  static constexpr int kLow[] = {10, 10, 8, 5};
  static constexpr int kHigh[] = {80, 60, 30, 30};
  const int row = s / 10 - 1;
  int a = 0, b = 0;
  do {
    a = random.InRange(kLow[row], kHigh[row]);
    b = random.InRange(kLow[row], kHigh[row]);
  } while (a <= b);
  const double length = a * s;
  const double width = b * s;
  const int n = a * b;  // whole tiles fit each way, so none is cut
  // Values: s, the length with its unit, the width with its unit, n.
  static constexpr Phrasing kRows[] = {
      {"Find the number of %1-cm square tiles required to cover an area %2 by %3.", "%4"},
      {"An area %2 long and %3 wide is to be covered with tiles, each %1 cm by %1 cm. Find the "
       "number of tiles needed.",
       "%4"},
      {"A floor %2 long and %3 wide is to be tiled with %1-cm square tiles. Find the number of "
       "tiles needed.",
       "%4"},
      {"How many tiles, each %1 cm by %1 cm square, are required to cover an area %2 long by %3 "
       "wide?",
       "%4"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(s), SideText(length), SideText(width), Fmt(n, "#,###.#")});
}

void L923AreaMisc7() {
  platform::Random random;
  double l = 0, w = 0;
  do {
    l = random.InRange(8, 50);
    w = random.InRange(5, 30);
  } while (!(w < l && l - w < 25));
  double p = 0;  // twice the path's width
  do {
    p = random.InRange(1, 6);
  } while (!(p < w / 4));
  const double path = p / 2;
  const double area = (l + p) * (w + p) - l * w;
  // Values: the path's width, L, W, A.
  static constexpr Phrasing kRows[] = {
      {"Find the area of a path %1 m wide around the four sides of a rectangular field %2 m by "
       "%3 m.",
       "%4 m^2"},
      {"A rectangular field is %2 m long and %3 m wide. It is surrounded by a path %1 m wide. Find "
       "the area of the path.",
       "%4 m^2"},
      {"A field in the shape of a rectangle of length %2 m and breadth %3 m is surrounded by a "
       "path %1 m wide. Find the area of the path.",
       "%4 m^2"},
      {"A concrete path %1 m wide is built around a rectangular field %2 m long and %3 m wide. "
       "Find the area of the path.",
       "%4 m^2"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(path), Num(l), Num(w), Num(area)});
}

}  // namespace generators
