// The whole-number equations of the Easy and Average types, written as raw one-line questions
// for the drivers to tidy. Both are built backwards from a whole solution.

#include "generators/Draws.h"
#include "generators/equations/EquationParts.h"
#include "generators/equations/Equations.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using equations::SetAnswerSign;
using equations::WritesInequality;
using platform::CStr;

namespace {

// Raises b until no k from 2 to 12 divides both; with |a| at most 12 they are then coprime.
int CoprimeTo(int a, int b) {
  for (int k = 2; k <= 12; ++k) {
    if (a % k == 0 && b % k == 0) {
      ++b;
      k = 1;  // start again at 2
    }
  }
  return b;
}

// A whole part of Rnd*k + l, every value equally likely.
int RndWhole(double k, double l) { return platform::ToInt(platform::Rnd() * k + l); }

QString Plus(int v) { return "+" + CStr(v); }

// The relation written in front of a number that follows it without a blank.
QString RelationBefore(const QString& number) {
  return (WritesInequality() ? " " + Module1::sd1[Module1::N] : QString(" =")) + number;
}

}  // namespace

void L5Level1Sums() {
  const int n = Module1::N;
  const int x0 = RndWhole(19, 1);
  Module1::A = x0;
  const int x = RndBelow(0.5) ? -x0 : x0;
  Module1::Ans1d[n] = x;
  int a = RndWhole(11, 1);
  Module1::A = a;
  int b = CoprimeTo(a, RndRound(11, 1));
  if (RndBelow(0.5)) a = -a;
  if (RndBelow(0.5)) b = -b;
  // Never all three negative: a is made positive and c follows from it.
  if (a < 0 && b < 0 && a * x + b < 0) a = -a;
  Module1::A1d[n] = a;
  Module1::B1[n] = b;
  Module1::As1[n] = CStr(a);
  Module1::Bs1[n] = CStr(b);
  const bool constantFirst = b > 0 && a < 0;
  if (!constantFirst && b > 0) Module1::Bs1[n] = Plus(b);
  const QString rhs = RelationBefore(CStr(a * x + b));
  Module1::Q1[n] = constantFirst ? Module1::Bs1[n] + " " + Module1::As1[n] + "x" + rhs
                                 : Module1::As1[n] + "x " + Module1::Bs1[n] + rhs;
  if (WritesInequality()) SetAnswerSign(!(0 < a));
}

void L5Level2Sums() {
  const int n = Module1::N;
  int x = RndRound(19, 1);
  if (RndBelow(0.5)) x = -x;
  Module1::Ans1d[n] = x;
  int a = RndRound(11, 1);
  const int drawnB = RndRound(11, 1);
  int c = RndRound(19, 1);
  if (RndBelow(0.5)) c = -c;
  int b = CoprimeTo(a, drawnB);
  if (RndBelow(0.5)) a = -a;
  if (RndBelow(0.5)) b = -b;
  Module1::A1d[n] = a;
  Module1::B1[n] = b;
  Module1::C1[n] = c;
  QString& as1 = Module1::As1[n];
  QString& bs1 = Module1::Bs1[n];
  QString& cs1 = Module1::Cs1[n];
  QString& bs2 = Module1::Bs2[n];
  as1 = CStr(a);
  bs1 = CStr(b);
  cs1 = CStr(c);
  const bool inequality = WritesInequality();
  const double form = platform::Rnd();

  int d = a;  // the coefficient of x gathered on the left
  if (form < 0.2) {
    const QString rhs = RelationBefore(CStr(a * x + b));
    if (b > 0 && a < 0) {
      Module1::Q1[n] = bs1 + " " + as1 + "x" + rhs;
    } else {
      if (b > 0) bs1 = Plus(b);
      Module1::Q1[n] = as1 + "x " + bs1 + rhs;
    }
  } else {
    const bool xFirst = form < 0.6;
    if (xFirst && c > 0) cs1 = Plus(c);
    if (!xFirst && a > 0) as1 = Plus(a);
    const QString left = xFirst ? as1 + "x " + cs1 : cs1 + " " + as1 + "x";
    int b2 = -b;
    if (a == b2) {  // the x terms would cancel
      b = -b;
      Module1::B1[n] = b;
      b2 = -b;
    }
    Module1::B2[n] = b2;
    bs2 = CStr(b2) + "x";
    d = a - b2;
    const int v = d * x + c;
    if (v == 0) {
      Module1::Q1[n] = left + (inequality ? " " + Module1::sd1[n] + " " : QString(" = ")) + bs2;
    } else {
      if (b2 > 0) bs2 = "+" + bs2;
      int k = 12;
      while (k >= 2 && !(v % k == 0 && b2 % k == 0)) --k;
      if (k < 2) {
        Module1::Q1[n] = left + RelationBefore(CStr(v)) + " " + bs2;
      } else {
        int vk = v / k, bk = b2 / k;
        Module1::B2[n] = bk;
        if (vk < 0 && bk < 0) {  // the minus goes in front of the bracket
          k = -k;
          vk = -vk;
          bk = -bk;
          Module1::B2[n] = bk;
        }
        if (vk < 0 && bk > 0) {
          bs2 = CStr(bk) + "x";
          Module1::Q1[n] = left + RelationBefore(CStr(k)) + "(" + bs2 + " " + CStr(vk) + ")";
        } else {
          bs2 = (bk > 0 ? "+" : "") + CStr(bk) + "x";
          Module1::Q1[n] = left + RelationBefore(CStr(k)) + "(" + CStr(vk) + " " + bs2 + ")";
        }
      }
    }
  }
  if (inequality) SetAnswerSign(d < 0);
}

}  // namespace generators
