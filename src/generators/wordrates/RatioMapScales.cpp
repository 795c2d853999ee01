// Map scales: a scale in words written as 1 : n, and lengths between the map and the ground.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// The ratio n is the ground distance in centimetres over the centimetres on the map, so the unit
// drawn sets the factor: 100000 for km, 100 for m. Drawing 4 cm and 6 km reduces to 2 cm to 3 km,
// and 300000 / 2 gives 1 : 150000. Drawing 3 cm and 7 km gives 700000 / 3, which is not whole, so
// everything is drawn again.
void L920RatioScaleMap1() {
  platform::Random r;
  int c = 0, d = 0;
  bool km = true;
  double n = 0;
  // Drawn again, unit and all, until the centimetres on the map divide the ground distance in
  // centimetres.
  do {
    // Equal numbers are refused here because they would reduce to a bare 1 cm to 1 km or 1 cm to 1
    // m.
    do {
      c = r.InRange(1, 10);
      d = r.InRange(1, 10);
    } while (c == d);
    LowestTerms(c, d);
    km = r.InRange(1, 2) == 1;
    n = km ? double(d * 100000) / double(c) : double(d * 100) / double(c);
  } while (!IsWhole(n));
  const QString scale = S(c) + " cm to " + S(d) + (km ? " km" : " m") +
                        ". Express the scale in the form 1 : n, where n is a number.";
  Write((r.InRange(1, 2) == 1 ? "The scale of a map is " : "A map has a scale of ") + scale,
        "1 : " + Grouped3(n));
}

// With s a multiple of 100 from 100 to 1000, 1 cm on the map stands for a whole number of metres,
// 1 to 10. At 1 : 300 a side of 4.5 cm becomes 4.5 * 300 / 100 = 13.5 m, so ground lengths are in
// halves too.
void L920RatioScaleMap2() {
  platform::Random r;
  const int s = 100 * r.InRange(1, 10);
  const double l = r.InRange(3, 20) / 2.0;  // cm on the map, in halves
  // Halves are exact in a double, so comparing with == is reliable; the redraw keeps the plot from
  // being a square.
  double w = r.InRange(3, 20) / 2.0;
  while (w == l) w = r.InRange(3, 20) / 2.0;
  const double groundL = l * s / 100, groundW = w * s / 100;  // m
  const QString scale = "1 : " + Grouped3(s);
  const QString onMap = S(l) + " cm by " + S(w) + " cm";
  const QString onGround = S(groundL) + " m by " + S(groundW) + " m";
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("The scale of a map is " + scale +
                       ". Calculate, in m, the dimensions of a plot of land " + onMap +
                       " on the map.",
                   onGround);
    case 2:
      return Write("Find, in m, the dimensions of a plot of land " + onMap +
                       " on a map with a scale of " + scale + ".",
                   onGround);
    default:
      return Write("The scale of a map is " + scale + ". A plot of land is " + onGround +
                       ". Find, in cm, its dimensions on the map.",
                   onMap);
  }
}

// Since s is a multiple of 100000, 1 cm on the map is a whole number of kilometres: at 1 :
// 400,000, 7.5 cm stands for 4 * 7.5 = 30 km. The last wording turns the problem round, stating
// the distance and asking for e.
void L920RatioScaleMap3() {
  platform::Random r;
  const int s = 100000 * r.InRange(1, 15);
  const double e = r.InRange(3, 20) / 2.0;     // cm on the map, in halves
  const double distance = (s / 100000.0) * e;  // km
  const QString scale = "1 : " + Grouped3(s);
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("The scale of a map is " + scale +
                       ". Find, in km, the distance between two towns " + S(e) +
                       " cm apart on the map.",
                   S(distance) + " km");
    case 2:
      return Write("A railway line is " + S(e) + " cm long on a map with a scale of " + scale +
                       ". Find, in km, the actual length of the railway line.",
                   S(distance) + " km");
    default:
      return Write("Two towns are " + S(distance) + " km apart. Given that the scale of a map is " +
                       scale + ", find, in cm, the distance between the towns on the map.",
                   S(e) + " cm");
  }
}

}  // namespace generators
