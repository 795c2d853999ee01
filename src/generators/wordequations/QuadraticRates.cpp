// Quadratic equations on rates: the speed of a journey from the time a change of speed saves or
// costs, the days worked at two daily wages, and the price of an article from how many a sum buys.
//
// Each states one quantity computed in doubles, in the order given, and accepted only when that
// double equals its Round exactly: a set whose exact value is whole but whose double is not is
// drawn again, as it always has been.

#include "generators/common/Money.h"
#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

namespace {

bool IsWhole(double v) { return v == platform::Round(v); }

}  // namespace

void L919Qe11Speed() {
  platform::Random r;
  const bool faster = r.InRange(1, 2) == 1;
  int distance = 0, speed = 0, change = 0;
  double time = 0;
  QString unit;
  do {
    distance = 10 * r.InRange(8, 30);
    speed = 10 * r.InRange(3, 9);
    change = r.InRange(1, 10);
    const double d = distance, v = speed, i = change;
    time = faster ? d / v - d / (v + i) : d / (v - i) - d / v;
    if (IsWhole(time)) {
      unit = time == 1 ? " hour" : " hours";
    } else {
      time = time * 60;
      unit = " minutes";
    }
  } while (!IsWhole(time));
  const QString t = platform::Str(time);
  Write(faster ? "A man travels a distance of " + S(distance) +
                     " km at a certain speed. He finds that if he increases the speed by " +
                     S(change) + " km/h, he could save " + t + unit +
                     " on the journey. Find the original speed."
               : "A man travels a distance of " + S(distance) +
                     " km at a certain speed. He finds that if he decreased the speed by " +
                     S(change) + " km/h, he would take " + t + unit +
                     " longer for the journey. Find the original speed.",
        S(speed) + " km/h");
}

void L919Qe12Wages() {
  platform::Random r;
  const bool higher = r.InRange(1, 2) == 1;
  int n = 0, d = 0, earned = 0;
  double w = 0;
  do {
    const int k = r.InRange(2, 10);
    n = r.InRange(2, 20);
    d = r.InRange(1, 10);
    earned = 10 * k * (n + d);
    w = double(earned) / double(n) - double(earned) / double(n + d);
  } while (!IsWhole(w) || w >= 11);
  const QString ew = MoneyGrouped(platform::ToInt(w)), ee = MoneyGrouped(earned);
  const QString days = d == 1 ? " day less than " : " days less than ";
  if (higher)
    Write("A's daily wage is " + ew + " more than B's daily wage. A worked " + S(d) + days +
              "B and each of them earned " + ee + ". Find the number of days A worked.",
          S(n) + " days");
  else
    Write("A's daily wage is " + ew + " less than B's daily wage. B worked " + S(d) + days +
              "A and they each earned " + ee + ". Find the number of days A worked.",
          S(n + d) + " days");
}

void L919Qe13CostOfGoods() {
  platform::Random r;
  const bool dearer = r.InRange(1, 2) == 1;
  int p = 0, total = 0, c = 0;
  double f = 0;
  do {
    p = r.InRange(8, 20);
    const int n = r.InRange(5, 20);
    c = r.InRange(1, 3);
    total = p * n;
    f = dearer ? double(n) - double(total) / double(p + c)
               : double(total) / double(p - c) - double(n);
  } while (!IsWhole(f) || f >= 11);
  const QString fewer = platform::Str(f);
  const QString articles = f == 1 ? " article " : " articles ";
  Write("A man bought a certain number of articles for " + MoneyWhole(total) +
            ". If the price per article were " + (dearer ? "increased" : "decreased") + " by " +
            MoneyWhole(c) + ", he would get " + fewer + articles + (dearer ? "less" : "more") +
            ". Find the original price per article.",
        MoneyWhole(p));
}

}  // namespace generators
