#include <initializer_list>

#include "generators/Draws.h"
#include "generators/integers/Integers.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// One row of a member's template table: the row is taken when r is below `below` (the last
// row takes every larger r); `ops` are the operators between the terms, '+' or '-', in order.
struct Template {
  double below;
  const char* ops;
};

// Writes the question a op b [op c] and its value, evaluated left to right. The first term is
// written bare, every later one in brackets when negative.
void WriteSum(std::initializer_list<Template> rows, double r, int a, int b, int c) {
  const Template* row = rows.begin();
  while (row + 1 != rows.end() && !(r < row->below)) ++row;
  const int terms[] = {b, c};
  QString q = platform::CStr(a);
  int value = a;
  for (int i = 0; row->ops[i] != '\0'; ++i) {
    const bool plus = row->ops[i] == '+';
    q += plus ? " + " : " - ";
    q += Bracketed(terms[i]);
    value += plus ? terms[i] : -terms[i];
  }
  Module1::Q[Module1::N] = q;
  Module1::A = value;
}

int Negated(int v, bool negate) { return negate ? -v : v; }

}  // namespace

void L1Case1Sums() {
  int a = RndRound(250, 1);
  int b = RndRound(150, 5);
  a = Negated(a, RndBelow(0.5));
  b = Negated(b, RndBelow(0.5));
  if (a > 0 && b > 0) b = -b;  // the first two terms are never both positive
  int c = RndRound(50, 3);
  c = Negated(c, RndBelow(0.5));
  const double r = platform::Rnd();
  WriteSum({{0.3, "+"}, {0.5, "++"}, {0.6, "+-"}, {0.7, "-+"}, {0.9, "-"}, {1, "--"}}, r, a, b, c);
}

void L1Case1EzSums() {
  int a = RndRound(120, 1);
  int b = RndRound(125, 5);
  a = Negated(a, RndBelow(0.5));
  b = Negated(b, RndBelow(0.5));
  if (a > 0 && b > 0) b = -b;
  const double r = platform::Rnd();
  WriteSum({{0.5, "+"}, {1, "-"}}, r, a, b, 0);
}

void L1Case1EzSums1() {
  int a = RndRound(20, 1);
  const int b = RndRound(25, 3);
  a = Negated(a, RndBelow(0.8));
  const double r = platform::Rnd();
  WriteSum({{0.5, "+"}, {1, "-"}}, r, a, b, 0);
}

void L1Case1EzSums2() {
  int a = RndRound(20, 1);
  const int b = RndRound(25, 3);
  a = Negated(a, RndBelow(0.8));
  const int c = RndRound(20, 3);
  const double r = platform::Rnd();
  WriteSum({{0.3, "++"}, {0.5, "+-"}, {0.7, "-+"}, {1, "--"}}, r, a, b, c);
}

}  // namespace generators
