// Like terms to be added and subtracted: two to four terms in x, y, x^2 or a^2b.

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

int Signed(int v) { return RndBelow(0.5) ? -v : v; }

// A term after the first stands in brackets when negative: "(-5x)".
QString LaterTerm(int c, const QString& letters) {
  const QString text = CStr(c) + letters;
  return c < 0 ? "(" + text + ")" : text;
}

// The answer of one collected coefficient: "0", the letters alone for 1, "-" and the letters
// for -1, else the coefficient and the letters.
QString SingleTerm(int c, const QString& letters) {
  if (c == 0) return "0";
  if (c == 1) return letters;
  if (c == -1) return "-" + letters;
  return CStr(c) + letters;
}

// The answer's first part when a second part follows: empty for 0, signed otherwise ("+x",
// "-x", "+7x", "-7x"); the driver removes a "+" left at the start.
QString FirstPart(int c, const QString& letters) {
  if (c == 0) return "";
  if (c == 1) return "+" + letters;
  if (c == -1) return "-" + letters;
  return (c > 0 ? "+" : "") + CStr(c) + letters;
}

// The first part followed by a subtracted term whose number is never 0 or 1 in size.
QString WithSubtracted(const QString& first, int num3, const QString& letters) {
  return num3 < 0 ? first + "+" + CStr(-num3) + letters : first + "-" + CStr(num3) + letters;
}

void Write(const QString& question, const QString& answer) {
  Module1::Q[Module1::N] = question;
  Module1::Ans1[Module1::N] = answer;
}

// Forms 2, 3 and 6: two groups, the second collected from two y terms.
void WriteCollected(const QString& question, int c, const QString& letters, int d) {
  Module1::A = c;
  Module1::A1 = d;
  Module1::A2 = FirstPart(c, letters);
  const QString first = Module1::A2;
  QString answer;
  if (d == -1)
    answer = first + "-y";
  else if (d <= -2)
    answer = first + CStr(d) + "y";
  else if (d == 1)
    answer = first + "+y";
  else if (d == 0)
    answer = c == 0 ? "0" : first;
  else if (c == 0)
    answer = CStr(d) + "y";
  else
    answer = first + "+" + CStr(d) + "y";
  Write(question, answer);
}

// Forms 5 and 7: the first group collected, the second a single subtracted term.
void WriteSubtracted(const QString& question, int c, const QString& letters, int num3,
                     const QString& letters3) {
  Module1::A = c;
  Module1::A2 = FirstPart(c, letters);
  Write(question, WithSubtracted(Module1::A2, num3, letters3));
}

// Form 9: three x terms without brackets, the later ones signed by a blank and their own sign.
void WriteThreeTerms(int num1, int num2, platform::Random& random) {
  int num5 = random.InRange(1, 20);
  if (random.InRange(1, 2) == 1) num5 = -num5;
  const QString second =
      num2 < 0 ? platform::ReplaceAll(CStr(num2) + "x", "-", " -") : " + " + CStr(num2) + "x";
  const QString third = num5 == 1 ? "x" : num5 == -1 ? "-x" : CStr(num5) + "x";
  const QString question = CStr(num1) + "x" + second +
                           (num5 > 0 ? " + " + third : platform::ReplaceAll(third, "-", " -"));
  Module1::A = num1 + num2 + num5;
  const QString answer = SingleTerm(Module1::A, "x");
  Write(question, answer);
  Module1::Ans2[Module1::N] = answer;
}

}  // namespace

void L2CASE1Sums() {
  platform::Random random;
  const bool easy = Options().PopupMenu5 == 1;
  const int m1 = easy ? RndRound(10, 2) : RndRound(250, 2);
  const int m2 = easy ? RndRound(12, 3) : RndRound(150, 5);
  const int num1 = Signed(m1);
  const int num2 = Signed(m2);
  const int num3 = Signed(RndRound(50, 3));
  const int num4 = Signed(RndRound(50, 3));
  int form = 0;
  if (easy) {
    constexpr int kEasyForms[] = {1, 4, 9};
    form = kEasyForms[random.InRange(1, 3) - 1];
  } else {
    form = random.InRange(1, 9);
  }

  // The first term is never bracketed, even when negative.
  const QString x1 = CStr(num1) + "x";
  const QString x2 = LaterTerm(num2, "x");
  const QString y3 = LaterTerm(num3, "y");
  const QString y4 = LaterTerm(num4, "y");
  const QString sq1 = CStr(num1) + "x^2";
  const QString sq2 = LaterTerm(num2, "x^2");
  switch (form) {
    case 1:
      Module1::w = 1;
      Module1::A = num1 + num2;
      return Write(x1 + " + " + x2, SingleTerm(Module1::A, "x"));
    case 2:
      Module1::w = 2;
      return WriteCollected(x1 + " - " + y3 + " + " + x2 + " + " + y4, num1 + num2, "x",
                            num4 - num3);
    case 3:
      Module1::w = 2;
      return WriteCollected(x1 + " + " + y3 + " - " + x2 + " - " + y4, num1 - num2, "x",
                            num3 - num4);
    case 4:
      Module1::w = 1;
      Module1::A = num1 - num2;
      Module1::A2 = SingleTerm(Module1::A, "x");
      return Write(x1 + " - " + x2, Module1::A2);
    case 5:
      Module1::w = 2;
      return WriteSubtracted(x1 + " - " + y3 + " - " + x2, num1 - num2, "x", num3, "y");
    case 6:
      Module1::w = 25;
      return WriteCollected(sq1 + " + " + y3 + " - " + sq2 + " - " + y4, num1 - num2, "x^2",
                            num3 - num4);
    case 7:
      Module1::w = 25;
      return WriteSubtracted(sq1 + " - " + LaterTerm(num3, "x") + " - " + sq2, num1 - num2, "x^2",
                             num3, "x");
    case 8:
      // The reversed "ba^2" of the second term is collected as "a^2b".
      Module1::w = 25;
      Module1::A = num1 + num2;
      return Write(CStr(num1) + "a^2b + " + LaterTerm(num2, "ba^2"),
                   SingleTerm(Module1::A, "a^2b"));
    default:
      return WriteThreeTerms(num1, num2, random);
  }
}

}  // namespace generators
