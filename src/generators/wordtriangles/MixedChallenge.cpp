// Topic 31, Challenging, two ratios in one problem: both sides of a rectangle, both diagonals of
// a rhombus. The answer names two lengths, each trimmed by itself.

#include <array>
#include <cmath>

#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"

namespace generators {

using namespace wordtriangles;

namespace {

constexpr std::array<const char*, 2> kRectangleSides = {
    "The length of a rectangle makes an angle of {A}° with its diagonal which is {d} cm long. Find "
    "the dimensions of the rectangle.",
    "ABCD is a rectangle. Angle BAC = {A}° and AC = {d} cm. Find AB and BC.",
};

// A phrasing of the rhombus and whether it names the shorter diagonal first.
struct Diagonals {
  const char* question;
  bool shorterFirst;
};

constexpr std::array<Diagonals, 2> kRhombusDiagonals = {{
    {"The side of a rhombus is {s} cm. The smaller angle between two sides is {A}°. Find the "
     "lengths of its diagonals.",
     true},
    // AC runs through the angle BAD, so it is the longer diagonal.
    {"The side of a rhombus ABCD is {s} cm and angle BAD = {A}°. Calculate the lengths of AC "
     "and BD.",
     false},
}};

QString TwoLengths(const QString& first, const QString& second) {
  return Cm(first) + QStringLiteral("; ") + Cm(second);
}

}  // namespace

void L931TrigoCha1() {
  platform::Random r;
  const double A = r.InRange(10, 40);
  const double d = r.InRange(50, 150) / 10.0;
  const QString length = SizeRule(d * std::cos(Radians(A)), "##.##");
  const QString breadth = SizeRule(d * std::sin(Radians(A)), "##.##");
  Write(Fill(Pick(r, kRectangleSides), {{"A", S(A)}, {"d", S(d)}}), TwoLengths(length, breadth));
}

void L931TrigoCha2() {
  platform::Random r;
  double s = 0, A = 0;
  QString shorter;
  do {
    s = r.InRange(40, 200) / 10.0;
    A = r.InRange(40, 88);
    shorter = SizeRule((s * std::sin(Radians(A / 2))) * 2, "#,###.##");
  } while (ReadBack(shorter) <= 0.5);
  const QString longer = SizeRule((2 * s) * std::cos(Radians(A / 2)), "#,###.##");
  const Diagonals& asked = Pick(r, kRhombusDiagonals);
  Write(Fill(asked.question, {{"s", S(s)}, {"A", S(A)}}),
        asked.shorterFirst ? TwoLengths(shorter, longer) : TwoLengths(longer, shorter));
}

}  // namespace generators
