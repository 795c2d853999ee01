// Brackets to be removed before the like terms are collected: the generator's frame, the pieces
// every form shares, and the two forms the Easy level uses.

#include "generators/Draws.h"
#include "generators/SumOptions.h"
#include "generators/expressions/BracketForms.h"
#include "generators/expressions/Expressions.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace expressions {

using platform::CStr;

QString AnswerTerm(int c, const QString& letters) {
  if (c == 0) return "";
  if (c == 1) return "+" + letters;
  if (c == -1) return "-" + letters;
  return (c > 0 ? "+" : "") + CStr(c) + letters;
}

void WriteTwoTermAnswer(int c1, const QString& first, int c2, const QString& second) {
  Module1::A = c1;
  Module1::A1 = c2;
  Module1::A2 = first;
  // A vanished term contributes an empty text, so 0 and -3 give "-3y" alone; "0" stands in when
  // both vanish.
  Module1::Ans1[Module1::N] = first.isEmpty() && second.isEmpty() ? "0" : first + second;
}

void AdjustCommonFactor(int& u, int& v, std::initializer_list<FactorTest> tests) {
  // Raising U makes it odd, which may create a new common factor for the tests below: (8, 6)
  // becomes (9, 6), then the 3 test makes it (9, 8).
  if (u % 2 == 0 && v % 2 == 0) u += 1;
  for (const FactorTest& t : tests) {
    if (u % t.divisor == 0 && v % t.divisor == 0) {
      (t.raisesU ? u : v) += t.by;
      return;
    }
  }
}

void AdjustCommonFactor(int& u, int& v) {
  AdjustCommonFactor(
      u, v,
      {kUsualFactorTests[0], kUsualFactorTests[1], kUsualFactorTests[2], kUsualFactorTests[3]});
}

int SignedHalf(int v) { return RndBelow(0.5) ? -v : v; }

QString Leading(int k, const QString& letters) {
  if (k == 1) return letters;
  if (k == -1) return "-" + letters;
  return CStr(k) + letters;
}

// Zero is not dropped here or in the other term texts: it would print as " 0x".
QString Signed(int k, const QString& letters) {
  if (k == 1) return " +" + letters;
  if (k == -1) return " -" + letters;
  return Spaced(k, letters);
}

// CStr brings the minus of a negative number itself, so only a positive one needs its sign added.
QString Spaced(int k, const QString& letters) { return (k > 0 ? " + " : " ") + CStr(k) + letters; }

QString Glued(int k, const QString& letters) { return (k > 0 ? " +" : " ") + CStr(k) + letters; }

QString GluedSigned(int k, const QString& letters) {
  if (k == 1) return " +" + letters;
  if (k == -1) return " -" + letters;
  return Glued(k, letters);
}

namespace {

// A factor of forms 1 and 2: in brackets when negative, "(-4a)".
QString BracketedTerm(int c, const QString& letter) {
  // The factor follows " * " or " -", so the brackets keep two operators from meeting, as in "3 *
  // (-4b)".
  const QString text = CStr(c) + letter;
  return c < 0 ? "(" + text + ")" : text;
}
// Unlike AnswerTerm, this writes no leading plus and turns 0 into "0", since the term is the whole
// answer.
QString OneTermAnswer(int a, const QString& letter) {
  if (a == -1) return "-" + letter;
  if (a == 1) return letter;
  if (a == 0) return "0";
  return CStr(a) + letter;
}

// What forms 1 and 2 share: the signs of the shared numbers, the tail term, the variant.
struct Shared {
  int k1, k2, k3, k4, variant;
};

Shared SignsTailAndVariant(int k1, int k2, int k3) {
  if (RndBelow(0.5)) k1 = -k1;
  if (platform::Rnd() > 0.5) k2 = -k2;
  if (RndBelow(0.5)) k3 = -k3;
  // Runs after the sign draws: 4 and 6 become -4 and 6, while two negatives stay as they are.
  if (k3 > 0 && k2 > 0) k2 = -k2;  // never both positive
  // Both forms print k1 with CStr, so a 1 would show up as "1a" or as a multiplication by 1; the
  // sign is kept.
  if (k1 == 1) k1 = 2;
  if (k1 == -1) k1 = -2;
  const int k4 = SignedHalf(RndRound(17, 3));
  Module1::w = 5;
  platform::Random random;  // every Random object draws from the one source
  return {k1, k2, k3, k4, random.InRange(1, 2)};
}

// A2 takes the bare number even where the answer hides it: for a = 1, A2 is "1" and Ans1 is the
// letter.
void WriteOneTerm(const QString& question, int a, const QString& letter) {
  Module1::Q[Module1::N] = question;
  Module1::A = a;
  Module1::A2 = CStr(a);
  Module1::Ans1[Module1::N] = OneTermAnswer(a, letter);
}

}  // namespace

// Multiplication binds first: 3, -4, 5 with tail -6 give "3a -4 * 5a -6a", so 3 - 20 - 6 = -23 and
// "-23a". Variant 1 leaves the tail out.
void BracketForm1(int k1, int k2, int k3) {
  const Shared s = SignsTailAndVariant(k1, k2, k3);
  const QString question = CStr(s.k1) + "a" + Glued(s.k2, "") + " * " + BracketedTerm(s.k3, "a");
  const QString tail = Glued(s.k4, "a");
  if (s.variant == 1)
    WriteOneTerm(question, s.k1 + s.k2 * s.k3, "a");
  else
    WriteOneTerm(question + tail, s.k1 + s.k2 * s.k3 + s.k4, "a");
}

// The tail appears in both variants; variant 2 also subtracts the k3 term. With 3, -4, 5 and tail
// 6 the question is "3 * (-4b) -5b +6b" and the answer -12 - 5 + 6 = -11, "-11b". A negative k3 is
// written " -(-5b)" and so adds 5.
void BracketForm2(int k1, int k2, int k3) {
  const Shared s = SignsTailAndVariant(k1, k2, k3);
  const QString product = CStr(s.k1) + " * " + BracketedTerm(s.k2, "b");
  const QString tail = Glued(s.k4, "b");
  if (s.variant == 1)
    WriteOneTerm(product + tail, s.k1 * s.k2 + s.k4, "b");
  else
    WriteOneTerm(product + " -" + BracketedTerm(s.k3, "b") + tail, s.k1 * s.k2 - s.k3 + s.k4, "b");
}

}  // namespace expressions

// Draws the three shared numbers before choosing a form, so each form receives them unsigned and
// applies its own signs and adjustments.
void L2CASE3Sums() {
  using namespace expressions;
  const bool easy = Options().PopupMenu5 == 1;
  const int k1 = easy ? RndRound(9, 1) : RndRound(30, 1);
  const int k2 = easy ? RndRound(8, 2) : RndRound(10, 2);
  const int k3 = RndRound(10, 2);
  const bool easyNow = Options().PopupMenu5 == 1;
  const int form = easyNow ? RndRound(1, 1) : RndRound(11, 1);
  using Form = void (*)(int, int, int);
  // The position in this table is the form's number less one, so the order must hold: the Easy
  // draw relies on forms 1 and 2 standing first.
  constexpr Form kForms[] = {BracketForm1, BracketForm2,  BracketForm3,  BracketForm4,
                             BracketForm5, BracketForm6,  BracketForm7,  BracketForm8,
                             BracketForm9, BracketForm10, BracketForm11, BracketForm12};
  kForms[form - 1](k1, k2, k3);
}

}  // namespace generators
