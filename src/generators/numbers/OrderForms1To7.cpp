// Topic 15's order-of-calculation forms 1 to 7, without brackets. Each form is one routine over
// the ranges of its Average member and of its Easy twin. Every division is exact and every
// subtraction positive by construction: divisors and quotients are drawn and the dividend is
// their product, a drawn remainder is added to what is taken away.

#include "generators/numbers/Draw.h"
#include "generators/numbers/Numbers.h"
#include "platform/Numbers.h"

namespace generators {

namespace {

using numbers::kDivide;
using numbers::kMinus;
using numbers::kPlus;
using numbers::kTimes;
using numbers::Num;
using numbers::Range;

// A range chosen by a strict comparison: below the cut the first, else the second.
struct Split {
  int cut;
  Range below, from;
  int Draw(platform::Random& random, int value) const {
    return (value < cut ? below : from).Draw(random);
  }
};

// Form 1: a + b x c.
struct Form1 {
  Split a;  // by r = 1 ... 5
  Range b;
  Split c;  // by b
};
const Form1 kForm1{{4, {10, 99}, {100, 999}}, {2, 99}, {10, {11, 99}, {2, 10}}};
const Form1 kForm1Ez{{4, {10, 99}, {100, 199}}, {2, 30}, {10, {11, 30}, {2, 10}}};

void Order01(const Form1& f) {
  platform::Random random;
  const int a = f.a.Draw(random, random.InRange(1, 5));
  const int b = f.b.Draw(random);
  const int c = f.c.Draw(random, b);
  numbers::WriteSum(Num(a) + kPlus + Num(b) + kTimes + Num(c), Num(double(a + b * c)));
}

// Form 2: a + b ÷ c, with b = c x k.
struct Form2 {
  Split a;  // by r
  Range c;
  Split k;  // by c
};
const Form2 kForm2{{4, {10, 99}, {100, 999}}, {2, 12}, {10, {6, 15}, {2, 5}}};
const Form2 kForm2Ez{{4, {10, 99}, {100, 299}}, {2, 10}, {10, {2, 12}, {2, 12}}};

void Order02(const Form2& f) {
  platform::Random random;
  const int a = f.a.Draw(random, random.InRange(1, 5));
  const int c = f.c.Draw(random);
  const int k = f.k.Draw(random, c);
  const int b = c * k;
  numbers::WriteSum(Num(a) + kPlus + Num(b) + kDivide + Num(c),
                    Num(double(a) + double(b) / double(c)));
}

// Form 3: a – b x c, with a = b x c + e.
struct Form3 {
  Range b;
  Split c;  // by b
  Range e;
};
const Form3 kForm3{{2, 99}, {10, {11, 99}, {2, 10}}, {2, 999}};
const Form3 kForm3Ez{{2, 99}, {10, {11, 30}, {2, 10}}, {1, 299}};

void Order03(const Form3& f) {
  platform::Random random;
  const int b = f.b.Draw(random);
  const int c = f.c.Draw(random, b);
  const int e = f.e.Draw(random);
  const int a = b * c + e;
  numbers::WriteSum(Num(a) + kMinus + Num(b) + kTimes + Num(c), Num(double(a - b * c)));
}

// Form 4: a – b ÷ c, with b = c x k and a = b ÷ c + e.
struct Form4 {
  Range c;
  Split k;  // by c
  Range e;
};
const Form4 kForm4{{2, 12}, {10, {6, 15}, {2, 5}}, {2, 999}};
const Form4 kForm4Ez{{2, 10}, {10, {2, 12}, {2, 12}}, {2, 299}};

void Order04(const Form4& f) {
  platform::Random random;
  const int c = f.c.Draw(random);
  const int k = f.k.Draw(random, c);
  const int b = c * k;
  const int e = f.e.Draw(random);
  const int a = platform::ToInt(double(b) / double(c) + double(e));
  numbers::WriteSum(Num(a) + kMinus + Num(b) + kDivide + Num(c),
                    Num(double(a) - double(b) / double(c)));
}

// Form 5: a – b – c + d, with b = c + t and a = b + c + u.
struct Form5 {
  Range c;
  Split t;  // by c
  Split u;  // by b
  Range d;
};
const Form5 kForm5{{2, 49}, {10, {10, 35}, {2, 9}}, {50, {10, 35}, {2, 9}}, {12, 199}};
const Form5 kForm5Ez{{2, 19}, {10, {10, 25}, {1, 9}}, {50, {7, 25}, {7, 25}}, {6, 99}};

void Order05(const Form5& f) {
  platform::Random random;
  const int c = f.c.Draw(random);
  const int t = f.t.Draw(random, c);
  const int b = c + t;
  const int u = f.u.Draw(random, b);
  const int a = b + c + u;
  const int d = f.d.Draw(random);
  numbers::WriteSum(Num(a) + kMinus + Num(b) + kMinus + Num(c) + kPlus + Num(d),
                    Num(double(a - b - c + d)));
}

// Form 6: a ÷ b x c, with a = b x k.
struct Form6 {
  Range b;
  Split k;      // by b
  int kAbove;   // c's range: k above this gives `cHigh`, else `cLow`
  Range cHigh;  // for a large k
  Range cLow;
};
const Form6 kForm6{{2, 12}, {10, {2, 20}, {2, 5}}, 10, {2, 12}, {13, 30}};
const Form6 kForm6Ez{{2, 10}, {10, {2, 10}, {2, 10}}, 6, {2, 12}, {2, 20}};

void Order06(const Form6& f) {
  platform::Random random;
  const int b = f.b.Draw(random);
  const int k = f.k.Draw(random, b);
  const int a = b * k;
  const int c = (k > f.kAbove ? f.cHigh : f.cLow).Draw(random);
  numbers::WriteSum(Num(a) + kDivide + Num(b) + kTimes + Num(c),
                    Num(double(a) / double(b) * double(c)));
}

// Form 7: a ÷ b ÷ c, with a = b x k, times c when c does not divide k.
struct Form7 {
  Range c;
  Split b;  // by c
  Split k;  // by b
};
const Form7 kForm7{{2, 12}, {6, {2, 12}, {2, 5}}, {10, {2, 30}, {2, 5}}};
const Form7 kForm7Ez{{2, 10}, {6, {2, 10}, {2, 5}}, {10, {2, 20}, {2, 5}}};

void Order07(const Form7& f) {
  platform::Random random;
  const int c = f.c.Draw(random);
  const int b = f.b.Draw(random, c);
  const int k = f.k.Draw(random, b);
  int a = b * k;
  const double q = double(a) / double(b) / double(c);
  if (q != platform::Round(q)) a *= c;
  numbers::WriteSum(Num(a) + kDivide + Num(b) + kDivide + Num(c),
                    Num(double(a) / double(b) / double(c)));
}

}  // namespace

void L915Order01() { Order01(kForm1); }
void L915Order01Ez() { Order01(kForm1Ez); }
void L915Order02() { Order02(kForm2); }
void L915Order02Ez() { Order02(kForm2Ez); }
void L915Order03() { Order03(kForm3); }
void L915Order03Ez() { Order03(kForm3Ez); }
void L915Order04() { Order04(kForm4); }
void L915Order04Ez() { Order04(kForm4Ez); }
void L915Order05() { Order05(kForm5); }
void L915Order05Ez() { Order05(kForm5Ez); }
void L915Order06() { Order06(kForm6); }
void L915Order06Ez() { Order06(kForm6Ez); }
void L915Order07() { Order07(kForm7); }
void L915Order07Ez() { Order07(kForm7Ez); }

}  // namespace generators
