// Topic 16's ratio members: a ratio in lowest terms from two quantities in related units, a
// value divided in a ratio of two or of three terms, and a number increased or decreased in a
// ratio. Quantities are doubles computed in the order the rules give.

#include <array>

#include "generators/numbers/Draw.h"
#include "generators/numbers/Numbers.h"
#include "generators/numbers/RatioTerms.h"

namespace generators {

namespace {

using numbers::Change;
using numbers::Num;
using numbers::TermRow;

const QString kRatioSep = QStringLiteral(" : ");
const QString kInTheRatio = QStringLiteral(" in the ratio ");

// Two quantities in the ratio p : q written in a pair of related units: the first is p times
// pMul, the second q divided by qDiv, each followed by its unit.
struct Units {
  double pMul;
  const char* pUnit;
  double qDiv;
  const char* qUnit;
};

constexpr std::array<Units, 10> kUnits = {{
    {10, " mm", 1, " cm"},
    {10, " cm", 10, " m"},
    {100, " g", 10, " kg"},
    {6, " s", 10, " min"},
    {1, " mm", 10, " cm"},
    {1, " cm", 100, " m"},
    {1, " m", 1, " m"},
    {1, " h", 1, " h"},
    {6, " min", 10, " h"},
    {1, "", 1, ""},
}};

// b shares no factor with a (lowest terms).
constexpr std::array<TermRow, 6> kExpressCases = {{
    {1, {2, 15}, Change::None},
    {2, {3, 15}, Change::EvenUp},
    {3, {4, 13}, Change::ThreeUp},
    {4, {5, 12}, Change::EvenUp},
    {5, {6, 9}, Change::None},
    {7, {8, 13}, Change::None},
}};

constexpr std::array<TermRow, 4> kDivideTwoCases = {{
    {1, {2, 10}, Change::None},
    {2, {3, 9}, Change::EvenUp},
    {3, {4, 8}, Change::ThreeUp},
    {4, {5, 7}, Change::EvenUp},
}};

// Three terms: cases 1 ... 5 draw c (and may change it), the others fix all three.
struct ThreeTerms {
  int a, b;
  numbers::Range c;  // lo == hi for a fixed c
  Change change;
};

constexpr std::array<ThreeTerms, 18> kDivideThreeCases = {{
    {1, 1, {2, 10}, Change::None},
    {1, 2, {3, 9}, Change::None},
    {1, 3, {4, 8}, Change::None},
    {1, 4, {5, 7}, Change::None},
    {2, 2, {3, 7}, Change::EvenUp},
    {2, 3, {4, 4}, Change::None},
    {2, 3, {5, 5}, Change::None},
    {2, 3, {6, 6}, Change::None},
    {2, 3, {7, 7}, Change::None},
    {2, 4, {5, 5}, Change::None},
    {2, 4, {7, 7}, Change::None},
    {3, 3, {5, 5}, Change::None},
    {3, 4, {5, 5}, Change::None},
    {4, 5, {11, 11}, Change::None},
    {4, 4, {5, 5}, Change::None},
    {5, 6, {9, 9}, Change::None},
    {5, 7, {8, 8}, Change::None},
    {6, 7, {7, 7}, Change::None},
}};

constexpr std::array<TermRow, 7> kIncreaseCases = {{
    {2, {3, 12}, Change::EvenUp},
    {3, {4, 12}, Change::ThreeUp},
    {4, {5, 12}, Change::EvenUp},
    {5, {6, 12}, Change::None},
    {6, {7, 12}, Change::EightTwelve},
    {7, {8, 12}, Change::None},
    {8, {9, 12}, Change::None},
}};

// Case 3 of the divisions: 1 makes the shares halves (x 1.5), 2 hundreds (x 100), 3 leaves them.
double DivideFactor(platform::Random& random) {
  switch (random.InRange(1, 3)) {
    case 1:
      return 1.5;
    case 2:
      return 100;
    default:
      return 1;
  }
}

}  // namespace

void L916ExpressAsRatio() {
  platform::Random random;
  const TermRow& row = kExpressCases[random.InRange(1, 6) - 1];
  const int a = row.a;
  const int b = row.DrawB(random);
  const int k = random.InRange(2, 15);
  double p = a * k;
  double q = b * k;
  if (row.a == 3 && random.InRange(1, 2) == 1) {
    p *= 1.5;
    q *= 1.5;
  }
  const Units& u = kUnits[random.InRange(1, 10) - 1];
  const QString first = Num(p * u.pMul) + QString::fromUtf8(u.pUnit);
  const QString second = Num(q / u.qDiv) + QString::fromUtf8(u.qUnit);
  const QString tail = QStringLiteral(" as a ratio (lowest terms)");
  const QString to = QStringLiteral(" to ");
  if (random.InRange(1, 2) == 1)
    numbers::WriteSum(QStringLiteral("Express"), first + to + second + tail,
                      Num(a) + kRatioSep + Num(b));
  else
    numbers::WriteSum(QStringLiteral("Express"), second + to + first + tail,
                      Num(b) + kRatioSep + Num(a));
}

void L916DivideRatio1() {
  platform::Random random;
  const TermRow& row = kDivideTwoCases[random.InRange(1, 4) - 1];
  const int a = row.a;
  const int b = row.DrawB(random);
  const int k = random.InRange(2, 25);
  double p = a * k;
  double q = b * k;
  if (row.a == 3) {
    const double factor = DivideFactor(random);
    p *= factor;
    q *= factor;
  }
  const double t = p + q;
  const QString sep = QStringLiteral(", ");
  if (random.InRange(1, 2) == 1)
    numbers::WriteSum(QStringLiteral("Divide"), Num(t) + kInTheRatio + Num(a) + kRatioSep + Num(b),
                      Num(p) + sep + Num(q));
  else
    numbers::WriteSum(QStringLiteral("Divide"), Num(t) + kInTheRatio + Num(b) + kRatioSep + Num(a),
                      Num(q) + sep + Num(p));
}

void L916DivideRatio2() {
  platform::Random random;
  const int which = random.InRange(1, 18);
  const ThreeTerms& row = kDivideThreeCases[which - 1];
  const int a = row.a, b = row.b;
  const int c = which <= 5 ? TermRow{0, row.c, row.change}.DrawB(random) : row.c.lo;
  const int k = random.InRange(2, 25);
  double p = a * k;
  double q = b * k;
  double r = c * k;
  if (which == 3) {
    const double factor = DivideFactor(random);
    p *= factor;
    q *= factor;
    r *= factor;
  }
  const double t = p + q + r;
  // The answer lists the shares in the order of the terms in the question.
  struct Term {
    int term;
    double share;
  };
  const Term A{a, p}, B{b, q}, C{c, r};
  const std::array<std::array<Term, 3>, 6> orders = {
      {{A, B, C}, {A, C, B}, {B, A, C}, {B, C, A}, {C, A, B}, {C, B, A}}};
  const auto& o = orders[random.InRange(1, 6) - 1];
  const QString sep = QStringLiteral(", ");
  numbers::WriteSum(QStringLiteral("Divide"),
                    Num(t) + kInTheRatio + Num(o[0].term) + kRatioSep + Num(o[1].term) + kRatioSep +
                        Num(o[2].term),
                    Num(o[0].share) + sep + Num(o[1].share) + sep + Num(o[2].share));
}

void L916IncreaseDecRatio() {
  platform::Random random;
  const TermRow& row = kIncreaseCases[random.InRange(1, 7) - 1];
  const int a = row.a;
  const int b = row.DrawB(random);
  const bool decrease = random.InRange(1, 2) == 1;
  // Only n is drawn again, until the result has at most two decimals (in double precision).
  int n = 0;
  double x = 0;
  do {
    n = random.InRange(8, 150);
    x = decrease ? double(n * a) / b : double(n * b) / a;
  } while (!numbers::AtMostDecimals(x, 2));
  if (decrease)
    numbers::WriteSum(QStringLiteral("Decrease"),
                      Num(n) + kInTheRatio + Num(a) + kRatioSep + Num(b), Num(x));
  else
    numbers::WriteSum(QStringLiteral("Increase"),
                      Num(n) + kInTheRatio + Num(b) + kRatioSep + Num(a), Num(x));
}

}  // namespace generators
