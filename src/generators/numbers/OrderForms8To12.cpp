// Topic 15's order-of-calculation forms 8 to 12, with brackets. Each form is one routine over the
// ranges of its Average member and of its Easy twin; the values drawn choose between the form's
// variants so that every division is exact and every bracket positive.

#include "generators/numbers/Draw.h"
#include "generators/numbers/Numbers.h"
#include "platform/Numbers.h"

namespace generators {

namespace {

using numbers::kMinus;
using numbers::kPlus;
using numbers::kTimes;
using numbers::Num;
using numbers::Range;

const QString kOpen = QStringLiteral("(");
const QString kClose = QStringLiteral(")");

// Whether y divides x, judged as the rules do: the double quotient equals its Round.
bool Divides(int y, int x) {
  const double q = double(x) / double(y);
  return q == platform::Round(q);
}

// The ranges the forms share: p = 1 ... 2 picks a's range, then b, c, d.
struct Common {
  Range aOnOne, aOnTwo, b, c, d;
  int limit;  // a sum below it goes into the bracket as it is
};

struct Drawn {
  int a, b, c, d;
};

Drawn DrawCommon(platform::Random& random, const Common& f) {
  const int p = random.InRange(1, 2);
  const int a = (p == 1 ? f.aOnOne : f.aOnTwo).Draw(random);
  const int b = f.b.Draw(random);
  const int c = f.c.Draw(random);
  const int d = f.d.Draw(random);
  return {a, b, c, d};
}

// Form 8: k ÷ (b + a) x d, or k ÷ (e – a) x d with e = a + b.
struct Form8 {
  Common ranges;
  bool alwaysMultiply;  // the difference variant's dividend is b x c even when b divides c
};
const Form8 kForm8{{{2, 10}, {2, 99}, {2, 12}, {2, 49}, {2, 12}, 13}, true};
const Form8 kForm8Ez{{{2, 8}, {2, 99}, {2, 10}, {2, 29}, {2, 10}, 11}, false};

void Order08(const Form8& f) {
  platform::Random random;
  const Drawn v = DrawCommon(random, f.ranges);
  const bool sum = v.a + v.b < f.ranges.limit;
  const int e = v.a + v.b;
  const int s = sum ? e : e - v.a;
  // The dividend is c when the bracket divides it, else bracket x c.
  const bool multiply = (!sum && f.alwaysMultiply) || !Divides(s, v.c);
  const int k = multiply ? s * v.c : v.c;
  const QString bracket = sum ? Num(v.b) + kPlus + Num(v.a) : Num(e) + kMinus + Num(v.a);
  numbers::WriteSum(
      Num(k) + QStringLiteral(" \u00F7 (") + bracket + QStringLiteral(") x ") + Num(v.d),
      Num(double(k) / double(s) * double(v.d)));
}

// Form 9: b + c x (d + a), or b + c x (e – a) with e = a + d.
const Common kForm9{{2, 10}, {2, 99}, {2, 99}, {2, 30}, {2, 12}, 13};
const Common kForm9Ez{{2, 8}, {2, 49}, {2, 49}, {2, 20}, {2, 10}, 11};

void Order09(const Common& f) {
  platform::Random random;
  const Drawn v = DrawCommon(random, f);
  const QString head = Num(v.b) + kPlus + Num(v.c) + QStringLiteral(" x (");
  if (v.a + v.d < f.limit) {
    numbers::WriteSum(head + Num(v.d) + kPlus + Num(v.a) + kClose,
                      Num(double(v.b + v.c * (v.d + v.a))));
  } else {
    const int e = v.a + v.d;
    numbers::WriteSum(head + Num(e) + kMinus + Num(v.a) + kClose,
                      Num(double(v.b + v.c * (e - v.a))));
  }
}

// Form 10: (b – c) x (d + a), or (b + c) x (e – a) with e = a + d.
const Common kForm10{{2, 10}, {2, 99}, {2, 99}, {2, 30}, {2, 12}, 13};
const Common kForm10Ez{{2, 10}, {2, 99}, {2, 49}, {2, 20}, {2, 10}, 11};

void Order10(const Common& f) {
  platform::Random random;
  const Drawn v = DrawCommon(random, f);
  const QString middle = QStringLiteral(") x (");
  if (v.a + v.d < f.limit && v.c < v.b) {
    numbers::WriteSum(
        kOpen + Num(v.b) + kMinus + Num(v.c) + middle + Num(v.d) + kPlus + Num(v.a) + kClose,
        Num(double((v.b - v.c) * (v.d + v.a))));
  } else {
    const int e = v.a + v.d;
    numbers::WriteSum(
        kOpen + Num(v.b) + kPlus + Num(v.c) + middle + Num(e) + kMinus + Num(v.a) + kClose,
        Num(double((v.b + v.c) * (e - v.a))));
  }
}

// Form 11: b + (c x d – a), or b + (c x d + a).
// The limit is unused: a drawn sign chooses the variant.
const Common kForm11{{2, 10}, {2, 99}, {2, 99}, {2, 12}, {2, 12}, 0};
const Common kForm11Ez{{2, 10}, {2, 49}, {2, 99}, {2, 10}, {2, 10}, 0};

void Order11(const Common& f) {
  platform::Random random;
  const Drawn v = DrawCommon(random, f);
  const int g = random.InRange(1, 2);
  const QString head = Num(v.b) + QStringLiteral(" + (") + Num(v.c) + kTimes + Num(v.d);
  if (v.a < v.c * v.d && g == 1)
    numbers::WriteSum(head + kMinus + Num(v.a) + kClose, Num(double(v.b + (v.c * v.d - v.a))));
  else
    numbers::WriteSum(head + kPlus + Num(v.a) + kClose, Num(double(v.b + v.c * v.d + v.a)));
}

// Form 12: b + c [(d – a) x e + f], b + c [(d + a) ÷ e + f] or b + c [(d + a) x e + f].
struct Form12 {
  Range a, b, c, d, e, f;
};
const Form12 kForm12{{2, 10}, {2, 29}, {2, 10}, {2, 10}, {2, 10}, {2, 12}};
const Form12 kForm12Ez{{1, 8}, {2, 12}, {2, 5}, {2, 10}, {2, 8}, {1, 5}};

void Order12(const Form12& r) {
  platform::Random random;
  const int a = r.a.Draw(random);
  const int b = r.b.Draw(random);
  const int c = r.c.Draw(random);
  const int d = r.d.Draw(random);
  const int e = r.e.Draw(random);
  const int f = r.f.Draw(random);
  const int g = random.InRange(1, 2);
  const QString head = Num(b) + kPlus + Num(c) + QStringLiteral(" [(");
  const QString tail = kPlus + Num(f) + QStringLiteral("]");
  if (a < d && g == 1) {
    numbers::WriteSum(head + Num(d) + kMinus + Num(a) + QStringLiteral(") x ") + Num(e) + tail,
                      Num(double(b + c * ((d - a) * e + f))));
  } else if (Divides(e, d + a)) {
    numbers::WriteSum(head + Num(d) + kPlus + Num(a) + QStringLiteral(") \u00F7 ") + Num(e) + tail,
                      Num(double(b) + double(c) * (double(d + a) / double(e) + double(f))));
  } else {
    numbers::WriteSum(head + Num(d) + kPlus + Num(a) + QStringLiteral(") x ") + Num(e) + tail,
                      Num(double(b + c * ((d + a) * e + f))));
  }
}

}  // namespace

void L915Order08() { Order08(kForm8); }
void L915Order08Ez() { Order08(kForm8Ez); }
void L915Order09() { Order09(kForm9); }
void L915Order09Ez() { Order09(kForm9Ez); }
void L915Order10() { Order10(kForm10); }
void L915Order10Ez() { Order10(kForm10Ez); }
void L915Order11() { Order11(kForm11); }
void L915Order11Ez() { Order11(kForm11Ez); }
void L915Order12() { Order12(kForm12); }
void L915Order12Ez() { Order12(kForm12Ez); }

}  // namespace generators
