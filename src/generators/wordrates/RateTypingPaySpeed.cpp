// Rate problems on typing, stamping, pay and speed.

#include <array>

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// Working back from the answer makes the division by 60 come out whole: 45 words a minute become
// 2,700 an hour. The hourly count runs from 1200 to 7200, hence Grouped.
void L920RateTyping() {
  platform::Random r;
  const double w = r.InRange(20, 120);  // words per minute
  const double words = 60 * w;
  Write("A typist can type " + Grouped(words) +
            " words in an hour. Find her typing speed in words per minute.",
        S(w) + " words/min");
}

// The time varies here instead of being a fixed hour. The count is again built from the rate, so
// 30 words a minute for 12 minutes gives 360 and divides back exactly.
void L920RateTyping2() {
  platform::Random r;
  const double w = r.InRange(15, 60);
  const int t = r.InRange(5, 40);
  const double words = w * t;
  Write("A girl can type " + Grouped(words) + " words in " + S(t) +
            " minutes. Find the rate of her typing in words per minute.",
        S(w) + " words/min");
}

// Here the two given numbers are drawn first and the rate is derived, so draws must be repeated:
// 144 caps in 12 seconds give 12, while 150 give 12.5 and are rejected. Accepted rates lie between
// 4 and 22.
void L920RateBottleCaps() {
  platform::Random r;
  int n = 0, s = 0;
  double rate = 0;
  do {
    n = r.InRange(120, 200);
    s = r.InRange(9, 30);
    // Converting n keeps the fraction; an integer division would make every draw look whole.
    rate = double(n) / s;
  } while (!IsWhole(rate));
  Write("A machine can stamp " + S(n) + " bottle caps in " + S(s) +
            " seconds. Find how many bottle caps it can stamp per second.",
        S(rate) + " per second");
}

// The pay is the product of a whole rate and whole hours, so dividing it by the hours gives the
// rate back: 120 for 8 hours is 15 per hour.
void L920RatePay() {
  platform::Random r;
  const double rate = r.InRange(4, 50);
  const int h = r.InRange(3, 12);
  const int pay = platform::ToInt(rate * h);
  Write(
      "A man is paid " + Cur(S(pay)) + " for " + S(h) + " hours of work. At what rate is he paid?",
      Cur(S(rate)) + " per hour");
}

// The speed is kept and only the time is drawn again. At 3.5 km/h, 3 hours would give 10.5 km, so
// the time changes to 2 or 4 hours, and 4 hours give 14 km. This makes the conversion of d to an
// integer exact.
void L920RateWalking() {
  platform::Random r;
  const double v = r.InRange(4, 10) / 2.0;  // km/h, in halves
  int t = r.InRange(2, 5);
  // A speed ending in .5 needs an even number of hours for a whole distance.
  while (!(IsWhole(v) || IsWhole(t / 2.0))) t = r.InRange(2, 5);
  const int d = platform::ToInt(v * t);
  static const std::array<const char*, 3> kPhrasings = {
      "A man walks %1 km in %2 hours. How many km does he walk in an hour?",
      "A man walks %1 km in %2 hours. Find the rate at which he walks.",
      "If a man walks %1 km in %2 hours, find the speed at which he walks.",
  };
  // The draw from 1 to 3 is shifted to indexes 0 to 2, so its upper bound must change with the
  // size of the array. The distance fills %1 and the time %2, and each phrasing must contain both.
  const QString question = QString::fromLatin1(kPhrasings[r.InRange(1, 3) - 1]).arg(S(d), S(t));
  Write(question, S(v) + " km/h");
}

// Both speed and time are whole, so unlike L920RateWalking no draw is repeated: 60 km/h for 3
// hours gives 180 km. The smallest time is 2, which suits the fixed plural "hours" in the
// phrasings.
void L920RateCarSpeed() {
  platform::Random r;
  const double v = r.InRange(30, 90);
  const int t = r.InRange(2, 8);
  const int d = platform::ToInt(v * t);
  static const std::array<const char*, 3> kPhrasings = {
      "A car travels %1 km in %2 hours. How many km does it travel in an hour?",
      "A car travels %1 km in %2 hours. Find the rate of travel in km/h.",
      "If a car travels %1 km in %2 hours, find its speed.",
  };
  const QString question = QString::fromLatin1(kPhrasings[r.InRange(1, 3) - 1]).arg(S(d), S(t));
  Write(question, S(v) + " km/h");
}

}  // namespace generators
