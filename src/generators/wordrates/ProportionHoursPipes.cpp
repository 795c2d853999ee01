// Proportion at a rate per hour (pay, area turfed or dug) and pipes filling a tank.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

namespace {

// An amount per hour drawn once, and two different numbers of hours with their amounts.
struct HourlyAmounts {
  // Both amounts come from the one rate, t1 = rate * h1 and t2 = rate * h2, so a problem can give
  // either pair and ask for the other.
  int rate, h1, h2, t1, t2;
};

// The rate is drawn once and only the hours are drawn again, until they differ, so that the
// question never gives its own answer. Since h2 ranges wider than h1, the second amount may be
// smaller or larger than the first. A rate of 12 with 5 and 8 hours gives t1 = 60 and t2 = 96.
HourlyAmounts DrawHourly(platform::Random& r, int low, int high) {
  HourlyAmounts x{};
  const double rate = r.InRange(low, high);
  do {
    x.h1 = r.InRange(3, 12);
    x.h2 = r.InRange(3, 42);
  } while (x.h1 == x.h2);
  x.rate = platform::ToInt(rate);
  x.t1 = platform::ToInt(rate * x.h1);
  x.t2 = platform::ToInt(rate * x.h2);
  return x;
}

// A time in minutes as the pipe problems write it: up to an hour in minutes ("45 min", "60 min"),
// beyond in hours and minutes with the minutes always written ("1 h 1 min", "2 h 0 min").
QString Duration(int minutes) {
  if (minutes <= 60) return S(minutes) + " min";
  // Integer division and remainder split the time, so 135 gives "2 h 15 min".
  return S(minutes / 60) + " h " + S(minutes % 60) + " min";
}

}  // namespace

// The first two phrasings make the reader find the rate from t1 and h1, while the last two state
// it outright and leave the opening sentence unused. Each pair asks once for the pay t2 and once
// for the hours h2.
void L920PptWorkHours() {
  platform::Random r;
  const HourlyAmounts x = DrawHourly(r, 4, 30);
  const QString given = "A man is paid " + Cur(S(x.t1)) + " for " + S(x.h1) + " hours of work. ";
  switch (r.InRange(1, 4)) {
    case 1:
      return Write(given + "How much will he be paid for " + S(x.h2) + " hours of work?",
                   Cur(S(x.t2)));
    case 2:
      return Write(given + "How many hours must he work to earn " + Cur(S(x.t2)) + "?",
                   S(x.h2) + " h");
    case 3:
      return Write("A man is paid at a rate of " + Cur(S(x.rate)) +
                       " per hour of work. How much will he be paid for " + S(x.h2) +
                       " hours of work?",
                   Cur(S(x.t2)));
    default:
      return Write("The hourly pay of a worker is " + Cur(S(x.rate)) +
                       ". Find how many hours he must work in order to earn " + Cur(S(x.t2)) + ".",
                   S(x.h2) + " h");
  }
}

// The hourly amounts serve as square metres here. The rate is not shown: 60 m^2 in 4 hours means
// 15 m^2 an hour, so 10 hours give 150 m^2. The phrasings differ in wording alone, which is why
// one Write after the switch serves them all.
void L920PptAreaDug() {
  platform::Random r;
  const HourlyAmounts x = DrawHourly(r, 8, 20);
  QString question;
  switch (r.InRange(1, 3)) {
    case 1:
      question = "A worker can turf " + S(x.t1) + " m^2 of a lawn in " + S(x.h1) +
                 " hours. What area can he turf in " + S(x.h2) + " hours?";
      break;
    case 2:
      question = "In " + S(x.h1) + " hours a man can dig " + S(x.t1) +
                 " m^2 of a garden. What area can he dig in " + S(x.h2) + " hours?";
      break;
    default:
      question = "A man takes " + S(x.h1) + " hours to turf " + S(x.t1) +
                 " m^2 of a garden. Find the area he can turf in " + S(x.h2) + " hours.";
  }
  Write(question, S(x.t2) + " m^2");
}

void L920PptPipesFill() {
  platform::Random r;
  // Held as a double so that the division by p2 below keeps its fraction. With integers it would
  // be cut off and the whole-number test would pass every draw.
  const double t1 = r.InRange(5, 60);  // minutes for p1 pipes
  int p1 = 0, p2 = 0;
  double t2 = 0;
  // Pipes times minutes stays fixed: 4 pipes in 45 minutes are 180 pipe-minutes, so 6 pipes take
  // 30 minutes, while 8 would take 22.5 and are drawn again. The loop can end for any t1, because
  // 4 and 2 pipes double the time.
  do {
    p1 = r.InRange(2, 10);
    p2 = r.InRange(2, 10);
    t2 = (t1 * p1) / p2;
  } while (!(p1 != p2 && IsWhole(t2) && t2 != 1));
  const QString d = Duration(platform::ToInt(t2));
  switch (r.InRange(1, 4)) {
    case 1:
      return Write("Given that " + S(p1) + " pipes can fill a tank in " + S(t1) +
                       " minutes, calculate how long " + S(p2) +
                       " pipes will take to fill the tank.",
                   d);
    case 2:
      return Write("A tank can be filled by " + S(p1) + " pipes in " + S(t1) +
                       " minutes. How long will it take " + S(p2) + " pipes to fill it?",
                   d);
    // From here on the problem is reversed: p2 pipes and their time are given, and p1 is the
    // answer. Only the computed time goes through Duration; t1 stays in plain minutes.
    case 3:
      return Write(CountWord(p2) + " pipes can fill a tank in " + d +
                       ". How many pipes are needed to fill the tank in " + S(t1) + " minutes?",
                   S(p1) + " pipes");
    default:
      return Write("A tank can be filled by " + S(p2) + " pipes in " + d +
                       ". How many pipes are needed to fill the tank in " + S(t1) + " minutes?",
                   S(p1) + " pipes");
  }
}

}  // namespace generators
