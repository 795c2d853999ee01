// Perimeters of parallelograms and trapeziums. A trapezium is built from its shorter parallel
// side, its height and how far each leg's foot lies beyond that side; each leg is shown to one
// decimal and the perimeter is the sum of the sides as shown, so an asked side is exact.

#include "generators/wordareas/Phrasing.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Random.h"

namespace generators {

using namespace wordareas;

// Each function builds a figure from drawn lengths, adds up its sides and lets WriteRow fill a
// phrasing that asks for the perimeter or for sides. The parallelograms start from a longer and a
// shorter side, as whole numbers or as tenths from DrawTenthsPair. The trapeziums start from
// DrawTrapezium, get their legs from Hypotenuse and their longer parallel side from the top plus
// what the legs reach beyond it. Sides must be final before the perimeter is summed, since the
// asked side is recovered from that sum.
void L922PerimeterParm1() {
  platform::Random random;
  int l = 0, s = 0;
  // The strict test keeps "longer" and "shorter" true in the wording; a pair such as 8 and 8 is
  // drawn again.
  do {
    l = random.InRange(2, 26);
    s = random.InRange(1, 25);
  } while (s >= l);
  // Sides 9 and 4 give 26, and a row that asks for the longer side gets back 26 / 2 - 4 = 9.
  const int p = 2 * l + 2 * s;
  static constexpr Phrasing kRows[] = {
      {"Find the perimeter of a parallelogram with adjacent sides of %1 cm and %2 cm.", "%3 cm"},
      {"The longer side of a parallelogram is %1 m and the shorter side is %2 m. Find its "
       "perimeter.",
       "%3 m"},
      {"The perimeter of a parallelogram is %3 cm. Its shorter side is %2 cm. Find its longer "
       "side.",
       "%1 cm"},
      {"One side of a parallelogram is %1 m long. Given that its perimeter is %3 m, find the "
       "length of its adjacent side.",
       "%2 m"},
      {"A length of wire %3 cm long is bent to form a parallelogram. Find the longer side of the "
       "parallelogram if its shorter side is %2 cm.",
       "%1 cm"},
  };
  const int t = random.InRange(1, 5);
  WriteRow(kRows, t, {Num(l), Num(s), Fmt(p, "#.#")});
}

void L922PerimeterParm2() {
  platform::Random random;
  const TenthsPair drawn = DrawTenthsPair(random);
  // The pair is held in whole tenths, so 84 and 37 become sides of 8.4 and 3.7 with a perimeter of
  // 24.2.
  const double l = drawn.longer / 10.0;
  const double s = drawn.shorter / 10.0;
  const double p = 2.0 * l + 2.0 * s;
  static constexpr Phrasing kRows[] = {
      {"Calculate the perimeter of a parallelogram with two adjacent sides of %1 m and %2 m.",
       "%3 m"},
      {"The lengths of two adjacent sides of a parallelogram are %1 cm and %2 cm. Find its "
       "perimeter.",
       "%3 cm"},
      {"Given that the perimeter of a parallelogram is %3 m and its shorter side is %2 m, find "
       "its longer side.",
       "%1 m"},
      {"Find the side of a parallelogram adjacent to the side with a length of %1 cm, if the "
       "perimeter of the parallelogram is %3 cm.",
       "%2 cm"},
      {"A length of rope %3 m long is used to mark the dimensions of a piece of land shaped like "
       "a parallelogram. Find the longer side of the parallelogram if its shorter side is %2 m.",
       "%1 m"},
  };
  const int t = random.InRange(1, 5);
  // Twice a sum of tenths has one decimal at most, so "#.#" loses nothing but the small binary
  // error of the doubles.
  WriteRow(kRows, t, {Num(l), Num(s), Fmt(p, "#.#")});
}

void L922PerimeterParm3() {
  platform::Random random;
  const TenthsPair drawn = DrawTenthsPair(random);
  double l = drawn.longer / 10.0;
  const double s = drawn.shorter / 10.0;
  // 2 to 5 are ratios of the longer side to the shorter; 6 is no ratio but selects the rhombus
  // question, which keeps both drawn sides.
  const int k = random.InRange(2, 6);
  if (k < 6) l = k * s;  // the drawn longer side is dropped
  // The sum has to follow the replacement of l, or the stated ratio and perimeter would disagree.
  // With s = 3.5 and k = 4, l becomes 14 and the perimeter 35.
  const double p = 2.0 * l + 2.0 * s;
  // A quarter of the perimeter is half the sum of the two sides, so it can need two decimals: 8.4
  // and 3.7 give 6.05, hence the "#.##" below.
  const double rhombus = p / 4.0;  // the side of a rhombus of the same perimeter
  // The ratio chooses the phrasing: row k - 1.
  static constexpr Phrasing kRows[] = {
      {"The longer side of a parallelogram is twice its shorter side. If its perimeter is %4 cm, "
       "find its shorter side.",
       "%2 cm"},
      {"The longer side of a parallelogram is %3 times its shorter side. If its perimeter is "
       "%4 cm, find its shorter side.",
       "%2 cm"},
      {"The perimeter of a parallelogram is %4 cm and its shorter side is one-quarter of its "
       "longer side. Find its longer side.",
       "%1 cm"},
      {"The perimeter of a parallelogram is %4 cm and its longer side is %3 times its shorter "
       "side. Find the dimensions of the parallelogram.",
       "%1 cm by %2 cm"},
      {"A piece of wire can be bent to form a rhombus of side %5 cm. It is then reshaped "
       "into a parallelogram with a longer side of %1 cm. Find the shorter side.",
       "%2 cm"},
  };
  // Rows 1 and 3 have their ratio written out in words, "twice" and "one-quarter", so the rows
  // must stay in the order of k. A wider range for k would need more rows. For k = 6 the value %3
  // is passed but row 5 doesn't show it.
  WriteRow(kRows, k - 1, {Num(l), Num(s), Num(k), Fmt(p, "#.#"), Fmt(rhombus, "#.##")});
}

void L922PerimeterTrap1() {
  platform::Random random;
  const TrapeziumDraw d = DrawTrapezium(random);  // the first leg's distance is d.reach
  // The second leg has a reach of its own, so the two legs can differ in length.
  const int reach2 = random.InRange(1, 8);
  // Both legs slope outwards, so the lower side spans both reaches and the top: 3 + 5 + 2 = 10.
  const int base = d.reach + d.top + reach2;
  // Each leg is the long side of a right-angled triangle formed by the height and that leg's
  // reach: height 4 and reach 3 give 5.
  const ShownLength leg1 = Hypotenuse(d.height, d.reach);
  const ShownLength leg2 = Hypotenuse(d.height, reach2);
  const double p = d.top + leg1.value + leg2.value + base;
  static constexpr Phrasing kRows[] = {
      {"The sides of a trapezium are %1 cm, %2 cm, %3 cm and %4 cm. Find its perimeter.", "%5 cm"},
      {"ABCD is a trapezium in which AB = %2 cm, BC = %3 cm, CD = %4 cm and DA = %1 cm. Find its "
       "perimeter.",
       "%5 cm"},
      {"PQRS is a trapezium in which PS is parallel to QR. Given that PQ = %2 cm, QR = %3 cm, "
       "RS = %4 cm and SP = %1 cm, find its perimeter.",
       "%5 cm"},
      {"The perimeter of a trapezium is %5 cm and three of its sides are %2 cm, %3 cm and %4 cm. "
       "Find the length of its fourth side.",
       "%1 cm"},
      {"The perimeter of a trapezium ABCD is %5 cm. Given that AB = %2 cm, AD = %1 cm, CD = %4 "
       "cm, find BC.",
       "%3 cm"},
  };
  const int t = random.InRange(1, 5);
  // The sides are listed in order round the figure: top, leg, lower side, leg. The legs go in as
  // the text that came with their values, so the question shows the same lengths that were summed.
  WriteRow(kRows, t, {Num(d.top), leg1.text, Num(base), leg2.text, Fmt(p, "#.#")});
}

void L922PerimeterTrap2() {
  platform::Random random;
  const TrapeziumDraw d = DrawTrapezium(random);  // both legs reach d.reach beyond the top
  // Using the same reach at both ends makes the trapezium isosceles, so one leg length serves for
  // both.
  const int base = d.reach + d.top + d.reach;
  const ShownLength leg = Hypotenuse(d.height, d.reach);
  // Summing the shown leg keeps the reverse questions exact. With height 4, reach 2 and top 5, the
  // leg 4.472... is shown as 4.5 and the perimeter is 5 + 9 + 9 = 23, so (23 - 14) / 2 gives 4.5
  // again. The unrounded legs would give 22.9 and a leg of 4.45.
  const double p = d.top + leg.value + leg.value + base;
  static constexpr Phrasing kRows[] = {
      {"ABCD is a trapezium in which AB = CD = %2 cm, BC = %3 cm, and DA = %1 cm. Find its "
       "perimeter.",
       "%4 cm"},
      {"PQRS is a trapezium in which PS is parallel to QR. Given that PQ = RS = %2 cm, QR = %3 "
       "cm, and SP = %1 cm, find its perimeter.",
       "%4 cm"},
      {"The perimeter of an isosceles trapezium is %4 cm and its two parallel sides are %1 cm and "
       "%3 cm respectively. Find the length of each of its two equal sides.",
       "%2 cm"},
      {"The perimeter of a trapezium ABCD in which AB = CD is %4 cm. Given that the 2 parallel "
       "sides are AD = %1 cm and BC = %3 cm, find AB.",
       "%2 cm"},
  };
  const int t = random.InRange(1, 4);
  WriteRow(kRows, t, {Num(d.top), leg.text, Num(base), Fmt(p, "#.#")});
}

}  // namespace generators
