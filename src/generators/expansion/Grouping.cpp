// Topic 4, type "By Grouping": sixteen templates of a product of two brackets in letters, eight
// with letters alone and eight with numeric coefficients, multiplied out into four terms.

#include <QStringList>
#include <algorithm>
#include <array>

#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

namespace {

// A template's answer for each arrangement, written "(U1 s1 U2)(V1 s2 V2)" with A and B for the
// first pair of letters, X and Y for the second and 1 for the number item; the number of term
// orders its question may take; and whether its items carry drawn coefficients.
struct Template {
  std::array<const char*, 2> answer;
  int termOrders;
  bool coefficients;
};

constexpr std::array<Template, 16> kTemplates = {{
    {{"(A+B)(X+Y)", "(X+Y)(A+B)"}, 2, false},  // 01
    {{"(A+B)(X-Y)", "(X+Y)(A-B)"}, 2, false},  // 02
    {{"(A-B)(X+Y)", "(X-Y)(A+B)"}, 3, false},  // 03
    {{"(A-B)(X-Y)", "(X-Y)(A-B)"}, 2, false},  // 04
    {{"(A+B)(1+Y)", "(X+Y)(A+1)"}, 2, false},  // 05
    {{"(A+B)(X-1)", "(X+Y)(1-B)"}, 2, false},  // 06
    {{"(1-B)(X+Y)", "(X-1)(A+B)"}, 3, false},  // 07
    {{"(A-B)(1-Y)", "(X-1)(A-B)"}, 2, false},  // 08
    {{"(A+B)(X+Y)", "(X+Y)(A+B)"}, 2, true},   // 09
    {{"(A+B)(X-Y)", "(X+Y)(A-B)"}, 2, true},   // 10
    {{"(A-B)(X+Y)", "(X-Y)(A+B)"}, 2, true},   // 11
    {{"(A-B)(X-Y)", "(X-Y)(A-B)"}, 3, true},   // 12
    {{"(A+B)(X+1)", "(X+Y)(1+B)"}, 2, true},   // 13
    {{"(A+1)(X-Y)", "(1+Y)(A-B)"}, 2, true},   // 14
    {{"(1-B)(X+Y)", "(X-1)(A+B)"}, 3, true},   // 15
    {{"(A-B)(1-Y)", "(X-Y)(A-1)"}, 2, true},   // 16
}};

// One item of a bracket: a letter with its coefficient, or the number item (no letter).
struct Item {
  QString letter;
  int coefficient = 1;
  QString Text() const {
    if (letter.isEmpty()) return platform::Str(coefficient);  // the number 1 is written
    return (coefficient == 1 ? QString() : platform::Str(coefficient)) + letter;
  }
};

// A product of an item of each bracket: its coefficient (1 not written) and its letters, the
// letter of the first pair first, which is their alphabetical order.
QString ProductText(const Item& u, const Item& v) {
  QString letters = u.letter + v.letter;
  std::sort(letters.begin(), letters.end());
  const int coefficient = u.coefficient * v.coefficient;
  return (coefficient == 1 ? QString() : platform::Str(coefficient)) + letters;
}

void GroupingSum(const Template& t) {
  const int n = Module1::N;
  platform::Random random;
  const int k1 = random.InRange(97, 99);
  const int k2 = random.InRange(1, 2) == 1 ? random.InRange(119, 121) : random.InRange(112, 114);
  const QString answer = QString::fromLatin1(t.answer[random.InRange(1, 2) - 1]);
  // Coefficients of U1, U2, V1 and V2; each bracket's two share no factor.
  int m1 = 1, e1 = 1, m2 = 1, e2 = 1;
  if (t.coefficients) {
    e1 = random.InRange(1, 9);
    m1 = L4FindOtherCoefficient(e1);
    e2 = random.InRange(1, 9);
    m2 = L4FindOtherCoefficient(e2);
  }
  const auto item = [&](QChar symbol, int coefficient) {
    const int code = symbol == 'A' ? k1 : symbol == 'B' ? k1 + 1 : symbol == 'X' ? k2 : k2 + 1;
    return Item{symbol == '1' ? QString() : platform::Chr(code), coefficient};
  };
  const Item u1 = item(answer[1], m1), u2 = item(answer[3], e1);
  const Item v1 = item(answer[6], m2), v2 = item(answer[8], e2);
  const QChar s1 = answer[2], s2 = answer[7];
  Module1::Ans1[n] = "(" + u1.Text() + s1 + u2.Text() + ")(" + v1.Text() + s2 + v2.Text() + ")";

  struct Term {
    QString text;
    QChar sign;
  };
  const std::array<Term, 4> products = {
      {{ProductText(u1, v1), '+'},
       {ProductText(u2, v1), s1},
       {ProductText(u1, v2), s2},
       {ProductText(u2, v2), s1 == s2 ? QChar('+') : QChar('-')}}};
  static constexpr std::array<std::array<int, 4>, 3> kOrders = {
      {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 3, 1, 2}}};
  const auto& order = kOrders[random.InRange(1, t.termOrders) - 1];
  QString question = products[order[0]].text;
  for (int i = 1; i < 4; ++i) {
    const Term& term = products[order[i]];
    question += QStringLiteral(" ") + term.sign + QStringLiteral(" ") + term.text;
  }
  Module1::Q[n] = question;
}

}  // namespace

