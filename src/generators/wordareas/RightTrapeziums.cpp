// Perimeter and area of a right trapezium. The slanting leg is shown to one decimal and the
// perimeter is the sum of the four sides as the question shows them.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

void L923AreaMisc6() {
  platform::Random random;
  const TrapeziumDraw d = DrawTrapezium(random);
  const int longer = d.reach + d.top;
  const ShownLength slant = Hypotenuse(d.height, d.reach);
  const double p = ((d.top + slant.value) + d.height) + longer;
  const double area = ((d.top + longer) / 2.0) * d.height;
  // Values: t, h, B, s, P, A.
  static constexpr Phrasing kRows[] = {
      {"In a trapezium ABCD, the parallel sides are AD = %1 cm and BC = %3 cm. AB = %2 cm and is "
       "perpendicular to BC. CD = %4 cm. Find the perimeter and area of ABCD.",
       "%5 cm; %6 cm^2"},
      {"PQRS is a trapezium. PS is parallel to QR and angle PQR = 90°. Given that PQ = %2 cm, QR "
       "= %3 cm, RS = %4 cm, and PS = %1 cm, find the perimeter and area of the trapezium.",
       "%5 cm; %6 cm^2"},
      {"The area of a trapezium WXYZ is %6 cm^2 and WX = %4 cm. Its two parallel sides are XY = %3 "
       "cm and WZ = %1 cm. If angle Y is a right angle, find YZ and the perimeter.",
       "%2 cm; %5 cm"},
      {"The area of a trapezium ABCD is %6 cm^2. Angle A = 90° and AB is parallel to DC. If AD = "
       "%2 cm, BC = %4 cm and CD = %1 cm, find the perimeter of the trapezium.",
       "%5 cm"},
      {"The area of a trapezium PQRS is %6 cm^2. PQ is parallel to SR and perpendicular to QR. "
       "Given that QR = %2 cm and PQ = %3 cm and PS = %4 cm, find the perimeter of the trapezium.",
       "%5 cm"},
      {"RSTU is a trapezium in which angle S and angle T are right angles. Given that RS = %1 cm, "
       "ST = %2 cm, TU = %3 cm and UR = %4 cm, find its area and perimeter.",
       "%6 cm^2; %5 cm"},
  };
  const int t = random.InRange(1, 6);
  WriteRow(kRows, t,
           {Num(d.top), Num(d.height), Num(longer), slant.text, Num(p), Fmt(area, "#.#")});
}

}  // namespace generators
