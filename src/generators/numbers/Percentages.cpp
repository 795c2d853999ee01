// Topic 17's percentage members. Percentages and answers are doubles computed in the order the
// rules give (integer products first), and a percentage with more than three decimals in double
// precision is drawn again.

#include <array>

#include "generators/numbers/Draw.h"
#include "generators/numbers/Numbers.h"

namespace generators {

namespace {

using numbers::AtMostDecimals;
using numbers::Num;

const QString kOf = QStringLiteral(" as a percentage of ");

// The answer is p as Num writes it, so the callers that draw p repeat the draw until it has at
// most three decimals.
void WriteExpress(const QString& question, double p) {
  numbers::WriteSum(QStringLiteral("Express"), question, Num(p) + QStringLiteral("%"));
}

// A measure in tenths: r itself up to 9, r / 10 above.
double Tenths(int r) { return r <= 9 ? double(r) : r / 10.0; }

// The units of a value whose percentage is taken (draw 1 ... 10).
constexpr std::array<const char*, 10> kValueUnits = {" mm", " cm", " m", " km", " g",
                                                     " kg", " s",  "",   "",    ""};

// Draws 8 to 10 give an empty unit, a plain number.
QString ValueUnit(platform::Random& random) {
  return QString::fromUtf8(kValueUnits[random.InRange(1, 10) - 1]);
}

}  // namespace

// Since b starts at half of a, the percentage can pass 100: 98 of 49 gives 200. A b of 100 is
// drawn again because the answer would simply be a.
void L917ExpressPercent1() {
  platform::Random random;
  int a = 0, b = 0;
  double p = 0;
  do {
    a = random.InRange(5, 99);
    b = random.InRange(a / 2, 150);
    p = double(100 * a) / b;
  } while (b == 100 || !AtMostDecimals(p, 3));
  static constexpr std::array<const char*, 5> kUnits = {" cm", " m", " h", " s", " g"};
  const int u = random.InRange(1, 10);
  const QString unit = u <= 5 ? QString::fromUtf8(kUnits[u - 1]) : QString();
  WriteExpress(Num(a) + unit + kOf + Num(b) + unit, p);
}

// The factor 10 turns c into millimetres before dividing: 4.5 mm of 2 cm is 450 / 20 = 22.5%.
void L917ExpressPercent2() {
  platform::Random random;
  double m = 0, p = 0;
  int c = 0;
  do {
    m = Tenths(random.InRange(1, 99));
    c = random.InRange(1, 9);
    p = m * 100 / double(10 * c);
  } while (!AtMostDecimals(p, 3));
  WriteExpress(Num(m) + " mm" + kOf + Num(c) + " cm", p);
}

// b is drawn in centimetres and only shown in metres, so 50 cm of 2.5 m is 5000 / 250 = 20%. The
// cap of 300 rejects a tiny b, such as 99 of 2.
void L917ExpressPercent3() {
  platform::Random random;
  int a = 0, b = 0;
  double p = 0;
  do {
    a = random.InRange(1, 99);
    b = random.InRange(2, 500);
    p = double(100 * a) / b;
  } while (b == 100 || !(p < 300) || !AtMostDecimals(p, 3));
  WriteExpress(Num(a) + " cm" + kOf + Num(b / 100.0) + " m", p);
}

void L917ExpressPercent4() {
  platform::Random random;
  int a = 0, c = 0;
  double p = 0;
  do {
    a = random.InRange(1, 999);
    c = random.InRange(1, 9);
    p = double(100 * a) / double(1000 * c);
  } while (!AtMostDecimals(p, 3));
  // One draw picks both units, keeping every pair a factor of 1000 apart as p assumes.
  const int u = random.InRange(1, 10);
  const char* part = u <= 3 ? " m" : u <= 6 ? " g" : u <= 9 ? " mm" : " ml";
  const char* whole = u <= 3 ? " km" : u <= 6 ? " kg" : u <= 9 ? " m" : " l";
  WriteExpress(Num(a) + part + kOf + Num(c) + whole, p);
}

// Minutes to hours and seconds to minutes both differ by 60, so p holds for either wording and the
// units can be drawn after the loop.
void L917ExpressPercent5() {
  platform::Random random;
  double m = 0, p = 0;
  int c = 0;
  do {
    m = Tenths(random.InRange(1, 599));
    c = random.InRange(1, 9);
    p = m * 100 / double(60 * c);
  } while (!AtMostDecimals(p, 3));
  if (random.InRange(1, 2) == 1)
    WriteExpress(Num(m) + " min" + kOf + Num(c) + " h", p);
  else
    WriteExpress(Num(m) + " s" + kOf + Num(c) + " min", p);
}

// No redraw is needed: a whole product over 100 has at most two decimals, as 15% of 250 is 3750 /
// 100 = 37.5.
void L917PercentOfValue() {
  platform::Random random;
  const QString t = ValueUnit(random);
  const int b = random.InRange(5, 500);
  const int c = random.InRange(2, 99);
  const double v = double(c * b) / 100;
  numbers::WriteSum(QStringLiteral("Evaluate"), Num(c) + "% of " + Num(b) + t, Num(v) + t);
}

// c stays below 100, so a decrease leaves a positive result: 80 decreased by 15% is 85 x 80 / 100
// = 68.
void L917IncrDecrPercent() {
  platform::Random random;
  const QString t = ValueUnit(random);
  const bool increase = random.InRange(1, 2) == 1;
  const int b = random.InRange(5, 500);
  const int c = random.InRange(2, 99);
  const double v = double((increase ? 100 + c : 100 - c) * b) / 100;
  numbers::WriteSum(increase ? QStringLiteral("Increase") : QStringLiteral("Decrease"),
                    Num(b) + t + " by " + Num(c) + "%", Num(v) + t);
}

}  // namespace generators
