// Topic 31, Easy: the value of a ratio from the three sides of a lettered right-angled triangle,
// or an acute angle from two of its sides.

#include <array>
#include <cmath>

#include "generators/common/NumberTexts.h"
#include "generators/wordtriangles/Texts.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "platform/Numbers.h"

namespace generators {

using namespace wordtriangles;

namespace {

// A phrasing and which of the member's two answers it asks for.
struct Asked {
  const char* question;
  bool first;
};

// Tangent: the first answer is a/b, the second b/a.
constexpr std::array<Asked, 6> kTanValue = {{
    {"ABC is a triangle in which angle A = 90°. AB = {b} cm, BC = {h} cm and AC = {a} cm. Find the "
     "value of tan B.",
     true},
    {"ABC is a triangle in which angle A = 90°. AB = {b} cm, BC = {h} cm and AC = {a} cm. Find the "
     "value of tan C.",
     false},
    {"In triangle PQR, angle Q is a right angle. Given that PQ = {a} cm, QR = {b} cm and PR = {h} "
     "cm, find tan R.",
     true},
    {"In triangle PQR, angle Q is a right angle. Given that PQ = {a} cm, QR = {b} cm and PR = {h} "
     "cm, find tan P.",
     false},
    {"XYZ is a triangle. Given that angle Z = 90°, XY = {h} cm, XZ = {a} cm and YZ = {b} cm, find "
     "tan X.",
     false},
    {"XYZ is a triangle. Given that angle Z = 90°, XY = {h} cm, XZ = {a} cm and YZ = {b} cm, find "
     "tan Y.",
     true},
}};

// The first answer is the angle whose tangent is a/b, the second the one of b/a.
constexpr std::array<Asked, 6> kTanAngle = {{
    {"ABC is a triangle in which angle A = 90°. AB = {b} cm and AC = {a} cm. Find angle B.", true},
    {"In triangle ABC, angle A = 90°. AB = {b} cm and AC = {a} cm. Find, in degrees, the size of "
     "angle C.",
     false},
    {"In triangle PQR, angle Q is a right angle. Given that PQ = {a} cm and QR = {b} cm, find "
     "angle R.",
     true},
    {"In triangle PQR, angle Q is a right angle. Given that PQ = {a} cm and QR = {b} cm, find "
     "angle P.",
     false},
    {"XYZ is a triangle. Given that angle Z = 90°, XZ = {a} cm and YZ = {b} cm, find angle X.",
     false},
    {"XYZ is a triangle. Given that angle Z = 90°, XZ = {a} cm and YZ = {b} cm, find angle Y.",
     true},
}};

// Sine and cosine twins: the same triangles, the last words naming the ratio. The first answer is
// a/c, the second d/c with the leg d as the question shows it.
constexpr std::array<Asked, 6> kSinValue = {{
    {"ABC is a triangle in which angle C = 90°. AB = {c} cm, BC = {d} cm and AC = {a} cm. Find the "
     "value of sin B.",
     true},
    {"ABC is a triangle in which angle C = 90°. AB = {c} cm, BC = {d} cm and AC = {a} cm. Find the "
     "value of sin A.",
     false},
    {"In triangle PQR, angle Q is a right angle. Given that PQ = {d} cm, QR = {a} cm and PR = {c} "
     "cm, find sin R.",
     false},
    {"In triangle PQR, angle Q is a right angle. Given that PQ = {d} cm, QR = {a} cm and PR = {c} "
     "cm, find sin P.",
     true},
    {"XYZ is a triangle. Given that angle Z = 90°, XY = {c} cm, XZ = {a} cm and YZ = {d} cm, find "
     "sin X.",
     false},
    {"XYZ is a triangle. Given that angle Z = 90°, XY = {c} cm, XZ = {a} cm and YZ = {d} cm, find "
     "sin Y.",
     true},
}};

constexpr std::array<Asked, 6> kCosValue = {{
    {"ABC is a triangle in which angle C = 90°. AB = {c} cm, BC = {d} cm and AC = {a} cm. Find the "
     "value of cos B.",
     false},
    {"ABC is a triangle in which angle C = 90°. AB = {c} cm, BC = {d} cm and AC = {a} cm. Find the "
     "value of cos A.",
     true},
    {"In triangle PQR, angle Q is a right angle. Given that PQ = {d} cm, QR = {a} cm and PR = {c} "
     "cm, find cos R.",
     true},
    {"In triangle PQR, angle Q is a right angle. Given that PQ = {d} cm, QR = {a} cm and PR = {c} "
     "cm, find cos P.",
     false},
    {"XYZ is a triangle. Given that angle Z = 90°, XY = {c} cm, XZ = {a} cm and YZ = {d} cm, find "
     "cos X.",
     true},
    {"XYZ is a triangle. Given that angle Z = 90°, XY = {c} cm, XZ = {a} cm and YZ = {d} cm, find "
     "cos Y.",
     false},
}};

// a is the leg opposite the angle asked.
constexpr std::array<const char*, 3> kSinAngle = {
    "ABC is a triangle in which angle C = 90°. AB = {c} cm and BC = {a} cm. Find angle A.",
    "In triangle PQR, angle Q is a right angle. Given that PQ = {a} cm and PR = {c} cm, find angle "
    "R.",
    "XYZ is a triangle. Given that angle Z = 90°, XY = {c} cm and XZ = {a} cm, find angle Y.",
};

// a is the leg next to the angle asked.
constexpr std::array<const char*, 3> kCosAngle = {
    "ABC is a triangle in which angle A = 90°. AB = {a} cm and BC = {c} cm. Find angle B.",
    "In triangle PQR, angle R is a right angle. Given that PR = {a} cm and PQ = {c} cm, find angle "
    "P.",
    "XYZ is a triangle. Given that angle Z = 90°, XY = {c} cm and XZ = {a} cm, find angle X.",
};

// A tangent takes fewer decimals the larger it is; both tests are strict.
QString TangentText(double t) {
  return FormatTrimmed(t, QString::fromLatin1(t > 10  ? "#,###.##"
                                              : t > 1 ? "#,###.###"
                                                      : "#,###.####"));
}

QString RatioText(double v) { return FormatTrimmed(v, QStringLiteral("#,###.####")); }

// The leg a and the hypotenuse c of the sine and cosine members: c is always the longer.
void DrawLegAndHypotenuse(platform::Random& r, int& a, int& c) {
  do {
    a = r.InRange(1, 12);
    c = r.InRange(2, 15);
  } while (c <= a);
}

// Both sine-and-cosine value members: the third side is shown to two decimals, and the ratio on
// it is worked from the number shown, so that it agrees with the question.
void RatioFromThreeSides(const std::array<Asked, 6>& phrasings) {
  platform::Random r;
  int a = 0, c = 0;
  DrawLegAndHypotenuse(r, a, c);
  const QString d = platform::Format(std::sqrt(double(c * c - a * a)), QStringLiteral("#,###.##"));
  const double d2 = ReadBack(d);
  const QString onLeg = RatioText(d2 / c);
  const QString onA = RatioText(double(a) / c);
  const Asked& asked = Pick(r, phrasings);
  Write(Fill(asked.question, {{"a", S(a)}, {"c", S(c)}, {"d", TrimTrailingDecPt(d)}}),
        asked.first ? onA : onLeg);
}

void AngleFromTwoSides(double (*inverse)(double), const std::array<const char*, 3>& phrasings) {
  platform::Random r;
  int a = 0, c = 0;
  DrawLegAndHypotenuse(r, a, c);
  const QString answer = Deg(AngleText(Degrees(inverse(double(a) / c))));
  Write(Fill(Pick(r, phrasings), {{"a", S(a)}, {"c", S(c)}}), answer);
}

double ASin(double x) { return std::asin(x); }
double ACos(double x) { return std::acos(x); }

}  // namespace

void L931TanEasy1() {
  platform::Random r;
  const int a = r.InRange(1, 12);
  const int b = r.InRange(1, 12);
  const QString h = FormatTrimmed(std::sqrt(double(a * a + b * b)), QStringLiteral("#,###.##"));
  const QString ab = TangentText(double(a) / b);
  const QString ba = TangentText(double(b) / a);
  const Asked& asked = Pick(r, kTanValue);
  Write(Fill(asked.question, {{"a", S(a)}, {"b", S(b)}, {"h", h}}), asked.first ? ab : ba);
}

void L931TanEasy2() {
  platform::Random r;
  const int a = r.InRange(1, 12);
  const int b = r.InRange(1, 12);
  const QString a1 = Deg(AngleText(Degrees(std::atan(double(a) / b))));
  const QString a2 = Deg(AngleText(Degrees(std::atan(double(b) / a))));
  const Asked& asked = Pick(r, kTanAngle);
  Write(Fill(asked.question, {{"a", S(a)}, {"b", S(b)}}), asked.first ? a1 : a2);
}

void L931SinEasy1() { RatioFromThreeSides(kSinValue); }

void L931CosEasy1() { RatioFromThreeSides(kCosValue); }

void L931SinEasy2() { AngleFromTwoSides(ASin, kSinAngle); }

void L931CosEasy2() { AngleFromTwoSides(ACos, kCosAngle); }

}  // namespace generators
