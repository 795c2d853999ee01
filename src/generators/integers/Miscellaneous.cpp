/*
 * Builds the mixed-operation sums, some with brackets, powers or exact quotients. Both entry
 * points draw signed operands, prepare their texts and pick a shape; the average one passes them
 * in a Common to one of eleven forms, which draw any further numbers they need. Write then stores
 * the text and its value for slot N. Text and value are separate expressions over the same
 * operands, so a change to one must be matched in the other.
 */
#include <cstdlib>

#include "generators/Draws.h"
#include "generators/integers/Integers.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

namespace {

using platform::CStr;

const QString kDivide = QStringLiteral(" \u00F7 ");

void Write(const QString& q, int value) {
  Module1::Q[Module1::N] = q;
  Module1::A = value;
}

int Signed(int v) { return RndBelow(0.5) ? -v : v; }

// A group that holds a bracketed (negative) number takes the next bracket up: square around
// round, braces around square.
struct Brackets {
  QString outerOpen, outerClose, innerOpen, innerClose;
};
Brackets Levels(bool high) {
  return high ? Brackets{"{", "}", "[", "]"} : Brackets{"[", "]", "(", ")"};
}

// The single bracket of a group: square when it holds a bracketed number.
QString Open(bool square) { return square ? "[" : "("; }
QString Close(bool square) { return square ? "]" : ")"; }

int Power(int base, int exponent) {
  int value = 1;
  for (int i = 0; i < exponent; ++i) value *= base;
  return value;
}

// The divisor of an exact quotient of 4a: the first of 3, 5 and 7 that divides, else 2.
int DivisorOf(int d) {
  for (int k : {3, 5, 7})
    if (d % k == 0) return k;
  // Callers pass 4a, which is even, so 2 always divides when the others fail: 20 gives 5, 16 gives
  // 2.
  return 2;
}

QString QuotientOperator(int k) { return kDivide + CStr(k) + " + "; }

// The common draws of the average mixed sums, with their texts.
struct Common {
  int a, b, c;
  QString sa, sb, sc;
};

// A tail added or taken away at the end of the text, never bracketed: " + 9" or " - 9".
int DrawTail(QString& text) {
  int d = Signed(RndRound(20, 2));
  // Spacing out the minus turns "-9" into " - 9", while d stays -9, so callers simply add it in
  // both cases.
  text = d > 0 ? " + " + CStr(d) : platform::ReplaceAll(CStr(d), "-", " - ");
  return d;
}

void Form1(const Common& v) {
  QString sd;
  const int d = DrawTail(sd);
  Write(v.sa + " + " + v.sb + " x " + v.sc + sd, v.a + v.b * v.c + d);
}

void Form2(const Common& v) {
  const int n = Module1::N;
  const int a = Signed(RndRound(10, 2));
  const QString sa = Bracketed(a);  // a power's negative base is always bracketed
  const int p = RndRound(1, 2);
  Module1::QPow1[n] = CStr(p);
  const int q = RndRound(2, 1);
  Module1::QPow2[n] = CStr(q);
  const QString sp = Module1::QPow1[n], sq = Module1::QPow2[n];
  const double s = platform::Rnd();
  if (s < 0.3) {
    Write(sa + "^" + sp + " - " + v.sc + " + " + v.sb + "^" + sq,
          Power(a, p) - v.c + Power(v.b, q));
  } else if (s < 0.7) {
    Write(sa + "^" + sp + " + " + v.sc + " - " + v.sb + "^" + sq,
          Power(a, p) + v.c - Power(v.b, q));
  } else {
    // The base is the difference unless that would be 0 or at least 13 in size; then it is the
    // sum. With a = 9, b = 4 gives (9 - 4), while b = -6 differs by 15 and gives [9 + (-6)].
    const bool difference = a != v.b && std::abs(a - v.b) < 13;
    // Both texts come from Bracketed, so a negative a calls for the square bracket just as a
    // negative b does.
    const bool square = !(a > 0 && v.b > 0);
    const QString base = Open(square) + sa + (difference ? " - " : " + ") + v.sb + Close(square);
    if (difference)
      Write(base + "^" + sp + " + " + v.sc, Power(a - v.b, p) + v.c);
    else
      Write(base + "^" + sp + " - " + v.sc, Power(a + v.b, p) - v.c);
  }
}

void Form3(const Common& v) {
  QString sd;
  const int d = DrawTail(sd);
  Write(v.sa + " x " + v.sb + " - " + v.sc + sd, v.a * v.b - v.c + d);
}

void Form4(const Common& v) {
  QString sd;
  const int d = DrawTail(sd);
  const bool square = v.b < 0 || v.c < 0;
  Write(v.sa + " x " + Open(square) + v.sb + " - " + v.sc + Close(square) + sd,
        v.a * (v.b - v.c) + d);
}

void Form5(const Common& v) {
  const int e = RndRound(2, 2);
  // The sign of a does not matter here, because it leads the group without a bracket. No operator
  // follows e, so the group is multiplied by it: 3(-4 - 2 x 5) is 3 * -14 = -42.
  const bool square = v.b < 0 || v.c < 0;
  Write(CStr(e) + Open(square) + v.sa + " - " + v.sb + " x " + v.sc + Close(square),
        e * (v.a - v.b * v.c));
}

void Form6(const Common& v) {
  // The dividend is made from a, so a itself is not shown. With a = 5, b = -3, c = 2 the text is
  // 20 ÷ 5 + (-3) x 2, worth 4 - 6 = -2.
  const int d = 4 * v.a;
  const int k = DivisorOf(d);
  Write(Bracketed(d) + QuotientOperator(k) + v.sb + " x " + v.sc, d / k + v.b * v.c);
}

void Form7(const Common& v) {
  // Scaling a and c by the same m makes the quotient a - c. With a = 8, c = -2, m = 3, b = 4 and a
  // plus: {[24 - (-6)] ÷ 3 + 4} x (-2) = 14 * -2 = -28.
  const int m = RndRound(3, 2);
  const int d = v.a * m;
  const int f = v.c * m;
  const bool minus = platform::Rnd() < 0.5;
  // Only f can put a round bracket inside the inner group; b stands in the outer one, which is
  // square or a brace either way.
  const Brackets br = Levels(f < 0);
  const int quotient = (d - f) / m;  // exact: both terms are multiples of m
  Write(br.outerOpen + br.innerOpen + CStr(d) + " - " + Bracketed(f) + br.innerClose + kDivide +
            CStr(m) + (minus ? " - " : " + ") + v.sb + br.outerClose + " x " + v.sc,
        (minus ? quotient - v.b : quotient + v.b) * v.c);
}

void Form8(const Common& v) {
  const int e = Signed(RndRound(3, 2));
  const int d = Signed(RndRound(7, 2));
  // Only b is tested: a leads the inner group bare, and c and d stand in the outer group.
  const Brackets br = Levels(v.b < 0);
  Write(br.outerOpen + br.innerOpen + v.sa + " - " + v.sb + br.innerClose + " x " + Bracketed(d) +
            " + " + v.sc + br.outerClose + " x " + Bracketed(e),
        e * ((v.a - v.b) * d + v.c));
}

void Form9(const Common& v) {
  const int e = RndRound(11, 2);
  const int d = Signed(RndRound(7, 2));
  // One draw sets all the operators that differ between the two texts. With a = 5, b = -3, d = 2,
  // e = 4, c = -6 the first reads 5 - (-3) + 2 x [4 + (-6)] = 8 - 4 = 4.
  const bool first = platform::Rnd() < 0.5;
  const bool square = v.c < 0;
  if (first)
    Write(v.sa + " - " + v.sb + " + " + Bracketed(d) + " x " + Open(square) + CStr(e) + " + " +
              v.sc + Close(square),
          (v.a - v.b) + d * (e + v.c));
  else
    Write(v.sa + " + " + v.sb + " - " + Bracketed(d) + " x " + Open(square) + CStr(e) + " - " +
              v.sc + Close(square),
          (v.a + v.b) - d * (e - v.c));
}

void Form10(const Common& v) {
  const int e = Signed(RndRound(3, 2));
  const int d = Signed(RndRound(11, 2));
  const bool plus = platform::Rnd() < 0.5;
  const Brackets br = Levels(v.b < 0 || d < 0);
  // The same operator stands inside the inner group and before c, so both signs change together in
  // the value. With a = 10, b = 3, d = -2, e = 2, c = 5 the minus form is {10 - [3 - (-2)] x 2} -
  // 5 = -5.
  const QString op = plus ? " + " : " - ";
  Write(br.outerOpen + v.sa + " - " + br.innerOpen + v.sb + op + Bracketed(d) + br.innerClose +
            " x " + Bracketed(e) + br.outerClose + op + v.sc,
        plus ? v.a - (v.b + d) * e + v.c : v.a - (v.b - d) * e - v.c);
}

void Form11(const Common& v) {
  int e = RndRound(3, 2);
  const bool negative = platform::Rnd() < 0.5;  // one draw signs both d and e
  if (negative) e = -e;
  int d = RndRound(11, 2);
  if (negative) d = -d;
  const QString sb = CStr(v.b);  // b and d lead their groups and stand bare
  const bool first = platform::Rnd() < 0.5;
  const Brackets br = Levels(v.c < 0);
  const QString body = br.outerOpen + sb + " - " + br.innerOpen + CStr(d) +
                       (first ? " + " : " - ") + v.sc + br.innerClose + br.outerClose + " x " +
                       Bracketed(e);
  // The inner operator is the opposite of the one before the body. With a = 10, b = 4, d = 6, c =
  // 3, e = 2 the first is 10 - [4 - (6 + 3)] x 2 = 20, the second 10 + [4 - (6 - 3)] x 2 = 12.
  if (first)
    Write(v.sa + " - " + body, v.a - (v.b - (d + v.c)) * e);
  else
    Write(v.sa + " + " + body, v.a + (v.b - (d - v.c)) * e);
}

}  // namespace

