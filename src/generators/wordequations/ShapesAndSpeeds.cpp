// Simultaneous equations: sides in x and y of an equilateral triangle or a square, a rectangle
// from multiples of its sides, two angles of a triangle, and walking and cycling speeds.

#include <array>
#include <cstdlib>

#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

namespace {

// A constant after a side's letter terms: left out when 0, a negative one as " - " and its
// magnitude.
QString Constant(int k) {
  if (k > 0) return " + " + S(k);
  if (k < 0) return " - " + S(std::abs(k));
  return QString();
}

}  // namespace

void L919Sm12EquilTriangles() {
  platform::Random r;
  const int a = r.InRange(1, 12);  // x
  const int b = r.InRange(2, 10);  // y
  const int s = r.InRange(5, 20);  // the side
  const int p = r.InRange(2, 5);
  const QString s1 = S(p) + "x" + Constant(s - p * a);
  const int q = r.InRange(1, 5);
  const QString s2 = "x + " + (q == 1 ? QString() : S(q)) + "y" + Constant(s - a - q * b);
  const int u = r.InRange(1, 4);
  const QString s3 = S(b * u + s) + " - " + (u == 1 ? QString() : S(u)) + "y";
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("The three sides of an equilateral triangle are " + s1 + ", " + s2 + " and " +
                       s3 + ". Find its perimeter.",
                   "Per. " + S(3 * s));
    case 2:
      return Write("The sides of an equilateral triangle are " + s2 + ", " + s1 + " and " + s3 +
                       ". Find the length of its sides.",
                   "Length " + S(s));
    default:
      return Write("ABCD is a square in which AB = " + s3 + ", BC = " + s2 + " and CD = " + s1 +
                       ". Find its perimeter.",
                   "Per. " + S(4 * s));
  }
}

void L919Sm15PerRect() {
  static constexpr std::array<const char*, 7> kWords = {"Twice",      "Three times", "Four times",
                                                        "Five times", "Six times",   "Seven times",
                                                        "Eight times"};
  platform::Random r;
  int w = 0, m = 0, k = 0;
  do {
    w = r.InRange(3, 20);
    do {
      m = r.InRange(3, 9);
      k = r.InRange(2, 8);
    } while (k == m);
  } while (m * w % k != 0);  // the other side m x w / k must be whole
  const int other = m * w / k;
  const QString opening =
      QString(kWords[k - 2]) +
      (k < m ? " the length of a rectangle is " : " the breadth of a rectangle is ") + S(m) +
      (k < m ? " times its width" : " times its length") + ". Its perimeter is " +
      S(2 * w + 2 * other) + ". Find the ";
  const bool first = r.InRange(1, 2) == 1;
  if (k < m)
    Write(opening + (first ? "dimensions of the rectangle." : "length and width of the rectangle."),
          "Length " + S(other) + ", Width " + S(w));
  else
    Write(
        opening + (first ? "dimensions of the rectangle." : "length and breadth of the rectangle."),
        "Length " + S(w) + ", breadth " + S(other));
}

void L919Sm16Triangle() {
  platform::Random r;
  // The two angles asked for always differ: a draw that makes them equal (one "0° larger" than
  // the other) is drawn again.
  if (r.InRange(1, 3) == 1) {
    int a = 0;
    do {
      a = r.InRange(5, 85);
    } while (a == 45);
    const int b = 90 - a;
    const QString d = S(a > b ? a - b : b - a);
    Write(r.InRange(1, 2) == 1
              ? "One of the acute angles of a right-angled triangle is " + d +
                    "° larger than the other. Find the size of each acute angle."
              : "The difference between the two acute angles of a right-angled triangle is " + d +
                    "°. Find the size of each acute angle.",
          S(a) + ", " + S(b));
    return;
  }
  const int A = r.InRange(30, 120);
  int B = 0;
  do {
    B = r.InRange(10, 170 - A);
  } while (2 * B == 180 - A);
  const int C = 180 - A - B;
  const QString e = S(B > C ? B - C : C - B);
  // The larger of the two angles is always called B, as the question says.
  const int larger = C < B ? B : C, smaller = C < B ? C : B;
  Write(r.InRange(1, 2) == 1
            ? "In triangle ABC, angle A = " + S(A) + "°. Angle B is larger than angle C by " + e +
                  "°. Find the sizes of angle B and angle C."
            : "ABC is a triangle in which angle A = " + S(A) +
                  "° and angle B is larger than angle C by " + e +
                  "°. Find the sizes of angle B and angle C.",
        "B " + S(larger) + "°, C " + S(smaller) + "°");
}

void L919Sm18Speed() {
  platform::Random r;
  const int w = r.InRange(1, 6);
  const int c = r.InRange(8, 20);
  int t1 = 0, u1 = 0, t2 = 0, u2 = 0;
  do {
    t1 = r.InRange(1, 4);
    u1 = r.InRange(1, 5);
    t2 = r.InRange(1, 4);
    u2 = r.InRange(1, 5);
  } while (t1 * u2 == u1 * t2 || t1 + u1 > 6 || t2 + u2 > 6);
  const QString d1 = S(w * t1 + c * u1);
  // The second journey is the same in both phrasings.
  const QString later = ". Later he walked for " + S(t2) + " h and cycled for " + S(u2) +
                        " h, covering " + S(w * t2 + c * u2) +
                        " km. Find his speeds for walking and cycling.";
  Write(r.InRange(1, 2) == 1 ? "A man walked for " + S(t1) + (t1 == 1 ? " hour" : " hours") +
                                   " and cycled for " + S(u1) + (u1 == 1 ? " hour" : " hours") +
                                   ". The total distance covered is " + d1 + " km" + later
                             : "A man travelled for " + d1 + " km by walking for " + S(t1) +
                                   " h and cycling for " + S(u1) + " h" + later,
        "W " + S(w) + " km/h, C " + S(c) + " km/h");
}

}  // namespace generators
