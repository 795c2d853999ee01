// Ratio problems on the size of a picture and on the boys and girls of a school.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// Two similar pictures are built from one shape, with breadth to length 1 : 2 or 2 : 3, the
// smaller from a parts and the larger from b. With a = 4, b = 6, shape 2 : 3 and h = 1.5, they
// measure 18 by 12 cm and 27 by 18 cm, and the enlargement is in the ratio 3 : 2.
void L920RatioEnlargePicture() {
  platform::Random r;
  int a = r.InRange(3, 12);
  int b = r.InRange(a + 1, 15);
  const bool oneByTwo = r.InRange(1, 2) == 1;
  const int u = oneByTwo ? 1 : 2, v = oneByTwo ? 2 : 3;  // breadth and length in units
  const double h = r.InRange(1, 8) / 2.0;                // cm in a unit, in halves
  // All four sides must be worked out before LowestTerms overwrites a and b; in the example above,
  // the reduced 2 and 3 would halve both pictures.
  const double smallLength = a * v * h, smallBreadth = a * u * h;
  const double largeLength = b * v * h, largeBreadth = b * u * h;
  LowestTerms(a, b);
  // A smaller picture narrower than 30 cm is enlarged; otherwise the larger one is reduced.
  const bool enlarge = smallBreadth < 30;
  const double fromL = enlarge ? smallLength : largeLength;
  const double fromB = enlarge ? smallBreadth : largeBreadth;
  const double toL = enlarge ? largeLength : smallLength;
  const double toB = enlarge ? largeBreadth : smallBreadth;
  // The ratio puts the new size before the old one, so the larger term leads for an enlargement
  // and the smaller for a reduction.
  const QString change = enlarge ? " cm is enlarged in the ratio " + RatioText({b, a})
                                 : " cm is reduced in the ratio " + RatioText({a, b});
  if (r.InRange(1, 2) == 1) {
    Write("A picture measuring " + S(fromL) + " cm by " + S(fromB) + change +
              ". Find the dimensions of the new picture.",
          S(toL) + " cm by " + S(toB) + " cm");
  } else {
    Write("A rectangular picture " + S(fromL) + " cm by " + S(fromB) + change +
              ". Find the length and breadth of the new picture.",
          "L: " + S(toL) + " cm; B: " + S(toB) + " cm");
  }
}

// The smaller group comes from a and the larger from b, both times the same m * 10, so any total
// splits back into whole numbers of students. With a = 3, b = 4 and m = 20 the groups are 600 and
// 800, the total 1400.
void L920RatioBoysGirls() {
  platform::Random r;
  int a = 0, b = 0;
  // Dividing by 2.0 keeps the half: 3 and 4 pass because 1 is below 1.5, while integer division
  // would refuse them. The smallest a that can pass is 3.
  do {  // the groups differ by less than half the smaller one
    a = r.InRange(1, 9);
    b = r.InRange(a + 1, 12);
  } while (b - a >= a / 2.0);
  int smaller = 0, larger = 0, total = 0;
  // Only m is drawn again, with a and b kept. The loop can always end, since the parts add up to
  // between 7 and 21 and m = 10 then gives a total from 700 to 2100.
  do {
    const int m = r.InRange(10, 90);
    smaller = a * m * 10;
    larger = b * m * 10;
    total = smaller + larger;
  } while (total < 401 || total > 2999);
  LowestTerms(a, b);
  const QString s = Grouped(smaller), l = Grouped3(larger), t = Grouped3(total);
  const QString stated = ". The total number of students is " + t +
                         ". Find the number of boys and the number of girls.";
  const QString enrolment = "The enrolment of a school is " + t +
                            ". The ratio of the number of boys to the number of girls is " +
                            RatioText({a, b}) + ". Find the number of ";
  // Boys are the smaller group except in the second wording, which reverses both the ratio and the
  // answer.
  switch (r.InRange(1, 4)) {
    case 1:
      return Write("The ratio of the number of boys to the number of girls in a school is " +
                       RatioText({a, b}) + stated,
                   "Boys: " + s + "; girls: " + l);
    case 2:
      return Write("The ratio of the number of boys to the number of girls in a school is " +
                       RatioText({b, a}) + stated,
                   "Boys: " + l + "; girls: " + s);
    case 3:
      return Write(enrolment + "boys in the school.", s);
    default:
      return Write(enrolment + "girls in the school.", l);
  }
}

}  // namespace generators
