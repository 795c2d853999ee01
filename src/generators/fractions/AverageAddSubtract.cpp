// Average level, "Addition and Subtraction": two or three mixed numbers added and subtracted
// from left to right, every answer positive.

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

// The first two terms of both generators and their first operator: an addition, or a
// subtraction whose first whole part is raised above the second when it is not already above.
struct FirstTwo {
  MixedNumber a, b;
  bool subtract = false;
  int num = 0, den = 1;  // their value over the product of the denominators
};

FirstTwo DrawFirstTwo(platform::Random& random) {
  FirstTwo t;
  int drawnDen = 0;
  t.a = DrawMixedNumber(random, 0, &drawnDen);
  t.b = DrawMixedNumber(random, drawnDen);
  t.subtract = random.InRange(0, 1) == 1;
  if (t.subtract && t.a.whole <= t.b.whole) t.a.whole = RaiseFirstWhole(t.b.whole, random);
  t.den = t.a.den * t.b.den;
  const int x = t.a.Improper() * t.b.den, y = t.b.Improper() * t.a.den;
  t.num = t.subtract ? x - y : x + y;
  return t;
}

QString Question(const FirstTwo& t) {
  return CodedFraction(t.a) + (t.subtract ? kMinus : kPlus) + CodedFraction(t.b);
}

}  // namespace

void AddSubtract1() {
  platform::Random random;
  const FirstTwo t = DrawFirstTwo(random);
  WriteFractionSum(Question(t), t.num, t.den);
}

void AddSubtract2() {
  platform::Random random;
  const FirstTwo t = DrawFirstTwo(random);
  // The first result as a whole part and a fraction; a whole first result keeps the product of
  // the denominators, which then decides the third denominator.
  MixedNumber first;
  first.den = t.den;
  first.whole = t.num / t.den;
  first.num = t.num - first.whole * t.den;
  ReduceFraction(first);

  // A first result below 1 is never followed by a subtraction.
  const bool subtract = random.InRange(0, 1) == 1 && first.whole >= 1;
  MixedNumber c;
  c.whole = subtract ? random.InRange(0, first.whole - 1) : random.InRange(0, 12);
  if (first.den < 11) {
    c.den = random.InRange(2, 12);
  } else {
    c.den = 3;  // the smallest divisor of 3 or more; the first result's denominator has one
    while (!Divides(c.den, first.den)) ++c.den;
  }
  c.num = random.InRange(1, c.den - 1);
  ReduceFraction(c);

  const int x = first.Improper() * c.den, y = c.Improper() * first.den;
  WriteFractionSum(Question(t) + (subtract ? kMinus : kPlus) + CodedFraction(c),
                   subtract ? x - y : x + y, first.den * c.den);
}

}  // namespace generators
