// Proportion problems on overtime pay at double rate and on the cost of a carpet by its area.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// Total pay is rate * h for the normal week plus 2 * rate for each overtime hour. At a rate of 10,
// 40 hours give 400 and 5 hours of overtime add 100, making 500. The last phrasing goes backwards:
// the extra 100 at 20 an hour is 5 hours.
void L920PptOTPay() {
  platform::Random r;
  const int rate = r.InRange(4, 15);  // per hour, shown nowhere
  const int h = r.InRange(35, 42);
  const int o = r.InRange(4, 8);
  const int normal = rate * h, total = normal + 2 * rate * o;
  const QString pay = Cur(Grouped(normal)), all = Cur(Grouped(total));
  // This text follows the number of hours and ends in "Find ", so each phrasing using it must go
  // on with what is to be found. The second phrasing words the rule itself.
  const QString rule = " hours a week. He is paid double the rate for overtime work. Find ";
  switch (r.InRange(1, 4)) {
    case 1:
      return Write("John's normal pay is " + pay + " for " + S(h) + rule +
                       "his total pay if he works " + S(h + o) + " hours in a week.",
                   all);
    case 2:
      return Write("Tom's normal work week is " + S(h) + " hours and he is paid " + pay +
                       ". If he works overtime, he is paid double his normal rate. What is his "
                       "total pay if he works " +
                       S(h + o) + " hours in a week?",
                   all);
    // Here the overtime hours are given directly, whereas the first two phrasings give h + o and
    // leave the reader to subtract the normal week.
    case 3:
      return Write("A man's normal pay is " + pay + " for " + S(h) + rule +
                       "his total pay if he works " + S(o) + " hours overtime in a week.",
                   all);
    default:
      return Write("A man's normal pay is " + pay + " for " + S(h) + rule +
                       "the number of hours of overtime if his total pay for a week is " + all +
                       ".",
                   S(o) + " h");
  }
}

// The cost is proportional to the area. If 3 m by 2 m costs 100, then 4 m by 3 m has twice the
// area and costs 200. The last phrasing swaps the roles, giving the computed cost and asking for
// the drawn one.
void L920PptCarpetCost() {
  platform::Random r;
  int cost = 0;
  double b1 = 0, l1 = 0, b2 = 0, l2 = 0, other = 0, area1 = 0, area2 = 0;
  // Carpets of different area, the second costing a whole amount.
  do {
    cost = 10 * r.InRange(8, 30);
    b1 = r.InRange(2, 10) / 2.0;
    // Adding at least half a metre keeps the length above the breadth; the second carpet is built
    // in the same way.
    l1 = b1 + r.InRange(1, 4) / 2.0;
    b2 = r.InRange(1, 5);
    l2 = b2 + r.InRange(1, 4) / 2.0;
    // Sides in halves give areas in quarters, which doubles hold exactly, so the == test on the
    // two areas below is reliable.
    area1 = l1 * b1;
    area2 = l2 * b2;
    other = cost * area2 / area1;
  } while (area1 == area2 || !IsWhole(other));
  // The drawn cost is at most 300, but the computed one can reach the thousands when a small
  // carpet is followed by a large one, so it is grouped.
  const QString given = Cur(S(cost)), asked = Cur(Grouped(other));
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("A carpet measuring " + S(l1) + " m by " + S(b1) + " m costs " + given +
                       ". Find the cost of a carpet of the same type, measuring " + S(l2) +
                       " m by " + S(b2) + " m.",
                   asked);
    case 2:
      return Write("A carpet of length " + S(l1) + " m and breadth " + S(b1) + " m costs " + given +
                       ". How much will a similar carpet " + S(l2) + " m long and " + S(b2) +
                       " m wide cost?",
                   asked);
    default:
      return Write("Find the cost of a carpet " + S(l1) + " m by " + S(b1) +
                       " m, given that a similar carpet " + S(l2) + " m by " + S(b2) + " m costs " +
                       asked + ".",
                   given);
  }
}

}  // namespace generators