void L1Case3EzSums() {
  platform::Random random;
  const int a = Signed(RndRound(30, 3));
  const int b = Signed(RndRound(12, 2));
  const int c = Signed(RndRound(10, 2));
  const QString sa = CStr(a), sb = Bracketed(b), sc = Bracketed(c);
  switch (random.InRange(1, 5)) {
    case 1:
      Write(sa + " + " + sb + " x " + sc, a + b * c);
      break;
    case 2:
      Write(sa + " x " + sb + " - " + sc, a * b - c);
      break;
    case 3: {
      const bool square = b < 0 || c < 0;
      Write(sa + " x " + Open(square) + sb + " - " + sc + Close(square), a * (b - c));
      break;
    }
    case 4: {
      const int d = 4 * a;
      const int k = DivisorOf(d);
      Write(Bracketed(d) + QuotientOperator(k) + sb + " x " + sc, d / k + b * c);
      break;
    }
    default: {
      const int e = RndRound(11, 2);
      const int f = Signed(RndRound(7, 2));
      // e leads the group bare, so c alone decides the bracket.
      const bool square = c < 0;
      if (RndBelow(0.5))
        Write(
            sb + " + " + Bracketed(f) + " x " + Open(square) + CStr(e) + " + " + sc + Close(square),
            b + f * (e + c));
      else
        Write(
            sb + " - " + Bracketed(f) + " x " + Open(square) + CStr(e) + " - " + sc + Close(square),
            b - f * (e - c));
      break;
    }
  }
}

void L1Case3Sums() {
  Common v{};
  v.a = RndRound(30, 3);
  v.b = RndRound(10, 2);
  // The sizes of a and b are drawn before their signs.
  v.a = Signed(v.a);
  v.b = Signed(v.b);
  // The texts must be made after the signs are set, or they would disagree with the values the
  // forms compute.
  v.sa = CStr(v.a);
  v.sb = Bracketed(v.b);
  v.c = Signed(RndRound(10, 2));
  v.sc = Bracketed(v.c);
  // Every result other than 1 to 10 goes to Form11.
  switch (RndRound(10, 1)) {
    case 1:
      return Form1(v);
    case 2:
      return Form2(v);
    case 3:
      return Form3(v);
    case 4:
      return Form4(v);
    case 5:
      return Form5(v);
    case 6:
      return Form6(v);
    case 7:
      return Form7(v);
    case 8:
      return Form8(v);
    case 9:
      return Form9(v);
    case 10:
      return Form10(v);
    default:
      return Form11(v);
  }
}

}  // namespace generators
