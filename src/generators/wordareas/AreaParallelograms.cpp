// Areas of parallelograms and trapeziums: a parallelogram by its base and height, or by its two
// sides and the perpendiculars onto them; a trapezium, general or right, by its parallel sides
// and the distance between them.

#include <cmath>

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

// Draws a whole base and height, takes the area as their product, and lets one of five wordings
// ask for the area, the height or the base. Each measure is whole, so the questions that work
// backwards from the area divide out exactly.
void L923AreaParm1() {
  platform::Random random;
  int b = 0, h = 0;
  // The height must stay below the base. One wording calls the base the longer side, and the
  // shorter side is at least as long as this height, so h >= b would contradict it. A base of 2 is
  // always redrawn, as h is at least 2.
  do {
    b = random.InRange(2, 26);
    h = random.InRange(2, 20);
  } while (h >= b);
  const int a = b * h;
  // Values: b, h, area, in the order of the list given to WriteRow.
  static constexpr Phrasing kRows[] = {
      {"Find the area of a parallelogram with a base of %1 cm and height of %2 cm.", "%3 cm^2"},
      {"The longer side of a parallelogram is %1 cm and the distance between the two longer "
       "parallel sides is %2 cm. Find its area.",
       "%3 cm^2"},
      {"The area of a parallelogram is %3 cm^2. Its base is %1 cm. Find its height.", "%2 cm"},
      {"The height of a parallelogram is %2 cm. Given that its area is %3 cm^2, find the length "
       "of its base.",
       "%1 cm"},
      {"A parallelogram has a base %1 cm long and a height of %2 cm. Find its area.", "%3 cm^2"},
  };
  // The range is the number of rows, counted from 1, so a new wording needs a higher upper bound
  // here.
  const int t = random.InRange(1, 5);
  WriteRow(kRows, t, {Num(b), Num(h), Fmt(a, "#.#")});
}

void L923AreaParm2() {
  platform::Random random;
  int a = 0, b = 0, h = 0;
  double k = 0;  // the height onto the shorter side
  for (;;) {
    a = random.InRange(2, 26);
    b = random.InRange(2, 20);
    h = random.InRange(2, 20);
    // The cast keeps the fraction: 12 * 8 / 10 must give 9.6, not 9.
    k = (a * h) / double(b);
    // Equal sides would make k equal to h, so a question giving one height would already state the
    // other.
    if (!(b < a)) continue;
    // With h below b, k = a * h / b is below a, so the square root in the next test has a positive
    // argument. Equality would make the figure a rectangle.
    if (!(b - h >= 1)) continue;
    // The foot of the height onto the shorter side lies more than 1 cm inside that side.
    if (!(b - std::sqrt(a * a - k * k) > 1.0)) continue;
    // For a = 12, b = 9, h = 8, k is 10.66..., which fails here and is drawn again.
    if (10 * k == platform::Round(10 * k)) break;  // k has at most one decimal
  }
  const int area = a * h;
  // Values: a, b, h, k, area. Letters change from row to row, but %3 is the height onto the side
  // %1 and %4 the height onto the side %2 throughout.
  static constexpr Phrasing kRows[] = {
      {"ABCD is a parallelogram in which AB = %1 cm and BC = %2 cm. DH is the perpendicular from "
       "D to AB and DK is the perpendicular from D to BC. Given that DH = %3 cm, find DK.",
       "%4 cm"},
      {"PQRS is a parallelogram in which PQ = %2 cm and PS = %1 cm. PX is the perpendicular from "
       "P to QR and PY is the perpendicular from P to RS. If PY = %4 cm, find PX.",
       "%3 cm"},
      {"ABCD is a parallelogram in which AB is parallel to DC. AH is the perpendicular from A to "
       "BC and AK is the perpendicular from A to CD. Given that the area of ABCD = %5 cm^2, AH = "
       "%3 cm and AK = %4 cm, find the dimensions of the parallelogram.",
       "%1 cm; %2 cm"},
      {"ABCD is a parallelogram. AH is the perpendicular from A to BC and AK is the perpendicular "
       "from A to CD. If AB = %2 cm, AH = %3 cm and AK = %4 cm, find the area of the "
       "parallelogram.",
       "%5 cm^2"},
      {"EFGH is a parallelogram. HK is the perpendicular from H to EF and HL is the perpendicular "
       "from H to FG. If HE = %2 cm, HK = %3 cm and HL = %4 cm, find the area of the "
       "parallelogram.",
       "%5 cm^2"},
  };
  const int t = random.InRange(1, 5);
  WriteRow(kRows, t, {Num(a), Num(b), Num(h), Num(k), Fmt(area, "#.#")});
}

