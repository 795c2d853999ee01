// Topic 5, "Simple Equations": the driver and its Challenging branch, which writes equations with
// whole or one-decimal coefficients itself or seeds a fraction generator, as the coefficient-type
// check boxes allow.

#include "generators/Draws.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "generators/equations/EquationParts.h"
#include "generators/equations/Equations.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

using equations::Hundredths;
using platform::CStr;

namespace {

QString Plus(const QString& text) { return "+" + text; }

// The first bracket, As1(Bs1 x Bs2), as every whole form writes it.
QString FirstBracket(int n) {
  return Module1::As1[n] + "(" + Module1::Bs1[n] + "x " + Module1::Bs2[n] + ")";
}

// The value of A1d(B1 x + B2) + C1 x + C2 at the solution.
double BracketAndTermsValue(int n) {
  const double x = Module1::Ans1d[n];
  return Hundredths(Module1::A1d[n] * Module1::B1[n] * x + Module1::A1d[n] * Module1::B2[n] +
                    Module1::C1[n] * x + Module1::C2[n]);
}

// A1d(B1 x + B2) + C1 x + C2 = Ans2d.
void BracketWithTerms(int n) {
  Module1::Ans2d[n] = BracketAndTermsValue(n);
  // A positive C1 has no sign of its own, so the "+" goes after the bracket.
  Module1::Q1[n] = FirstBracket(n) +
                   (Module1::C1[n] > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) +
                   Module1::Cs1[n] + "x " + Module1::Cs2[n] + " =" + CStr(Module1::Ans2d[n]);
}

// A1d(B1 x + B2) = (Ans2d - C2) - C1 x: the loose terms moved to the right.
void BracketEqualsTerms(int n) {
  Module1::Ans2d[n] = BracketAndTermsValue(n);
  const double k = Hundredths(Module1::Ans2d[n] - Module1::C2[n]);
  const QString xTerm = CStr(-Module1::C1[n]) + "x";
  QString right;
  if (k < 0) {
    right = xTerm + " " + CStr(k);
  } else if (k > 0 && Module1::C1[n] > 0) {
    right = CStr(k) + " " + xTerm;
  } else if (k > 0) {
    right = xTerm + " +" + CStr(k);
  } else {
    right = xTerm;
  }
  Module1::Q1[n] = FirstBracket(n) + " = " + right;
}

// A1d(B1 x + B2) + A2d(C1 x + C2) = Ans2d, or with the second bracket moved across.
void TwoBrackets(int n) {
  if (Module1::C1[n] < 0 && Module1::C2[n] < 0) {  // never two negative terms in a bracket
    Module1::C2[n] = -Module1::C2[n];
    Module1::Cs2[n] = Plus(CStr(Module1::C2[n]));
  }
  const double x = Module1::Ans1d[n];
  Module1::Ans2d[n] =
      Hundredths(Module1::A1d[n] * Module1::B1[n] * x + Module1::A1d[n] * Module1::B2[n] +
                 Module1::A2d[n] * Module1::C1[n] * x + Module1::A2d[n] * Module1::C2[n]);
  const QString t = CStr(Module1::Ans2d[n]);
  // A second bracket never begins with a minus sign: (5 -4x).
  QString inside;
  if (Module1::C1[n] < 0 && Module1::C2[n] > 0) {
    Module1::Cs2[n] = platform::Mid(Module1::Cs2[n], 2);
    inside = Module1::Cs2[n] + " " + Module1::Cs1[n] + "x";
  } else {
    inside = Module1::Cs1[n] + "x " + Module1::Cs2[n];
  }
  QString& as2 = Module1::As2[n];
  const double u = platform::Rnd();
  if (u > 0.7 || (Module1::A2d[n] > 0 && Module1::Ans2d[n] < 0)) {
    if (Module1::A2d[n] > 0) as2 = Plus(as2);
    Module1::Q1[n] = FirstBracket(n) + " " + as2 + "(" + inside + ") =" + t;
    return;
  }
  Module1::A2d[n] = -Module1::A2d[n];
  as2 = CStr(Module1::A2d[n]);
  if (Module1::Ans2d[n] < 0 && Module1::A2d[n] > 0) {
    Module1::Q1[n] = FirstBracket(n) + " = " + as2 + "(" + inside + ") " + t;
  } else {
    if (Module1::A2d[n] > 0) as2 = Plus(as2);
    Module1::Q1[n] = FirstBracket(n) + " =" + t + " " + as2 + "(" + inside + ")";
  }
}

// A1d x + B1 = its value, or = Ans2d + C1 x, with one-decimal coefficients.
void DecimalForm(int n) {
  const double x = Module1::Ans1d[n];
  double& a = Module1::A1d[n];
  double& b = Module1::B1[n];
  double& c = Module1::C1[n];
  a = platform::Round(platform::Rnd() * 60 + 10) / 10;
  if (RndBelow(0.2)) a = -a;
  b = platform::Round(platform::Rnd() * 60 + 10) / 10;
  if (RndBelow(0.5)) b = -b;
  if (RndBelow(0.5)) c = -c;
  if (a == c) c = -c;  // the coefficient of x, a - c, is never 0
  Module1::As1[n] = CStr(a);
  Module1::Bs1[n] = b > 0 ? Plus(CStr(b)) : CStr(b);
  Module1::Cs1[n] = CStr(c);
  Module1::Ans2d[n] = Hundredths((a * x + b) - x * c);
  const double v = Module1::Ans2d[n];
  const QString left = Module1::As1[n] + "x " + Module1::Bs1[n] + " = ";
  const QString& cs1 = Module1::Cs1[n];
  if (platform::Rnd() >= 0.5) {
    Module1::Q1[n] = left + CStr(Hundredths(a * x + b));
  } else if (c > 0 && v > 0) {
    Module1::Q1[n] = left + CStr(v) + " +" + cs1 + "x";
  } else if (c > 0 && v < 0) {
    Module1::Q1[n] = left + cs1 + "x " + CStr(v);
  } else if (c > 0) {
    Module1::Q1[n] = left + cs1 + "x";
  } else {
    Module1::Q1[n] = left + CStr(v) + " " + cs1 + "x";
  }
}

// Hands the sum to a fraction generator with the seeded solution and fraction.
void FractionRoute() {
  equations::SeedFraction();
  const double u = platform::Rnd();
  if (u < 0.2) return L5Fraction1Sums();
  if (u < 0.4) return L5Fraction2Sums();
  if (u < 0.6) return L5Fraction3Sums();
  if (u < 0.8) return L5Fraction4Sums();
  if (u < 0.9) return L5Fraction5Sums();
  L5Fraction6Sums();
}

// One Challenging attempt; returns the choice number: below 70 a plain-text form.
double ChallengingEquation() {
  const int n = Module1::N;
  equations::DrawLevelThreeValues();
  const SumOptions& o = Options();
  double r = 0;
  if (o.CheckBox2 && o.CheckBox3) {  // "Integer Coefficients Only"
    r = platform::Rnd() * 49;
  } else if (o.CheckBox2) {  // "No Decimal Coefficients": the decimal band goes to two brackets
    r = platform::Rnd() * 99;
    if (r >= 50 && r < 70) r -= 20;
  } else if (o.CheckBox3) {  // "No Fractions"
    r = platform::Rnd() * 69;
  } else if (o.CheckBox4) {  // "All With Fractions"
    r = 70;
  } else if (o.CheckBox5) {  // "All Decimals Or Fractions"
    r = platform::Rnd() * 49 + 50;
  } else {  // "All Available Types"
    r = platform::Rnd() * 99;
  }
  if (r < 15) {
    BracketWithTerms(n);
  } else if (r < 30) {
    BracketEqualsTerms(n);
  } else if (r < 50) {
    TwoBrackets(n);
  } else if (r < 70) {
    DecimalForm(n);
  } else {
    FractionRoute();
  }
  return r;
}

// One attempt of any type; returns true for a fraction form.
bool SimpleEquationAttempt() {
  const int level = Module1::Level;
  if (level == 3) return ChallengingEquation() >= 70;
  const double choice = Options().PopupMenu2 == 0 ? platform::Rnd() : 0;
  if (level == 1) {
    if (choice < 0.6) {
      L5Level1Sums();
      return false;
    }
    L5Fraction5Sums();
    return true;
  }
  if (choice < 0.6) {
    L5Level2Sums();
    return false;
  }
  if (choice < 0.8) {
    L5Fraction5Sums();
  } else {
    L5Fraction6Sums();
  }
  return true;
}

}  // namespace

void GetSums5() {
  const int level = Module1::Level;
  const int menu = Options().PopupMenu2;
  // The fractions menu shows two rows at Easy and Average and is hidden at Challenging.
  const bool menuOffered = level == 3 || menu == 0 || menu == 1;
  if (MakesNoSum(level < 1 || level > 3 || !menuOffered)) return;
  equations::MakeEquationSum(SimpleEquationAttempt, [] { return QStringLiteral("="); });
}

}  // namespace generators
