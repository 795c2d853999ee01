// Areas of triangles: from a base and a height, and right-angled triangles whose hypotenuse is
// stated to one decimal.

#include <cmath>

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

// Three question makers take half the product of two perpendicular lengths as the area and let a
// drawn row decide whether the area or one of the lengths is asked. The first uses a base and a
// height, the second two different legs of a right angle, the third two equal legs. The hypotenuse
// is only worked out to be stated in the text; the area comes from the legs, so rounding the
// hypotenuse never reaches it.
void L923AreaTriangles1() {
  platform::Random random;
  const int x = random.InRange(3, 25);
  const int y = random.InRange(2, 26);
  // The division is done in double to keep the half of an odd product: 5 by 7 gives 17.5, where
  // whole-number division would give 17.
  const double a = double(x * y) / 2.0;
  // x is the base in rows 1, 2, 3 and 5 and the height in rows 4 and 6.
  static constexpr Phrasing kRows[] = {
      {"Find the area of a triangle with a base of %1 cm and a height of %2 cm.", "%3 cm^2"},
      {"A triangle has a base of %1 cm and a height of %2 cm. Find its area.", "%3 cm^2"},
      {"The area of a triangle is %3 cm^2. Given that its base is %1 cm, find its height.",
       "%2 cm"},
      {"The height of a triangle is %1 cm and its base is %2 cm. Find its area.", "%3 cm^2"},
      {"ABC is an isosceles triangle in which AB = AC and BC = %1 cm. The perpendicular from A to "
       "BC is %2 cm long. Find the area of triangle ABC.",
       "%3 cm^2"},
      {"The height of a triangle is %1 cm and its area is %3 cm^2. Find the length of its base.",
       "%2 cm"},
  };
  const int t = random.InRange(1, 6);
  // Swapping base and height leaves the product unchanged, so one area serves the rows of both
  // readings.
  WriteRow(kRows, t, {Num(x), Num(y), Fmt(a, "#.#")});
}

void L923AreaTriangles2() {
  platform::Random random;
  int p = 0, q = 0;
  // Equal legs are drawn again, which leaves the isosceles case to L923AreaTriangles3.
  do {
    p = random.InRange(2, 20);
    q = random.InRange(2, 20);
  } while (p == q);
  // This is seldom whole: legs 3 and 4 give 5, but legs 2 and 3 give 3.605..., which is stated as
  // 3.6.
  const double h = std::sqrt(double(p * p + q * q));
  const double a = double(p * q) / 2.0;
  static constexpr Phrasing kRows[] = {
      {"ABC is a right-angled triangle in which AB = %1 cm, BC = %2 cm, AC = %3 cm and angle B = "
       "90°. Find the area of triangle ABC.",
       "%4 cm^2"},
      {"In triangle PQR, PQ = %1 cm, QR = %2 cm, angle PQR is a right angle and PR = %3 cm. Find "
       "the area of the triangle.",
       "%4 cm^2"},
      {"The area of triangle XYZ is %4 cm^2. Given that XY = %3 cm, YZ = %1 cm and angle Z = 90°, "
       "find XZ.",
       "%2 cm"},
      {"In triangle ABC, angle C = 90°. AB = %3 cm and BC = %2 cm. If its area is %4 cm^2, find "
       "the length of AC.",
       "%1 cm"},
  };
  const int t = random.InRange(1, 4);
  // %1 and %2 are the legs in all four rows, whatever the letters of the corners, and %3 lies
  // opposite the right angle. A missing leg follows exactly from the area: with area 6 and leg 3
  // it is 2 * 6 / 3 = 4.
  WriteRow(kRows, t, {Num(p), Num(q), Fmt(h, "#.#"), Fmt(a, "#.#")});
}

void L923AreaTriangles3() {
  platform::Random random;
  const int s = random.InRange(1, 20);
  // With both legs equal to s, the squares add up to 2 * s * s: s = 5 gives the root of 50, stated
  // as 7.1.
  const double h = std::sqrt(double(2 * s * s));
  const double a = double(s * s) / 2.0;
  // Row 4 states that the legs are equal as row 3 does ("XY = YZ"), then the area.
  static constexpr Phrasing kRows[] = {
      {"ABC is an isosceles triangle in which AB = AC = %1 cm. Given that angle A = 90°, find the "
       "area of triangle ABC.",
       "%3 cm^2"},
      {"In triangle PQR, PQ = PR = %1 cm. QR = %2 cm and angle P is a right angle. Find the area "
       "of the triangle.",
       "%3 cm^2"},
      {"The area of triangle XYZ is %3 cm^2. Given that XY = YZ and angle Y = 90°, find XY.",
       "%1 cm"},
      {"In triangle ABC, angle C = 90° and AB = %2 cm. Given that AC = BC and its area is %3 "
       "cm^2, find the length of AC.",
       "%1 cm"},
      {"In triangle RST, RS = %2 cm, ST = %1 cm, RT = %1 cm and angle T is a right angle. Find "
       "the area of triangle RST.",
       "%3 cm^2"},
  };
  const int t = random.InRange(1, 5);
  // Rows 1 and 3 leave out %2. Row 3 is solved by doubling the area and taking the root: 12.5
  // becomes 25, so the leg is 5.
  WriteRow(kRows, t, {Num(s), Fmt(h, "#.#"), Fmt(a, "#.#")});
}

}  // namespace generators