int L4FindOtherCoefficient(int n) {
  // The partners of n: every value from 1 to 9 that shares no factor with n.
  static const std::array<QList<int>, 10> kPartners = {{
      {},
      {1, 2, 3, 4, 5, 6, 7, 8, 9},
      {1, 3, 5, 7, 9},
      {1, 2, 4, 5, 7, 8},
      {1, 3, 5, 7, 9},
      {1, 2, 3, 4, 6, 7, 9},
      {1, 5, 7},
      {1, 2, 3, 4, 5, 6, 9},
      {1, 3, 5, 7, 9},
      {1, 2, 4, 5, 7, 8},
  }};
  // The templates pass only drawn coefficients from 1 to 9.
  Q_ASSERT(n >= 1 && n <= 9);
  if (n < 1 || n > 9) return 0;
  const QList<int>& row = kPartners[n];
  platform::Random random;
  return row[random.InRange(1, int(row.size())) - 1];
}

void L4FactorsByGp01() { GroupingSum(kTemplates[0]); }
void L4FactorsByGp02() { GroupingSum(kTemplates[1]); }
void L4FactorsByGp03() { GroupingSum(kTemplates[2]); }
void L4FactorsByGp04() { GroupingSum(kTemplates[3]); }
void L4FactorsByGp05() { GroupingSum(kTemplates[4]); }
void L4FactorsByGp06() { GroupingSum(kTemplates[5]); }
void L4FactorsByGp07() { GroupingSum(kTemplates[6]); }
void L4FactorsByGp08() { GroupingSum(kTemplates[7]); }
void L4FactorsByGp09() { GroupingSum(kTemplates[8]); }
void L4FactorsByGp10() { GroupingSum(kTemplates[9]); }
void L4FactorsByGp11() { GroupingSum(kTemplates[10]); }
void L4FactorsByGp12() { GroupingSum(kTemplates[11]); }
void L4FactorsByGp13() { GroupingSum(kTemplates[12]); }
void L4FactorsByGp14() { GroupingSum(kTemplates[13]); }
void L4FactorsByGp15() { GroupingSum(kTemplates[14]); }
void L4FactorsByGp16() { GroupingSum(kTemplates[15]); }

void L4GetCase6Sums() {
  static constexpr std::array<void (*)(), 16> kGenerators = {
      L4FactorsByGp01, L4FactorsByGp02, L4FactorsByGp03, L4FactorsByGp04,
      L4FactorsByGp05, L4FactorsByGp06, L4FactorsByGp07, L4FactorsByGp08,
      L4FactorsByGp09, L4FactorsByGp10, L4FactorsByGp11, L4FactorsByGp12,
      L4FactorsByGp13, L4FactorsByGp14, L4FactorsByGp15, L4FactorsByGp16};
  platform::Random random;
  kGenerators[random.InRange(1, 16) - 1]();
}

}  // namespace generators
