// Products and quotients of terms: a single term results, and a quotient is built backwards from
// its answer so that it always divides exactly.

#include <cstdlib>

#include "generators/Draws.h"
#include "generators/SumOptions.h"
#include "generators/expressions/Expressions.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

namespace {

using platform::CStr;

// One letter with its power: nothing for 0, the letter alone for 1, else "^" and the digits.
QString Power(const QString& letter, int exponent) {
  if (exponent == 0) return "";
  if (exponent == 1) return letter;
  return letter + "^" + CStr(exponent);
}

// A factor after the first: in brackets when its coefficient is negative.
QString Factor(int c, const QString& letters) {
  const QString text = CStr(c) + letters;
  return c < 0 ? "(" + text + ")" : text;
}

// The two letters of a sum and the powers its answer gives them.
struct Letters {
  QString l1, l2;
  int e1 = 0, e2 = 0;
  void Add(const QString& letter, int by) { (letter == l1 ? e1 : e2) += by; }
  QString Written() const { return Power(l1, e1) + Power(l2, e2); }
};

void Write(const QString& question, int a, const Letters& letters, int code) {
  Module1::Q[Module1::N] = question;
  Module1::A = a;
  Module1::Ans1[Module1::N] = CStr(a) + letters.Written();
  Module1::w = code;
}

// The draws every form shares.
struct Drawn {
  int f1, f2, f3;
  double signOfF3;  // the Rnd that signed F3; the quotients use it again for the divisor's letter
  Letters letters;
};

void Products(const Drawn& d, bool three) {
  Letters letters = d.letters;
  letters.e1 = letters.e2 = 1;
  QString question = CStr(d.f1) + d.letters.l1 + " * " + Factor(d.f2, d.letters.l2);
  int a = d.f1 * d.f2;
  if (three) {
    question += " * " + Factor(d.f3, "");
    a *= d.f3;
  }
  Write(question, a, letters, 3);
}

void PowerProduct(const Drawn& d) {
  const int e = RndRound(1, 2);
  const QString lx = RndBelow(0.5) ? d.letters.l1 : d.letters.l2;
  Letters letters = d.letters;
  letters.e1 = e;
  letters.e2 = 1;
  letters.Add(lx, 1);
  Write(CStr(d.f1) + Power(d.letters.l1, e) + " * " + Factor(d.f2, d.letters.l2) + " * " +
            Factor(d.f3, lx),
        d.f1 * d.f2 * d.f3, letters, 45);
}

// The term quotient (E = 1) and the power quotient (E = 2 or 3 on the second letter).
void Quotient(Drawn d, bool powers) {
  const int e = powers ? RndRound(1, 2) : 1;
  const int p = d.f1 * d.f2;
  if (d.f2 > 0 && p > 0) d.f2 = -d.f2;  // dividend and divisor are never both positive
  const QString ld = d.signOfF3 < 0.6 ? d.letters.l1 : d.letters.l2;
  Letters letters = d.letters;
  letters.e1 = 1;
  letters.e2 = e;
  letters.Add(ld, -1);
  QString question =
      CStr(p) + d.letters.l1 + Power(d.letters.l2, e) + " \u00F7 " + Factor(d.f2, ld);
  int a = p / d.f2;
  if (std::abs(a) < 10) {
    // A small quotient gets a factor multiplied on.
    int f4 = RndRound(5, 2);
    if (platform::Rnd() > 0.5) f4 = -f4;
    const QString lx = powers || RndBelow(0.5) ? d.letters.l1 : d.letters.l2;
    question += " * " + Factor(f4, lx);
    letters.Add(lx, 1);
    a *= f4;
  } else if (!powers && a % 2 == 0) {
    question += " \u00F7 2";
    a /= 2;
  } else if (!powers && a % 3 == 0) {
    question += " \u00F7 3";
    a /= 3;
  }
  Write(question, a, letters, powers ? 45 : 4);
}

}  // namespace

void L2CASE2Sums() {
  const bool easy = Options().PopupMenu5 == 1;
  Drawn d;
  d.f1 = easy ? RndRound(7, 2) : RndRound(70, 3);
  d.f2 = easy ? RndRound(5, 2) : RndRound(8, 5);
  if (RndBelow(0.5)) d.f1 = -d.f1;
  if (RndBelow(0.5)) d.f2 = -d.f2;
  d.f3 = RndRound(11, 2);
  d.signOfF3 = platform::Rnd();
  if (d.signOfF3 < 0.5) d.f3 = -d.f3;
  // a, b, c or d, and the letter after it; "e" is never used, so d pairs with g.
  const int code = RndRound(3, 97);
  d.letters.l1 = platform::Chr(code);
  d.letters.l2 = platform::Chr(code == 'd' ? 'g' : code + 1);
  const bool easyNow = Options().PopupMenu5 == 1;
  const int form = easyNow ? RndRound(63, 1) : RndRound(99, 1);
  if (form <= 14) return Products(d, false);
  if (form <= 29) return Products(d, true);
  if (form <= 64) return Quotient(d, false);
  if (form <= 79) return PowerProduct(d);
  Quotient(d, true);
}

}  // namespace generators
