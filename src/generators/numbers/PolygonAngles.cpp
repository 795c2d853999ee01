// Topic 18's polygon-angle members. Angles are doubles: 360 ÷ n and 180 less it; one with more
// than three decimals in double precision is drawn again or, for the exterior angle, rounded to
// one decimal place.

#include <array>

#include "generators/common/OneDecPlace.h"
#include "generators/common/Wording.h"
#include "generators/numbers/Draw.h"
#include "generators/numbers/Numbers.h"
#include "platform/Numbers.h"

namespace generators {

namespace {

using numbers::AtMostDecimals;
using numbers::Num;

const QString kDegree = QStringLiteral("\u00B0");

// The name of an n-gon; from 11 sides one of two phrasings, drawn after every other draw.
QString Name(platform::Random& random, int n) {
  static constexpr std::array<const char*, 6> kNames = {"pentagon", "hexagon", "heptagon",
                                                        "octagon",  "nonagon", "decagon"};
  if (n <= 10) return QString::fromUtf8(kNames[n - 5]);
  return random.InRange(1, 2) == 1 ? Num(n) + "-sided polygon" : Num(n) + "-gon";
}

// "a" or "an" before a name that Name gives: by its number as said ("an 11-gon", "an 18-sided
// polygon"), and among the word names only "octagon" takes "an".
QString ArticleBefore(const QString& name) {
  if (name.front().isDigit()) return ArticleFor(name);
  return name == QLatin1String("octagon") ? QStringLiteral("an") : QStringLiteral("a");
}

// An angle sum, (n - 2) x 180, with the system's thousands separator.
QString AngleSum(int n) {
  return platform::Format(double((n - 2) * 180), QStringLiteral("###,###"));
}

}  // namespace

void L918FindIntAngle() {
  platform::Random random;
  int n = 0;
  double i = 0;
  do {
    n = random.InRange(5, 120);
    i = 180 - 360.0 / n;
  } while (!AtMostDecimals(i, 3));
  const QString name = Name(random, n);
  numbers::WriteSum("Find the size of each interior angle of a regular " + name + ".",
                    Num(i) + kDegree);
}

void L918FindIntAngleSum() {
  platform::Random random;
  const int n = random.InRange(5, 120);
  const QString name = Name(random, n);
  numbers::WriteSum(
      "Find the sum of the interior angles of " + ArticleBefore(name) + " " + name + ".",
      AngleSum(n) + kDegree);
}

void L918FindExtAngle() {
  platform::Random random;
  const int n = random.InRange(5, 120);
  const double e = 360.0 / n;
  const QString angle = AtMostDecimals(e, 3) ? Num(e) : OneDecPlace(e);
  const QString name = Name(random, n);
  numbers::WriteSum("Find the size of each exterior angle of a regular " + name + ".",
                    angle + kDegree);
}

void L918FindNoOfSides() {
  platform::Random random;
  int n = 0;
  double e = 0;
  do {
    n = random.InRange(5, 240);
    e = 360.0 / n;
  } while (!AtMostDecimals(e, 3));
  const QString start = QStringLiteral("Find the number of sides of a polygon if each ");
  if (random.InRange(1, 2) == 1)
    numbers::WriteSum(start + "exterior angle is " + Num(e) + kDegree + ".", Num(n));
  else
    numbers::WriteSum(start + "interior angle is " + Num(180 - e) + kDegree + ".", Num(n));
}

void L918FindNoOfSides2() {
  platform::Random random;
  const int n = random.InRange(5, 180);
  numbers::WriteSum(
      "How many sides has a polygon whose sum of interior angles is " + AngleSum(n) + kDegree + "?",
      Num(n));
}

}  // namespace generators
