// Direct and inverse proportion: pay after an absence, camp food, paving and petrol.

#include "generators/common/Wording.h"
#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// The pay agreed is rate * h and the pay received is rate * (h - a). At 10 an hour, 30 hours are
// worth 300, and an absence of 6 hours leaves 240. The ranges keep h - a at 12 or more, so some
// pay is left in every draw.
void L920PptWorkerAbsent() {
  platform::Random r;
  const double rate = r.InRange(4, 20);  // per hour, shown nowhere
  const int h = r.InRange(20, 40);
  const int a = r.InRange(4, 8);
  const QString agreed = Cur(Grouped(rate * h)), paid = Cur(Grouped(rate * (h - a)));
  const QString ask = " hours. How much was his pay?";
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("A man was to be paid " + agreed + " for " + S(h) +
                       " hours of work but he was absent for " + S(a) + ask,
                   paid);
    case 2:
      return Write("A worker would have earned " + agreed + " for " + S(h) +
                       " hours of work but he was absent for " + S(a) + ask,
                   paid);
    // The absence is now the unknown: 300 for 30 hours means 10 an hour, so the missing 60 stands
    // for 6 hours.
    default:
      return Write("A man was to be paid " + agreed + " for " + S(h) +
                       " hours of work but he was absent for some time and was paid " + paid +
                       ". For how many hours was he absent?",
                   S(a) + " h");
  }
}

// The food is a fixed number of participant-days, d * p, eaten by the p - a who come. Food for 30
// participants over 10 days is 300, which lasts 25 participants 12 days.
void L920PptCampFood() {
  platform::Random r;
  double d = 0, x = 0;
  int p = 0, a = 0;
  do {
    d = r.InRange(3, 15);
    p = r.InRange(20, 50);
    a = r.InRange(4, 8);
    // The divisor is at least 20 - 8 = 12, so it cannot be zero. The double d keeps the fraction
    // for the whole-number test.
    x = d * p / (p - a);
  } while (!IsWhole(x));
  if (r.InRange(1, 2) == 1) {
    Write("At a camp sufficient food was prepared to last " + S(p) + " participants for " + S(d) +
              " days. If " + S(a) + " participants were absent, how long will the food last?",
          S(x) + " days");
    return;
  }
  // This phrasing asks only for the extra days, x - d, which is 2 in the example of 12 days
  // against 10. The difference can be 1, as with 24 participants, 4 absent and 5 days, so Counted
  // picks the noun.
  Write("At a camp planned for " + S(p) + " participants, there was sufficient food for " + S(d) +
            " days. If " + S(a) +
            " participants did not turn up, how much longer will the food last?",
        Counted(S(x - d), "day", "days"));
}

// The time grows with the area: if 8 m by 5 m, 40 m^2, takes 6 hours, then 12 m by 10 m, 120 m^2,
// takes 18. The phrasings change only the wording and share one answer.
void L920PptAreaPaved() {
  platform::Random r;
  int t = 0, l = 0, w = 0, bigL = 0, bigW = 0;
  double x = 0;
  // Two rectangles of different area (so the answer never repeats the hours given), and a whole
  // number of hours.
  int areaA = 0, areaB = 0;
  do {
    t = r.InRange(3, 12);
    w = r.InRange(5, 15);
    l = w + r.InRange(2, 8);
    bigW = r.InRange(5, 15);
    bigL = bigW + r.InRange(2, 8);
    areaA = l * w;
    areaB = bigL * bigW;
    // The cast applies to the finished integer product, so the division keeps its fraction and
    // IsWhole can reject it.
    x = double(t * areaB) / areaA;
  } while (areaA == areaB || !IsWhole(x));
  const QString first = S(l) + " m by " + S(w) + " m", second = S(bigL) + " m by " + S(bigW) + " m";
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("A worker can pave an area " + first + " in " + S(t) +
                       " hours. How long will he take to pave an area " + second + "?",
                   S(x) + " h");
    case 2:
      return Write("A man can tile an area " + first + " in " + S(t) +
                       " hours. How long will he take to tile an area " + second + "?",
                   S(x) + " h");
    default:
      return Write("It takes " + S(t) + " hours to tile an area " + first +
                       ". How long will it take to tile an area " + second + "?",
                   S(x) + " h");
  }
}

// One hidden rate links both journeys, d = rate * f and e = rate * g. At 8.5 km per litre, 10
// litres give 85 km and 12 litres give 102 km. The first two phrasings ask for the litres g, the
// last for the distance e.
void L920PptPetrolUsed() {
  platform::Random r;
  const double rate = r.InRange(15, 24) / 2.0;  // km per litre, in halves
  int f = r.InRange(8, 20);
  while (!(IsWhole(rate) || IsWhole(f / 2.0))) f = r.InRange(8, 20);  // a whole first distance
  // Drawn only after f is settled. If g came first, drawing f again could make the two equal.
  int g = r.InRange(10, 30);
  while (g == f) g = r.InRange(10, 30);
  const int d = platform::ToInt(rate * f);
  // Unlike d, this distance may end in .5, for example 8.5 * 11 = 93.5, so it stays a double and
  // is not passed through ToInt.
  const double e = rate * g;
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("A car uses " + S(f) + " litres of petrol for a journey of " + S(d) +
                       " km. How much petrol is needed for a journey of " + S(e) + " km?",
                   S(g) + " litres");
    case 2:
      return Write("A car consumes " + S(f) + " litres of petrol for a distance of " + S(d) +
                       " km. Find how much petrol is needed for a journey of " + S(e) + " km.",
                   S(g) + " litres");
    default:
      return Write("A car travels " + S(d) + " km on " + S(f) +
                       " litres of petrol. How far can it go on " + S(g) + " litres of petrol?",
                   S(e) + " km");
  }
}

}  // namespace generators
