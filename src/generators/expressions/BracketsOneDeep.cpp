// The bracket forms with one level of brackets: a number or a term multiplies each bracket.

#include "generators/Draws.h"
#include "generators/expressions/BracketForms.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators::expressions {

namespace {

using platform::CStr;

void WriteQuestion(int code, const QString& question) {
  Module1::w = code;
  Module1::Q[Module1::N] = question;
}

// Forms 3 and 4: K2 and K3 never end both positive.
void SignsOfTheFirstForms(int& k1, int& k2, int& k3) {
  if (RndBelow(0.5)) k1 = -k1;
  if (platform::Rnd() > 0.5) k2 = -k2;
  if (RndBelow(0.5)) k3 = -k3;
  if (k3 > 0 && k2 > 0) k2 = -k2;
}

// The answer's constant: left out when 0, and a 1 keeps its digit.
QString ConstantTerm(int c) {
  if (c == 0) return "";
  return (c > 0 ? "+" : "") + CStr(c);
}

void WriteAnswer(int c1, const QString& letters1, int c2, const QString& letters2) {
  WriteTwoTermAnswer(c1, AnswerTerm(c1, letters1), c2, AnswerTerm(c2, letters2));
}

}  // namespace

// k4 + k1(k2 c + k3) + k5 c
void BracketForm3(int k1, int k2, int k3) {
  const int k4 = SignedHalf(RndRound(17, 3));
  AdjustCommonFactor(k2, k3);
  SignsOfTheFirstForms(k1, k2, k3);
  const int k5 = SignedHalf(RndRound(15, 2));
  WriteQuestion(
      6, CStr(k4) + Signed(k1, "") + "(" + CStr(k2) + "c" + Glued(k3, "") + ")" + Glued(k5, "c"));
  const int c = k1 * k2 + k5;
  const int constant = k1 * k3 + k4;
  WriteTwoTermAnswer(c, AnswerTerm(c, "c"), constant, ConstantTerm(constant));
}

// k4(k1 d + k2 e) + k3 d + k5 e
void BracketForm4(int k1, int k2, int k3) {
  k3 = RndRound(18, 2);  // the shared K3 is drawn afresh
  const int k4 = RndRound(4, 2);
  AdjustCommonFactor(k1, k2);
  SignsOfTheFirstForms(k1, k2, k3);
  const int k5 = SignedHalf(RndRound(15, 2));
  WriteQuestion(6, CStr(k4) + "(" + Leading(k1, "d") + Spaced(k2, "e") + ")" + Spaced(k3, "d") +
                       Glued(k5, "e"));
  WriteAnswer(k4 * k1 + k3, "d", k4 * k2 + k5, "e");
}

// k6(k1 x + k2 y) + k5(k3 x + k4 y), k2 always negative
void BracketForm5(int k1, int k2, int k3) {
  int k4 = SignedHalf(RndRound(10, 3));
  k2 = SignedHalf(k2);
  AdjustCommonFactor(k1, k2);
  AdjustCommonFactor(k3, k4);
  if (platform::Rnd() > 0.5) k2 = -k2;
  if (k3 > 0 && k2 > 0) k2 = -k2;
  const int k5 = SignedHalf(RndRound(4, 1));
  const int k6 = RndRound(3, 2);
  WriteQuestion(7, CStr(k6) + "(" + Leading(k1, "x") + Signed(k2, "y") + ")" + Signed(k5, "") +
                       "(" + CStr(k3) + "x" + Signed(k4, "y") + ")");
  WriteAnswer(k6 * k1 + k5 * k3, "x", k6 * k2 + k5 * k4, "y");
}

// k2 x + k5 x(k1 y + k4) + k3 xy
void BracketForm7(int k1, int k2, int k3) {
  k3 = SignedHalf(RndRound(18, 2));
  int k4 = SignedHalf(RndRound(10, 3));
  AdjustCommonFactor(k1, k4);
  k3 = SignedHalf(k3);
  if (k3 > 0 && k2 > 0) k2 = -k2;
  const int k5 = SignedHalf(RndRound(4, 1));
  WriteQuestion(9, Leading(k2, "x") + Signed(k5, "x") + "(" + Leading(k1, "y") + Spaced(k4, "") +
                       ")" + Signed(k3, "xy"));
  WriteAnswer(k2 + k5 * k4, "x", k5 * k1 + k3, "xy");
}

// k6 z(k1 x + k2 y) + k5 z(k3 x + k4 y)
void BracketForm8(int k1, int k2, int k3) {
  int k4 = SignedHalf(RndRound(10, 3));
  k2 = SignedHalf(k2);
  AdjustCommonFactor(k1, k2);
  AdjustCommonFactor(k3, k4);
  if (platform::Rnd() > 0.5) k2 = -k2;
  const int k5 = SignedHalf(RndRound(4, 1));
  const int k6 = RndRound(3, 1);
  WriteQuestion(9, Leading(k6, "z") + "(" + Leading(k1, "x") + Signed(k2, "y") + ")" +
                       Signed(k5, "z") + "(" + Leading(k3, "x") + Signed(k4, "y") + ")");
  WriteAnswer(k6 * k1 + k5 * k3, "xz", k6 * k2 + k5 * k4, "yz");
}

// k2 x + k5 x(k1 x + k4) + k3 x^2, k2 and k3 of opposite signs
void BracketForm11(int k1, int k2, int k3) {
  k3 = SignedHalf(RndRound(18, 2));
  int k4 = SignedHalf(RndRound(10, 3));
  AdjustCommonFactor(k1, k4);
  if (k3 > 0 && k2 > 0) k2 = -k2;
  const int k5 = SignedHalf(RndRound(4, 1));
  WriteQuestion(12, CStr(k2) + "x" + Signed(k5, "x") + "(" + Leading(k1, "x") + Spaced(k4, "") +
                        ")" + Spaced(k3, "x^2"));
  WriteAnswer(k2 + k5 * k4, "x", k5 * k1 + k3, "x^2");
}

// k6 x(k1 x + k2 y) + k5 x(k3 x + k4 y)
void BracketForm12(int k1, int k2, int k3) {
  int k4 = SignedHalf(RndRound(10, 3));
  k2 = SignedHalf(k2);
  AdjustCommonFactor(k1, k2);
  AdjustCommonFactor(k3, k4);
  if (platform::Rnd() > 0.5) k2 = -k2;
  const int k5 = SignedHalf(RndRound(4, 1));
  const int k6 = RndRound(3, 1);
  WriteQuestion(12, Leading(k6, "x") + "(" + Leading(k1, "x") + Signed(k2, "y") + ")" +
                        Signed(k5, "x") + "(" + CStr(k3) + "x" + Signed(k4, "y") + ")");
  WriteAnswer(k6 * k1 + k5 * k3, "x^2", k6 * k2 + k5 * k4, "xy");
}

}  // namespace generators::expressions
