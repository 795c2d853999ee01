// Topic 16's proportions: x : c = a : b in one of four arrangements, x with at most two decimals.

#include <array>

#include "generators/numbers/Draw.h"
#include "generators/numbers/Numbers.h"
#include "generators/numbers/RatioTerms.h"

namespace generators {

namespace {

using numbers::Change;
using numbers::Num;
using numbers::TermRow;

constexpr std::array<TermRow, 7> kCases = {{
    {2, {3, 12}, Change::EvenUp},
    {3, {4, 12}, Change::ThreeUp},
    {4, {5, 12}, Change::None},
    {5, {6, 12}, Change::None},
    {6, {7, 12}, Change::EightTwelve},
    {7, {8, 12}, Change::None},
    {8, {9, 12}, Change::None},
}};

}  // namespace

void L916Proportion() {
  platform::Random random;
  const TermRow& row = kCases[random.InRange(1, 7) - 1];
  const int a = row.a;
  int b = 0, c = 0;
  double x = 0;
  // b and c are drawn again together (the case stays) until x has at most two decimals.
  do {
    b = row.DrawB(random);
    c = random.InRange(b + 1, 15);
    x = double(c * a) / b;
  } while (!numbers::AtMostDecimals(x, 2));
  const QString A = Num(a), B = Num(b), C = Num(c);
  QString question;
  switch (random.InRange(1, 4)) {
    case 1:
      question = "x : " + C + " = " + A + " : " + B;
      break;
    case 2:
      question = C + " : x = " + B + " : " + A;
      break;
    case 3:
      question = A + " : " + B + " = x : " + C;
      break;
    default:
      question = B + " : " + A + " = " + C + " : x";
      break;
  }
  numbers::WriteSum(QStringLiteral("Find x."), question, Num(x));
}

}  // namespace generators
