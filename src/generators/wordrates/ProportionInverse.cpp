// Inverse proportion: workers and days, flight speeds and times, articles bought at a higher
// price. The product of the two quantities stays fixed.

#include "generators/common/Wording.h"
#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

namespace {

// Both prices in the library problem take their text from this one pattern, so changing it changes
// the question in both phrasings.
QString P(double price) { return Money(price, QStringLiteral("#.#0")); }

}  // namespace

// The job is a fixed number of worker-days, d * a, shared out among b workers. With d = 30 and a =
// 40 that is 1200, so 60 workers need 20 days, while 70 would need a fraction and are drawn again.
// The first two phrasings ask for the days x, the other two give x and ask for the a workers.
void L920PptWorkersBuild() {
  platform::Random r;
  const double d = r.InRange(20, 90);  // days for a workers
  int a = 0, b = 0;
  double x = 0;
  do {
    a = r.InRange(20, 100);
    b = r.InRange(20, 100);
    // The double d comes first, so the whole expression is worked out in doubles and keeps the
    // fraction that IsWhole must see. The smallest result is 20 * 20 / 100 = 4, so the plural
    // "days" fits every draw.
    x = d * a / b;
  } while (a == b || !IsWhole(x));
  switch (r.InRange(1, 4)) {
    case 1:
      return Write("Given that " + S(a) + " workers can complete a job in " + S(d) +
                       " days, calculate how long " + S(b) +
                       " workers will take to complete the job.",
                   S(x) + " days");
    case 2:
      return Write("A house can be built by " + S(a) + " workers in " + S(d) +
                       " days. How long will it take " + S(b) + " workers to build the house?",
                   S(x) + " days");
    case 3:
      return Write("If " + S(b) + " workers can build a house in " + S(x) +
                       " days, find the number of workers needed to build the house in " + S(d) +
                       " days.",
                   S(a));
    default:
      return Write("A project can be completed by " + S(b) + " workers in " + S(x) +
                       " days. How many workers are needed to complete the project in " + S(d) +
                       " days?",
                   S(a) + " workers");
  }
}

// The distance t * u is fixed, so the time at the second speed is t * u / v: 6 hours at 800 km/h
// are 4800 km, which take 4 hours at 1200 km/h. The last two phrasings turn this round, giving v
// and x and asking for the speed u.
void l920PptAircraftTime() {
  platform::Random r;
  const int t = r.InRange(2, 10);  // hours at the first speed
  int u = 0, v = 0;
  double x = 0;
  do {
    u = 100 * r.InRange(6, 50);
    v = 100 * r.InRange(6, 50);
    // The integer product is converted before the division. Dividing as integers would drop the
    // remainder and let unsuitable speeds through the test below.
    x = double(t * u) / v;
  } while (u == v || !IsWhole(x) || x == 1 || x >= 10);
  const QString first = Grouped(u) + " km/h", second = Grouped(v) + " km/h";
  switch (r.InRange(1, 4)) {
    case 1:
      return Write("An aircraft flying at an average speed of " + first + " takes " + S(t) +
                       " hours to complete a journey. Find the time taken to complete the journey "
                       "at a speed of " +
                       second + ".",
                   S(x) + " h");
    case 2:
      return Write("A journey can be completed in " + S(t) +
                       " hours if an aircraft travels at an average speed of " + first +
                       ". How long will it take to complete the journey at " + second + "?",
                   S(x) + " h");
    case 3:
      return Write("At an average speed of " + second + ", a plane can complete a journey in " +
                       S(x) + " hours. At what speed can the journey be completed in " + S(t) +
                       " hours?",
                   first);
    default:
      return Write("A journey can be completed in " + S(x) +
                       " hours by a plane travelling at an average speed of " + second +
                       ". At what speed can the journey be completed in " + S(t) + " hours?",
                   first);
  }
}

// Uses the same fixed worker-days as L920PptWorkersBuild, but asks for the difference b - a. For d
// = 30, a = 40 and b = 60 the time falls to 20 days and the answer is 20 more workers.
void L920PptWorkersBuild2() {
  platform::Random r;
  const double d = r.InRange(20, 90);
  int a = 0, b = 0;
  double x = 0;
  do {  // more workers, fewer whole days
    // The range for b must reach 89. When d is 89, a prime, only b = 89 can give whole days with a
    // below b, and a smaller upper limit would make the loop endless.
    a = r.InRange(20, 100);
    b = r.InRange(20, 100);
    x = d * a / b;
  } while (!(a < b) || !IsWhole(x));
  const int more = b - a;
  if (r.InRange(1, 2) == 1) {
    Write("If " + S(a) + " workers can build a house in " + S(d) +
              " days, find the additional number of workers needed to build the house in " + S(x) +
              " days.",
          S(more));
  } else {
    // The difference can be 1, as with 29 workers in 30 days against 30 workers in 29 days, so the
    // noun is chosen by Counted.
    Write("A project can be completed by " + S(a) + " workers in " + S(d) +
              " days. How many more workers are needed to complete the project in " + S(x) +
              " days?",
          Counted(S(more), "worker", "workers"));
  }
}

// The money c * n is fixed and is spent again at the higher price e. Eight books at 12 cost 96,
// which buys 6 books at 16. All four numbers are drawn afresh on each pass, since some pairs of
// prices give no whole count for any n.
void L920PptLibraryBooks() {
  platform::Random r;
  double c = 0, e = 0, n = 0, x = 0;
  do {
    const int p = r.InRange(10, 30);
    // Starting at p + 2 makes the second price at least 1 higher, so x is less than n. As p is at
    // most 30, the range up to 35 is never empty.
    const int q = r.InRange(p + 2, 35);
    n = r.InRange(2, 10);
    c = p / 2.0;  // the prices, in halves
    e = q / 2.0;
    // Prices in halves are exact in binary, so a count that should be whole comes out whole. It
    // can be as low as 1, as with 2 books at 10 and a price of 20, hence Counted in the first
    // phrasing.
    x = (c * n) / e;
  } while (!IsWhole(x));
  if (r.InRange(1, 2) == 1) {
    Write("A library has enough money to buy " + S(n) + " books at " + P(c) +
              " each. How many books at " + P(e) + " each can it buy?",
          Counted(S(x), "book", "books"));
  } else {
    Write("A man has enough money to buy " + S(n) + " articles at " + P(c) +
              " each. Find the number of articles he can buy with the money if the price is " +
              P(e) + ".",
          S(x));
  }
}

}  // namespace generators
