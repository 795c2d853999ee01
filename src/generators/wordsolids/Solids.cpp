/*
 * Turns drawn measures into question and answer texts, and draws the solids that several problem
 * makers share. A maker draws its measures, formats each as text and hands them to WriteSum, which
 * fills both templates and stores them at slot Module1::N, so N must be set beforehand. The
 * drawing functions take the caller's random object and repeat until the shape is acceptable, so
 * the number of draws they use varies.
 */
#include "generators/wordsolids/Solids.h"

#include <algorithm>
#include <cmath>

#include "generators/common/NumberTexts.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// Values go in one after another, each at every place its name occurs. An inserted text must not
// itself contain a later name in braces, or that would be replaced too.
QString Fill(const char* text, SolidValues values) {
  QString out = QString::fromUtf8(text);
  for (const auto& [name, value] : values)
    out.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), value);
  return out;
}

}  // namespace

void WriteSum(const Phrasing& phrasing, SolidValues values) {
  Module1::Q[Module1::N] = PiStatedWithDecPt(Fill(phrasing.question, values));
  Module1::Ans1[Module1::N] = Fill(phrasing.answer, values);
}

QString Whole(int value) { return platform::Str(value); }

QString Decimal(double value) { return platform::CStr(value); }

QString Grouped(double value, const char* pattern) {
  return platform::Format(value, QLatin1String(pattern));
}

QString Trimmed(double value, const char* pattern) {
  return FormatTrimmed(value, QLatin1String(pattern));
}

// A product a hair off a whole number takes the second pattern, where cutting the trailing
// separator still leaves plain whole digits.
QString WholeOrTwoDecimals(double value) {
  return value == platform::Round(value) ? Trimmed(value, "#,###") : Trimmed(value, "#,###.##");
}

QString Litres(int cubicCm) {
  const double litres = cubicCm / 1000.0;
  return litres == platform::Round(litres) ? Grouped(litres, "#,###")
                                           : Grouped(litres, "#,###.###");
}

Triangle TriangleFromThreeSides(platform::Random& random) {
  Triangle t;
  // The strict comparisons also reject flat triangles: 1, 2 and k = 2 give c = 3, which is not
  // below 1 + 2, so all three are drawn again.
  do {
    t.a = random.InRange(1, 10);
    t.b = random.InRange(2, 10);
    const int k = random.InRange(2, 8);
    t.c = std::min(t.a, t.b) + k;
  } while (!(t.c < t.a + t.b && t.b < t.a + t.c && t.a < t.b + t.c));
  // Heron's formula, multiplied from the left as written.
  const double s = (t.a + t.b + t.c) / 2.0;
  t.area = RoundViaFormat(std::sqrt(s * (s - t.a) * (s - t.b) * (s - t.c)));
  return t;
}

double RootToTwoPlaces(int square) { return RoundViaFormat(std::sqrt(double(square))); }

Tank DrawTank(platform::Random& random) {
  int i = 0, j = 0;
  do {
    i = random.InRange(2, 10);
    j = random.InRange(1, 9);
  } while (!(j < i));
  int k = 0;
  do k = random.InRange(1, 12);
  while (k == i);
  Tank t{10 * i, 10 * j, 10 * k, 0};
  int gap = 0;  // from the liquid to the top
  // The height is at least 10, so a gap from 2 to 9 always fits and the loop can end.
  do gap = random.InRange(2, 110);
  while (gap >= t.height);
  t.depth = t.height - gap;
  return t;
}

std::pair<int, int> DrawLengthAboveBreadth(platform::Random& random, int lo, int hi) {
  int l = 0, b = 0;
  do {
    l = random.InRange(lo, hi);
    b = random.InRange(lo, hi);
  } while (!(l > b));
  return {l, b};
}

Cylinder DrawCylinder(platform::Random& random, int rMax, int hMax) {
  Cylinder c;
  c.r = random.InRange(1, rMax);
  c.h = random.InRange(1, hMax);
  return c;
}

// The ranges must allow at least one whole value, or the loop never ends. For the 22/7 measures, a
// radius of 7 is enough.
Cylinder DrawCylinderUntilWhole(platform::Random& random, int rMax, int hMax,
                                double (Cylinder::*value)() const) {
  Cylinder c;
  do c = DrawCylinder(random, rMax, hMax);
  while ((c.*value)() != platform::Round((c.*value)()));
  return c;
}

}  // namespace generators
