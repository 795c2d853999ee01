// Rate problems on speed conversion, temperature, wire, pipes, pay and petrol.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

void L920RateConvertSpeed() {
  platform::Random r;
  double v = 0, x = 0;
  // In this order of operations 36 of the 88 speeds give a km/h value whose hundredfold is not
  // whole in binary (r = 4 would ask about 7.2 km/h), and are drawn again.
  do {
    v = r.InRange(3, 90) / 2.0;
    x = v / 1000 * 60 * 60;
  } while (!HasDecimalsAtMost(x, 100));
  Write("Convert the speed of " + S(x) + " km/h to m/s.", S(v) + " m/s");
}

void L920RateTempRise() {
  platform::Random r;
  int start = 0, hours = 0;
  double rise = 0, rate = 0;
  do {
    start = r.InRange(6, 10);
    hours = start < 9 ? r.InRange(3, 7) : r.InRange(3, 4);  // the day ends by 15 00h
    rise = r.InRange(4, 10);
    rate = rise / hours;
  } while (!HasDecimalsAtMost(rate, 100));
  const double end = start + hours;
  // Both clock times have two digits ("06 00h" to "09 00h").
  Write("The temperature of a city rises " + S(rise) + QString::fromUtf8("°C from ") +
            platform::Format(start, QStringLiteral("0#")) + " 00h" + " to " +
            platform::Format(end, QStringLiteral("0#")) + " 00h" +
            ". Find the average rate of rise in temperature per hour.",
        S(rate) + QString::fromUtf8("°C/h"));
}

void L920RateMassOfWire() {
  platform::Random r;
  const double length = r.InRange(20, 100);
  const int perCm = r.InRange(2, 12);
  const double mass = length * perCm;
  const QString wire =
      "A wire " + S(length) + " cm long has a mass of " + Grouped(mass) + " g. Find the mass ";
  Write(wire + (r.InRange(1, 2) == 1 ? "per cm of the wire." : "of 1 cm of the wire."),
        S(perCm) + " g");
}

void L920RatePipeCost() {
  platform::Random r;
  const double c = r.InRange(5, 24) / 2.0;  // cost of 1 m, in halves
  const int n = r.InRange(2, 8);
  const double total = c * n;
  Write(r.InRange(1, 2) == 1
            ? "Given that " + S(n) + " m of a pipe cost " + Money(total) +
                  ", find the cost of 1 m of the pipe."
            : "If " + S(n) + " m of a pipe cost " + Money(total) + ", find the cost per m.",
        Money(c));
}

void L920RatePay2() {
  platform::Random r;
  const double daily = 10 * r.InRange(3, 20);
  int d = r.InRange(3, 12);
  while (d == 5) d = r.InRange(3, 12);  // five days is the week the question gives
  const int week = platform::ToInt(daily * 5), pay = platform::ToInt(daily * d);
  const QString weekly = Cur(Grouped(week));
  Write(r.InRange(1, 2) == 1 ? "A man is paid " + weekly +
                                   " for a five-day week. What is his pay for " + S(d) + " days?"
                             : "A man works for five days a week and is paid " + weekly +
                                   ". What is his pay for " + S(d) + " days?",
        Cur(Grouped(pay)));
}

void L920RatePetrolConsump() {
  platform::Random r;
  const double rate = r.InRange(12, 24) / 2.0;  // km per litre, in halves
  int l = r.InRange(10, 30);
  int l2 = r.InRange(10, 30);
  while (!(IsWhole(rate) || IsWhole(l / 2.0))) l = r.InRange(10, 30);
  while (l2 == l) l2 = r.InRange(10, 30);
  const int d = platform::ToInt(rate * l);
  const double e = rate * l2;
  QString question, answer = S(rate) + " km/litre";
  switch (r.InRange(1, 3)) {
    case 1:
      question = "A car travels " + S(d) + " km on " + S(l) +
                 " litres of petrol. What is the rate of petrol consumption in km/litre?";
      break;
    case 2:
      question = "A car consumes " + S(l) + " litres of petrol for a distance of " + S(d) +
                 " km. Find the rate of petrol consumption in km/litre.";
      break;
    default:
      question = "A car travels " + S(d) + " km on " + S(l) +
                 " litres of petrol. How far can it go on " + S(l2) + " litres of petrol?";
      answer = S(e) + " km";
  }
  Write(question, answer);
}

}  // namespace generators
