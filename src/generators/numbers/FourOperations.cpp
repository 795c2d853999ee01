// Topic 15's four operations on whole numbers. Each Easy twin runs its Average member's steps
// with other ranges, so each operation is one routine over two sets of ranges.

#include "generators/numbers/Draw.h"
#include "generators/numbers/Numbers.h"

namespace generators {

namespace {

using numbers::Num;
using numbers::Range;

// A size draw 1 ... 5 picks the range of the number drawn right after it: below `cut1` the
// first, below `cut2` the second, else the third.
struct Sized {
  int cut1, cut2;
  Range first, second, third;
  int Draw(platform::Random& random) const {
    const int s = random.InRange(1, 5);
    return (s < cut1 ? first : s < cut2 ? second : third).Draw(random);
  }
};

// --- Addition -------------------------------------------------------------------------------

struct AddRanges {
  Sized a, b;
  bool thirdSized;  // the third term is drawn as b (after its own size draw)
  Range third;      // else from this range
  bool easy;        // Easy: three terms on t = 1 with b below 1000; Average: three on t = 2
};

const AddRanges kAdd{{3, 5, {102, 999}, {1000, 9999}, {10000, 99999}},
                     {3, 5, {12, 999}, {1000, 9999}, {10000, 99999}},
                     true,
                     {0, 0},
                     false};
const AddRanges kAddEz{{4, 6, {12, 999}, {1000, 4999}, {0, 0}},
                       {4, 6, {12, 999}, {1000, 4999}, {0, 0}},
                       false,
                       {12, 999},
                       true};

void Add(const AddRanges& r) {
  platform::Random random;
  const int a = r.a.Draw(random);
  const int b = r.b.Draw(random);
  const int c = r.thirdSized ? r.b.Draw(random) : r.third.Draw(random);
  const int t = random.InRange(1, 2);
  const bool three = r.easy ? t == 1 && b < 1000 : t != 1;
  const QString two = Num(a) + numbers::kPlus + Num(b);
  if (three)
    numbers::WriteSum(two + numbers::kPlus + Num(c), Num(double(a + b + c)));
  else
    numbers::WriteSum(two, Num(double(a + b)));
}

// --- Subtraction ----------------------------------------------------------------------------

struct SubtractRanges {
  Sized a, b;
};

const SubtractRanges kSubtract{kAdd.a, kAdd.b};
const SubtractRanges kSubtractEz{{4, 6, {102, 999}, {1000, 4999}, {0, 0}},
                                 {4, 6, {12, 999}, {1000, 4999}, {0, 0}}};

void Subtract(const SubtractRanges& r) {
  platform::Random random;
  const int a = r.a.Draw(random);
  const int b = r.b.Draw(random);
  // The larger first; equal operands give 0.
  if (b < a)
    numbers::WriteSum(Num(a) + numbers::kMinus + Num(b), Num(double(a - b)));
  else
    numbers::WriteSum(Num(b) + numbers::kMinus + Num(a), Num(double(b - a)));
}

// --- Multiplication -------------------------------------------------------------------------

// b's range by t = 1 ... 5 while a is below `aLimit`: the first tier whose `tBelow` t is under.
struct Tier {
  int tBelow;
  Range b;
};

struct MultiplyRanges {
  Range aSmall, aLarge;  // s = 1 ... 9 and s = 10
  int aLimit;
  Tier tiers[2];
  int tierCount;
  Range bLast;
};

const MultiplyRanges kMultiply{{102, 999}, {1000, 2999}, 1000, {{3, {100, 999}}, {5, {13, 99}}},
                               2,          {2, 12}};
const MultiplyRanges kMultiplyEz{{102, 499}, {500, 999}, 500, {{4, {11, 99}}, {0, {0, 0}}},
                                 1,          {2, 10}};

void Multiply(const MultiplyRanges& r) {
  platform::Random random;
  const int s = random.InRange(1, 10);
  const int a = (s < 10 ? r.aSmall : r.aLarge).Draw(random);
  const int t = random.InRange(1, 5);
  Range range = r.bLast;
  for (int i = 0; i < r.tierCount; ++i) {
    if (t < r.tiers[i].tBelow && a < r.aLimit) {
      range = r.tiers[i].b;
      break;
    }
  }
  const int b = range.Draw(random);
  numbers::WriteSum(Num(a) + numbers::kTimes + Num(b), Num(double(a) * double(b)));
}

// --- Division -------------------------------------------------------------------------------

struct DivideRanges {
  bool sized;            // Average: a size draw 1 ... 10 picks the quotient's range
  Range qSmall, qLarge;  // s = 1 ... 9 (or no size draw) and s = 10
  int qLimit;            // below it, t = 1 ... 3 gives the larger divisors
  Range dLarge, dSmall;
};

const DivideRanges kDivide{true, {102, 999}, {1000, 1999}, 1000, {11, 30}, {2, 9}};
const DivideRanges kDivideEz{false, {102, 499}, {0, 0}, 300, {11, 12}, {2, 9}};

void Divide(const DivideRanges& r) {
  platform::Random random;
  const bool large = r.sized && random.InRange(1, 10) == 10;
  const int q = (large ? r.qLarge : r.qSmall).Draw(random);
  const int t = random.InRange(1, 5);
  const int d = (t < 4 && q < r.qLimit ? r.dLarge : r.dSmall).Draw(random);
  // Built backwards, so the division comes out whole.
  const int p = q * d;
  numbers::WriteSum(Num(p) + numbers::kDivide + Num(d), Num(double(p) / double(d)));
}

}  // namespace

void L915Add() { Add(kAdd); }
void L915AddEz() { Add(kAddEz); }
void L915Subtract() { Subtract(kSubtract); }
void L915SubtractEz() { Subtract(kSubtractEz); }
void L915Multiply() { Multiply(kMultiply); }
void L915MultiplyEz() { Multiply(kMultiplyEz); }
void L915Divide() { Divide(kDivide); }
void L915DivideEz() { Divide(kDivideEz); }

}  // namespace generators
