// Topic 30, Challenging: the right-angled triangle hidden in a square, an equilateral triangle, a
// rhombus, or a ladder against a wall.

#include <array>
#include <cmath>

#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordtriangles;

namespace {

QString Wide(double c) { return platform::Format(c, QStringLiteral("#,###.##")); }

constexpr std::array<const char*, 4> kSquareSide = {
    "ABCD is a square in which AC = {d} cm. Find AB.",
    "The length of the diagonal of a square is {d} cm. Find the length of a side of the square.",
    "Find the length of a side of a square which has a diagonal of {d} cm.",
    "PQRS is a square which has a diagonal {d} cm long. Find the length of PQ.",
};

constexpr std::array<const char*, 3> kEquilateralSide = {
    "ABC is an equilateral triangle and AD is the perpendicular from A to BC. Given that AD = {h} "
    "cm, find the length of AB.",
    "Find the length of the side of an equilateral triangle of height {h} cm.",
    "The height of an equilateral triangle XYZ is {h} cm. Find the length of the side of the "
    "triangle.",
};

// The first phrasing names the diagonal q first, the others p.
constexpr std::array<const char*, 3> kRhombusSide = {
    "PQRS is a rhombus. PR = {q} cm and QS = {p} cm. Find PQ.",
    "The diagonals of a rhombus are {p} cm and {q} cm. Find the length of each side of the "
    "rhombus.",
    "A rhombus has one diagonal {p} cm long and the other diagonal {q} cm long. Find the length of "
    "its side.",
};

constexpr std::array<const char*, 2> kLadder = {
    "A ladder {L} m long is placed against a wall with its foot {f} m from the base of the wall. "
    "Find how far up the wall the ladder reaches.",
    "A ladder is placed against a wall. Given that the ladder is {L} m long and its foot is {f} m "
    "from the wall, find how far up the wall the ladder reaches.",
};

constexpr std::array<const char*, 3> kRhombusDiagonal = {
    "PQRS is a rhombus. PQ = {s} cm and PR = {2e} cm. Find QS.",
    "One diagonal of a rhombus of side {s} cm is {2e} cm. Find the length of the other diagonal.",
    "The side of a rhombus is {s} cm long and one of its diagonals is {2e} cm long. Find the "
    "length of the other diagonal.",
};

}  // namespace

void L930Challenge1() {
  platform::Random r;
  const int d = r.InRange(2, 20);
  const QString answer = Cm(Wide(std::sqrt(double(d * d) / 2)));
  Write(Fill(Pick(r, kSquareSide), {{"d", S(d)}}), answer);
}

void L930Challenge2() {
  platform::Random r;
  const int h = r.InRange(2, 17);
  const QString answer = Cm(Wide(std::sqrt(double(h * h * 4) / 3)));
  Write(Fill(Pick(r, kEquilateralSide), {{"h", S(h)}}), answer);
}

void L930Challenge3() {
  platform::Random r;
  int p = 0, q = 0;
  // Two equal diagonals would make a square.
  do {
    p = r.InRange(4, 35);
    q = r.InRange(2, 24);
  } while (p == q);
  const QString answer = Cm(Wide(std::sqrt(double(p * p) / 4 + double(q * q) / 4)));
  Write(Fill(Pick(r, kRhombusSide), {{"p", S(p)}, {"q", S(q)}}), answer);
}

void L930Challenge4() {
  platform::Random r;
  double L = 0, f = 0, h = 0;
  // The foot stands nearer the wall than the ladder reaches up it; the height is only taken of a
  // ladder longer than the distance of its foot.
  for (;;) {
    L = r.InRange(15, 50) / 10.0;
    f = r.InRange(10, 40) / 10.0;
    if (!(f < L)) continue;
    h = std::sqrt(L * L - f * f);
    if (f < h) break;
  }
  const QString answer = M(Wide(h));
  Write(Fill(Pick(r, kLadder), {{"L", S(L)}, {"f", S(f)}}), answer);
}

void L930Challenge5() {
  platform::Random r;
  int s = 0, e = 0;
  double q = 0;
  // Half the given diagonal is shorter than the side, and the side shorter than the two halves.
  for (;;) {
    s = r.InRange(2, 15);
    e = r.InRange(1, 14);
    if (!(e < s)) continue;
    q = std::sqrt(double(s * s - e * e));
    if (s < q + e) break;
  }
  const QString answer = Cm(Wide(2 * q));
  Write(Fill(Pick(r, kRhombusDiagonal), {{"s", S(s)}, {"2e", S(2 * e)}}), answer);
}

}  // namespace generators