// Builds the longer parallel side from the shorter one plus an overhang at each end, then derives
// the slanting side and the area. Top 5, reach 4, height 3 and a second reach of 1 give a longer
// side of 10, a slant of 5 and an area of 22.5.
void L923AreaTrap1() {
  platform::Random random;
  const TrapeziumDraw d = DrawTrapezium(random);  // d.reach at the slanting side PQ
  const int reach2 = random.InRange(1, 8);
  const int longer = d.reach + d.top + reach2;
  // Pythagoras on the height and the first overhang. Only the third wording shows it, as an extra
  // measure the area does not need.
  const double slant = std::sqrt(double(d.height * d.height + d.reach * d.reach));
  // Dividing by 2.0 keeps the half when the parallel sides add up to an odd number; the area then
  // has at most one decimal, which the "#.#" format can hold.
  const double area = ((d.top + longer) / 2.0) * d.height;
  // Values: t, h, B, s, A.
  static constexpr Phrasing kRows[] = {
      {"The two parallel sides of a trapezium are %1 cm and %3 cm respectively. If the "
       "perpendicular distance between the parallel sides is %2 cm, find the area of the "
       "trapezium.",
       "%5 cm^2"},
      {"ABCD is a trapezium in which the parallel sides are AD = %1 cm and BC = %3 cm. The "
       "distance between AD and BC is %2 cm. Find the area of ABCD.",
       "%5 cm^2"},
      {"PQRS is a trapezium in which PS is parallel to QR. The distance between the parallel "
       "sides is %2 cm. Given that PQ = %4 cm, QR = %3 cm and PS = %1 cm, find the area of the "
       "trapezium.",
       "%5 cm^2"},
      {"The area of a trapezium is %5 cm^2. Its two parallel sides are %3 cm and %1 cm. Find the "
       "distance between the parallel sides.",
       "%2 cm"},
      {"The area of a trapezium ABCD is %5 cm^2 and its height is %2 cm. AD is parallel to BC. "
       "Given that AD = %1 cm, find BC.",
       "%3 cm"},
      {"The area of a trapezium PQRS is %5 cm^2. PS is parallel to QR and PH is the perpendicular "
       "from P to QR. Given that QR = %3 cm and PH = %2 cm, find PS.",
       "%1 cm"},
  };
  const int t = random.InRange(1, 6);
  WriteRow(kRows, t, {Num(d.top), Num(d.height), Num(longer), Fmt(slant, "#.#"), Fmt(area, "#.#")});
}

// The right trapezium has one overhang, so its other side is perpendicular to the parallel sides
// and equals the height. That is why %2 appears in the wordings as a side. Top 5, reach 4 and
// height 3 give a longer side of 9, a slant of 5 and an area of 21.
void L923AreaTrap2() {
  platform::Random random;
  const TrapeziumDraw d = DrawTrapezium(random);
  const int longer = d.reach + d.top;
  // Shown by the last wording alone, where the two right angles already make ST the height.
  const double slant = std::sqrt(double(d.height * d.height + d.reach * d.reach));
  const double area = ((d.top + longer) / 2.0) * d.height;
  // Values: t, h, B, s, A.
  static constexpr Phrasing kRows[] = {
      {"ABCD is a trapezium in which the parallel sides are AD = %1 cm and BC = %3 cm. AB = %2 cm "
       "and is perpendicular to BC. Find the area of ABCD.",
       "%5 cm^2"},
      {"PQRS is a trapezium in which PS is parallel to QR. Given that angle PQR = 90°, PQ = %2 "
       "cm, QR = %3 cm and PS = %1 cm, find the area of the trapezium.",
       "%5 cm^2"},
      {"The area of a trapezium WXYZ is %5 cm^2. Its two parallel sides are XY = %3 cm and WZ = %1 "
       "cm. If angle Y is a right angle, find YZ.",
       "%2 cm"},
      {"The area of a trapezium ABCD is %5 cm^2. Angle A = 90° and AB is parallel to DC. If AD = "
       "%2 cm and CD = %1 cm, find AB.",
       "%3 cm"},
      {"The area of a trapezium PQRS is %5 cm^2. PQ is parallel to SR and perpendicular to QR. "
       "Given that QR = %2 cm and PQ = %3 cm, find RS.",
       "%1 cm"},
      {"RSTU is a trapezium in which angle S and angle T are right angles. Given that RS = %1 cm, "
       "ST = %2 cm, TU = %3 cm and UR = %4 cm, find its area.",
       "%5 cm^2"},
  };
  const int t = random.InRange(1, 6);
  WriteRow(kRows, t, {Num(d.top), Num(d.height), Num(longer), Fmt(slant, "#.#"), Fmt(area, "#.#")});
}

}  // namespace generators
