// Quadratic equations on rectangles: the sides from the area and their difference, the sides from
// the perimeter and the area, and the width of a path around a lawn.

#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

// The sides are drawn first and the question is worked out from them, so the answer is whole
// without a retry. With b = 4 and d = 3 the length is 7 and the stated area 28; b(b + 3) = 28 also
// has the root -7, which a breadth rules out.
void L919Qe10PerAreaRect() {
  platform::Random r;
  const int b = r.InRange(2, 10);
  const int d = r.InRange(1, 6);
  const int l = b + d;
  const QString area = S(b * l) + " cm^2. ";
  if (r.InRange(1, 2) == 1)
    Write("The length of a rectangle is " + S(d) + " cm longer than its breadth. Its area is " +
              area + "Find the dimensions of the rectangle.",
          "L " + S(l) + " cm, B " + S(b) + " cm");
  else
    Write("The breadth of a rectangle is " + S(d) + " cm shorter than its length. Its area is " +
              area + "Find its breadth.",
          "Breadth " + S(b) + " cm");
}

// d is at least 1, so the length is strictly the larger side and the "L" and "B" of the answer
// cannot be swapped. Sides 7 and 4 give perimeter 22 and area 28.
void L919Qe14PerAreaRect2() {
  platform::Random r;
  const int b = r.InRange(2, 10);
  const int d = r.InRange(1, 6);
  const int l = b + d;
  const QString area = S(b * l), perimeter = S(2 * b + 2 * l);
  Write(r.InRange(1, 2) == 1
            ? "The perimeter of a rectangle is " + perimeter + " cm and its area is " + area +
                  " cm^2. Find the dimensions of the rectangle."
            : "The area of a rectangle is " + area + " cm^2. Its perimeter is " + perimeter +
                  " cm. Find the length and breadth of the rectangle.",
        "L " + S(l) + " cm, B " + S(b) + " cm");
}

void L919Qe15PathOfRect() {
  platform::Random r;
  int b = 0, d = 0, w = 0;
  // The path must be narrower than the lawn's breadth. b is at least 3, so a width of 1 or 2
  // passes for any lawn and the loop ends.
  do {
    b = r.InRange(3, 10);
    d = r.InRange(1, 6);
    w = r.InRange(1, 5);
  } while (w >= b);
  const int l = b + d;
  // The path runs along both sides of the lawn, so each outer side grows by 2w. A 6 by 4 lawn with
  // w = 1 gives 8 x 6 - 24 = 24.
  const QString area = S((b + 2 * w) * (l + 2 * w) - b * l);
  const QString lawn = S(l) + " m by " + S(b) + " m";
  Write(r.InRange(1, 2) == 1
            ? "A rectangular lawn " + lawn +
                  " has a path of uniform width around it. Find the width of the path if its "
                  "area is " +
                  area + " m^2."
            : "A path of uniform width, with an area of " + area +
                  " m^2, surrounds a rectangular lawn " + lawn + ". Find the width of the path.",
        S(w) + " m");
}

}  // namespace generators
