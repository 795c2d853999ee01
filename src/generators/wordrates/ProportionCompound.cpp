// Compound proportion (wages, days of work, packing boxes) and additional workers.

#include <utility>

#include "generators/common/Wording.h"
#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

namespace {

// Two counts of one kind for the given and the asked situation, drawn again together while
// they are equal.
std::pair<int, int> DistinctPair(platform::Random& r, int low, int high) {
  // Needs low < high, or the loop would not end. The pair keeps the order of the draws, so the
  // second count may be the smaller one.
  int first = 0, second = 0;
  do {
    first = r.InRange(low, high);
    second = r.InRange(low, high);
  } while (first == second);
  return {first, second};
}

}  // namespace

// Both wages come from one hidden hourly rate, so the first wage fixes the second. At a rate of 5,
// 4 men for 6 hours earn 120 and 8 men for 9 hours earn 360. The largest wage is 12 * 12 * 10 =
// 1440, hence the grouped digits.
void L920PptWagesCpd() {
  platform::Random r;
  const int rate = r.InRange(3, 10);  // per man-hour, shown nowhere
  const auto [m1, m2] = DistinctPair(r, 3, 12);
  const auto [h1, h2] = DistinctPair(r, 4, 12);
  const QString w1 = Cur(Grouped(m1 * h1 * rate)), w2 = Cur(Grouped(m2 * h2 * rate));
  if (r.InRange(1, 2) == 1) {
    Write("The wages of " + S(m1) + " men working for " + S(h1) + " hours are " + w1 +
              ". Find the wages of " + S(m2) + " men working for " + S(h2) + " hours.",
          w2);
  } else {
    // The count goes through CountWord here because it opens the sentence; elsewhere S writes it.
    Write(CountWord(m1) + " men working for " + S(h1) + " hours earn " + w1 + ". How much will " +
              S(m2) + " men earn if they work for " + S(h2) + " hours?",
          w2);
  }
}

// The job is a fixed number of man-hours, d1 * m1 * h1, shared out again among m2 men at h2 hours
// a day. With 6 days, 4 men and 10 hours against 8 men and 6 hours, d2 = 24 / 8 * 10 / 6 = 5.
void L920PptWorkDaysCpd() {
  platform::Random r;
  int d1 = 0, m1 = 0, m2 = 0, h1 = 0, h2 = 0;
  double d2 = 0;
  // In this order of operations; d2 must differ from d1, so the man-hours a day differ.
  do {
    d1 = r.InRange(2, 12);
    // std::tie assigns to the variables declared outside the loop, because the loop condition and
    // the texts below still need them.
    std::tie(m1, m2) = DistinctPair(r, 3, 12);
    std::tie(h1, h2) = DistinctPair(r, 4, 12);
    d2 = double(d1 * m1) / m2 * h1 / h2;
  } while (!(IsWhole(d2) && m1 * h1 != m2 * h2));
  // Only the given time is told as a week; an asked time of 7 stays in days. d1 is at least 2, so
  // the plural holds, while d2 can be 1 and goes through Counted.
  const QString given = d1 == 7 ? QStringLiteral("one week") : S(d1) + " days";
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("Working " + S(h1) + " hours a day, " + S(m1) + " men can complete a job in " +
                       given + ". Find the number of men needed to complete the job in " +
                       Counted(S(d2), "day", "days") + ", if they work " + S(h2) + " hours a day.",
                   S(m2) + " men");
    case 2:
      return Write("Working " + S(h1) + " hours a day, " + S(m1) + " men can complete a job in " +
                       given + ". Find the number of days " + S(m2) + " men, working for " + S(h2) +
                       " hours a day, will need to complete the job.",
                   Counted(S(d2), "day", "days"));
    default:
      return Write(CountWord(m1) + " men, working " + S(h1) +
                       " hours a day, can complete a job in " + given + ". How many days will " +
                       S(m2) +
                       " men take to complete the job, "
                       "working " +
                       S(h2) + " hours a day?",
                   Counted(S(d2), "day", "days"));
  }
}

// The time grows with the boxes and falls with the workers. If 4 workers pack 8 boxes in 6 hours,
// 3 workers pack 5 boxes in 24 / 3 * 5 / 8 = 5 hours.
void L920PptWorkersPackCpd() {
  platform::Random r;
  int t1 = 0, m1 = 0, m2 = 0, b1 = 0, b2 = 0;
  double t2 = 0;
  do {
    t1 = r.InRange(2, 12);
    std::tie(m1, m2) = DistinctPair(r, 3, 12);
    std::tie(b1, b2) = DistinctPair(r, 4, 12);
    t2 = double(t1 * m1) / m2 * b2 / b1;
  } while (!(IsWhole(t2) && m1 * b1 != m2 * b2 && t2 != t1 && t2 > 1));
  const QString given =
      "It takes " + S(m1) + " workers " + S(t1) + " hours to pack " + S(b1) + " boxes of goods. ";
  switch (r.InRange(1, 3)) {
    case 1:
      return Write(given + "Find the number of workers needed to pack " + S(b2) + " boxes in " +
                       S(t2) + " hours.",
                   S(m2) + " workers");
    case 2:
      return Write(
          given + "How many boxes can be packed by " + S(m2) + " workers in " + S(t2) + " hours?",
          S(b2) + " boxes");
    default:
      return Write(CountWord(m1) + " men can pack " + S(b1) + " boxes of goods in " + S(t1) +
                       " hours. Find the time needed by " + S(m2) + " men to pack " + S(b2) +
                       " boxes.",
                   S(t2) + " h");
  }
}

// The job is d1 * w worker-days, spread over w + a workers. For 30 days, 40 workers and 20 more,
// d2 = 1200 / 60 = 20. d1 is drawn once and kept while w and a are drawn again.
void L920PptWorkSchedule() {
  platform::Random r;
  const double d1 = r.InRange(20, 90);  // days with the given workers
  int w = 0, a = 0;
  double d2 = 0;
  do {
    w = r.InRange(20, 80);
    // With w at least 20 the upper bound is at least 8, so the range is never empty. As a stays
    // below w, d2 is more than half of d1, hence above 10, and "days" is always right.
    a = r.InRange(5, w - 12);
    d2 = (d1 * w) / (w + a);
  } while (!IsWhole(d2));
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("If " + S(w) + " men can complete a job in " + S(d1) +
                       " days, how many more men will be needed to complete the job in " + S(d2) +
                       " days?",
                   S(a) + " men");
    case 2:
      return Write("A job can be completed by " + S(w) + " workers in " + S(d1) +
                       " days. How many additional workers will be needed to complete the job in " +
                       S(d2) + " days?",
                   S(a) + " workers");
    default:
      return Write("A project can be completed by " + S(w) + " workers in " + S(d1) +
                       " days. How many days will it take to complete the project with " + S(a) +
                       " additional workers?",
                   S(d2) + " days");
  }
}

}  // namespace generators
