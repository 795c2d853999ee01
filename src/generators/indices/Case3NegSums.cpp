// Case 3 with negative indices: products of two or three bracketed powers, or quotients of two,
// whose inner and outer indices may be negative. A coefficient raised to a negative index is a
// fraction, so the coefficients are chosen on exact fractions to leave a whole answer coefficient.

#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "generators/indices/Indices.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

namespace {

// One bracket: outer coefficient c, inner base b, inner index p, outer index m.
struct Bracket {
  long long c = 1;
  int b = 1, p = 0, m = 1;
  // c x b^m: the number part of the bracketed power.
  Fraction Number() const { return Fraction(c) * Fraction::Power(b, m); }
};

int SignedInner(platform::Random& random) {
  return SignByDraw(random.InRange(2, 9), true, 1, random);
}

// A base number for a negative outer index of size s.
int RedrawnBase(int s, platform::Random& random) {
  if (s == 2) return random.InRange(2, 12);
  if (s == 3) return random.InRange(2, 5);
  return random.InRange(2, 3);
}

// The base table of the quotients, by the size of an outer index.
int QuotientBase(int s, platform::Random& random) {
  if (s == 2) return random.InRange(2, 5);
  if (s == 3) return random.InRange(2, 3);
  return random.InRange(1, 2);
}

// Takes the bracket to a negative outer index with a fresh base; d is the whole number that
// c x b^m is to give.
int MakeNegative(Bracket& br, platform::Random& random) {
  br.b = RedrawnBase(br.m, random);
  br.m = -br.m;
  const long long bp = WholePower(br.b, -br.m);
  return bp >= 20 ? random.InRange(2, 4) : random.InRange(2, 10);
}

// A product of two brackets of the first letter; at least one outer index ends negative.
Fraction Product(Bracket& one, Bracket& two, platform::Random& random) {
  one.p = SignedInner(random);
  one.m = random.InRange(2, 5);
  two.p = SignedInner(random);
  two.m = random.InRange(2, 5);
  const BracketCoefficients k = BracketProductCoefficients(one.m, two.m, random);
  one.b = k.c1;
  two.b = k.c2;
  one.c = k.d1;
  two.c = k.d2;
  if (random.InRange(1, 2) == 1) {
    const int d1 = MakeNegative(one, random);
    one.c = d1 * WholePower(one.b, -one.m);  // c1 x b1^m1 = d1
  }
  if (random.InRange(1, 2) == 1 || one.m > 0) {
    const int d2 = MakeNegative(two, random);
    const bool whole = (one.Number() * Fraction::Power(two.b, two.m)).IsWhole();
    two.c = whole ? d2 : d2 * WholePower(two.b, -two.m);
  }
  return one.Number() * two.Number();
}

// A quotient of two brackets of the first letter: B1 the divisor's outer index negative, B2 the
// dividend's, B3 both.
void Quotient(Bracket& one, Bracket& two, platform::Random& random) {
  one.p = SignedInner(random);
  two.p = SignedInner(random);
  const int form = random.InRange(0, 10);
  if (form <= 3) {
    const int s = random.InRange(2, 4);
    two.m = -s;
    one.m = random.InRange(2, 4);
    one.b = QuotientBase(one.m, random);
    two.b = QuotientBase(s, random);
    two.c = random.InRange(1, 9);
    const Fraction t = Fraction::Power(one.b, one.m) / two.Number();
    if (t.IsWhole()) {
      const int hi = t.Num() >= 60 ? 3 : 8;
      do {
        one.c = random.InRange(1, hi);
      } while (one.c == two.c);
    } else {
      const auto below = [&t](long long v) { return t.Num() < v * t.Den(); };
      const int d = !below(60)  ? 2
                    : below(10) ? random.InRange(2, 9)
                    : below(20) ? random.InRange(2, 5)
                                : random.InRange(2, 3);
      one.c = d * two.c;
    }
    return;
  }
  if (form <= 6) {
    const int s = random.InRange(2, 4);
    one.b = QuotientBase(s, random);
    one.m = -s;
    const long long p = WholePower(one.b, s);
    two.m = p < 5 ? random.InRange(2, 4) : p < 10 ? random.InRange(2, 3) : random.InRange(1, 2);
    if (p < 5 && two.m <= 2)
      two.b = random.InRange(2, 5);
    else if (p < 10 && two.m <= 2)
      two.b = random.InRange(2, 3);
    else
      two.b = random.InRange(1, 2);
    const long long u = p * WholePower(two.b, two.m);
    two.c = u < 10 ? random.InRange(1, 9) : u < 20 ? random.InRange(1, 5) : random.InRange(1, 2);
    const long long z = p * two.c * WholePower(two.b, two.m);
    const int d = z < 100 ? random.InRange(1, 5) : random.InRange(1, 3);
    one.c = d * z;  // the answer's coefficient is d
    return;
  }
  const int s1 = random.InRange(2, 4);
  one.b = QuotientBase(s1, random);
  one.m = -s1;
  const long long p = WholePower(one.b, s1);
  const int s2 = p < 5    ? random.InRange(2, 4)
                 : p < 10 ? random.InRange(2, 3)
                          : random.InRange(1, 2);
  two.b = s2 <= 2 ? random.InRange(2, 5) : s2 == 3 ? random.InRange(2, 4) : random.InRange(2, 3);
  two.m = -s2;
  two.c = random.InRange(1, 9);
  const long long b2s = WholePower(two.b, s2);
  const Fraction g = Fraction(b2s) / Fraction(p * two.c);
  const Fraction f = Fraction(p * two.c) / Fraction(b2s);
  if (g.IsWhole()) {
    one.c = random.InRange(1, 9);
  } else if (f.IsWhole()) {
    one.c = f.Num() * random.InRange(1, 9);
  } else {
    const long long h = p * two.c;
    const int d = h < 10   ? random.InRange(1, 9)
                  : h < 20 ? random.InRange(1, 5)
                           : random.InRange(1, 2);
    one.c = d * h;
  }
}

QString Text(const Bracket& br, const QString& letter) {
  return BracketText(br.c, br.b, {{letter, br.p}}, br.m);
}

}  // namespace

void L8Case3NegSums() {
  platform::Random random;
  const auto [l1, l2] = DrawRisingLetterPair(random);
  Bracket one, two;
  if (random.InRange(0, 10) <= 5) {
    const Fraction c = Product(one, two, random);
    const int e1 = one.p * one.m + two.p * two.m;
    if (random.InRange(0, 10) <= 5) {
      WriteIndexSum(Text(one, l1) + kIndexTimes + Text(two, l1), AnswerText(c.Num(), {{l1, e1}}));
      return;
    }
    // The bracket of the second letter stands in the middle.
    Bracket three;
    three.p = SignedInner(random);
    three.m = random.InRange(2, 5);
    three.c = c.Num() < 50 ? random.InRange(2, 4) : c.Num() < 100 ? 2 : 1;
    WriteIndexSum(
        JoinFactors({Text(one, l1), Text(three, l2), Text(two, l1)}, {kIndexTimes, kIndexTimes}),
        AnswerText(c.Num() * three.c, {{l1, e1}, {l2, three.p * three.m}}));
    return;
  }
  Quotient(one, two, random);
  const Fraction c = one.Number() / two.Number();
  WriteIndexSum(Text(one, l1) + kIndexDivide + Text(two, l1),
                AnswerText(c.Num(), {{l1, one.p * one.m - two.p * two.m}}));
}

}  // namespace generators
