// The bracket forms with brackets inside brackets.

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

void WriteAnswer(int c1, const QString& letters1, int c2, const QString& letters2) {
  WriteTwoTermAnswer(c1, AnswerTerm(c1, letters1), c2, AnswerTerm(c2, letters2));
}

}  // namespace

// k6[k2 x + k5(k1 x + k4 y)] + k3 y
void BracketForm6(int k1, int k2, int k3) {
  k3 = SignedHalf(RndRound(18, 2));
  int k4 = SignedHalf(RndRound(10, 3));
  AdjustCommonFactor(k1, k4);
  int k5 = RndRound(4, 1);
  // Every one of these tests runs, each on the values the one before left.
  if (k2 % 2 == 0 && k5 % 2 == 0) k2 += 1;
  if (k2 % 3 == 0 && k5 % 3 == 0) k2 += 2;
  if (k2 % 5 == 0 && k5 % 5 == 0) k2 += 2;
  k3 = SignedHalf(k3);
  if (k3 > 0 && k2 > 0) k2 = -k2;
  k5 = SignedHalf(k5);
  int k6 = RndRound(4, 1);
  if (k6 == 1) k6 = -1;  // the square bracket's multiplier is never +1
  WriteQuestion(8, Leading(k6, "") + "[" + Leading(k2, "x") + Signed(k5, "") + "(" +
                       Leading(k1, "x") + Signed(k4, "y") + ")]" + Signed(k3, "y"));
  WriteAnswer(k6 * (k5 * k1 + k2), "x", k6 * k5 * k4 + k3, "y");
}

// k3 pq + k6 q[k2 + k5(k1 p + k4)]
void BracketForm9(int k1, int k2, int k3) {
  k3 = RndRound(18, 2);
  int k4 = SignedHalf(RndRound(10, 3));
  AdjustCommonFactor(k1, k4);
  int k5 = RndRound(3, 1);
  AdjustCommonFactor(k2, k5, {{3, false, 2}});
  k3 = SignedHalf(k3);
  k5 = SignedHalf(k5);
  const int k6 = SignedHalf(RndRound(3, 1));
  WriteQuestion(10, Leading(k3, "pq") + GluedSigned(k6, "q") + "[" + CStr(k2) +
                        GluedSigned(k5, "") + "(" + Leading(k1, "p") + Spaced(k4, "") + ")]");
  WriteAnswer(k3 + k6 * k5 * k1, "pq", k6 * k2 + k4 * k5 * k6, "q");
}

// k7 r{k1 p + k5[k6(k4 p + k3) + k2]}
void BracketForm10(int k1, int k2, int k3) {
  k3 = SignedHalf(RndRound(10, 2));
  int k4 = RndRound(8, 1);
  AdjustCommonFactor(k3, k4, {{3, false, 2}, {5, false, 2}, {7, false, 1}});
  int k5 = RndRound(3, 1);
  AdjustCommonFactor(k1, k5, {{3, true, 2}});
  int k6 = RndRound(3, 1);
  AdjustCommonFactor(k2, k6, {{3, false, 2}});
  if (platform::Rnd() > 0.5) k2 = -k2;
  k3 = SignedHalf(k3);
  k6 = SignedHalf(k6);
  k5 = SignedHalf(k5);
  const int k7 = SignedHalf(RndRound(2, 1));
  if (k6 == 1) k6 = -1;  // the round bracket's multiplier is never +1
  WriteQuestion(11, Leading(k7, "r") + "{" + Leading(k1, "p") + GluedSigned(k5, "") + "[" +
                        Leading(k6, "") + "(" + Leading(k4, "p") + Glued(k3, "") + ")" +
                        Glued(k2, "") + "]}");
  WriteAnswer((k5 * k6 * k4 + k1) * k7, "pr", (k6 * k3 + k2) * k5 * k7, "r");
}

}  // namespace generators::expressions
