// The worked examples of the integer sub-generators, each made from scripted draws: the draws
// are consumed in the order the generator makes them, and the question text and value match.

#include <cstdlib>

#include "generators/support/GeneratorTest.h"
#include "generators/integers/Integers.h"

namespace {

using namespace generators;

// One row of the table: a sub-generator, the draws to feed it, and the sum it must make of them.
struct Example {
  const char* name;
  // The sub-generators take no arguments and return nothing. Their slot comes in through
  // Module1::N, and the results go out through Module1::Q and Module1::A.
  void (*generator)();
  // Must list the draws in the order made, with those the chosen form never shows, because the
  // test accepts no leftovers.
  Script draws;
  // Compared as plain text with ordinary hyphens; the dashes of the displayed version are put in
  // by a later step of the driver.
  QString question;
  // The number the generator leaves in Module1::A, not the answer text of the worksheet.
  int answer;
};

// The common draws of L1Case3Sums: sizes of a and b, their signs, c, then the form number.
Script Common3(int a, int b, int c, int form) {
  // The order matters: both sizes, then both signs, then c with its own sign. Rows append what
  // their form draws next. Form 2c shows a choice made from these values: 9 and -3 differ by 12
  // and give [9 - (-3)]^2 + 5, but 10 and -3 differ by 13, so the sum is used and c is subtracted,
  // [10 + (-3)]^2 - 5 = 44. Equal terms take the sum as well, as the difference would be 0.
  return Script()
      .Mag(std::abs(a), 30, 3)
      .Mag(std::abs(b), 10, 2)
      .Neg(a < 0)
      .Neg(b < 0)
      .Mag(std::abs(c), 10, 2)
      .Neg(c < 0)
      .Mag(form, 10, 1);
}

// L1Case3EzSums: a, b and c with their signs, then the form from the random-number object.
Script Common3Ez(int a, int b, int c, int form) {
  return Script()
      .Mag(std::abs(a), 30, 3)
      .Neg(a < 0)
      .Mag(std::abs(b), 12, 2)
      .Neg(b < 0)
      .Mag(std::abs(c), 10, 2)
      .Neg(c < 0)
      .Range(1, 5, form);
}

// A signed size drawn as Round(Rnd*k + l) and then its sign.
Script Signed(int v, double k, double l) { return Script().Mag(std::abs(v), k, l).Neg(v < 0); }

// Rows are grouped by sub-generator and chosen to sit on both sides of a decision. Read a script
// from left to right as the generator's own sequence: sizes and signs first, then the draw that
// picks the form, then whatever that form still needs. Numbers drawn before the form is known may
// be missing from the question, such as the 1, -3 and 2 that open the average quotients. When a
// generator gains, loses or moves a draw, all rows that pass through that place need the same
// change.
std::vector<Example> Examples() {
  // Quotients are built backwards so that they come out whole. In "Average quotient halved" the
  // quotient 14 and the divisor 7 are drawn, 14 x 7 = 98 becomes the dividend, and the even 14 is
  // divided by 2 to give 7. A quotient of 12 is halved too, though 3 also divides it; -15 is
  // divided by 3, and 13 is left as it is. In the easy sums two positive draws get a minus sign on
  // the second number, so 3 and 4 become 3 x (-4). Brackets grow from round to square to curly as
  // negative terms or inner brackets nest inside them.
  return {
      // Addition and subtraction.
      {"Ez a - b, both negative", L1Case1EzSums,
       Script().Mag(45, 120, 1).Mag(67, 125, 5).Neg(true).Neg(true).Unit(0.7), "-45 - (-67)", 22},
      {"Ez both drawn positive, plus", L1Case1EzSums,
       Script().Mag(12, 120, 1).Mag(30, 125, 5).Neg(false).Neg(false).Unit(0.2), "12 + (-30)", -18},
      {"Ez both drawn positive, minus", L1Case1EzSums,
       Script().Mag(12, 120, 1).Mag(30, 125, 5).Neg(false).Neg(false).Unit(0.5), "12 - (-30)", 42},
      {"Average a + b - c, c negative", L1Case1Sums,
       Script()
           .Mag(200, 250, 1)
           .Mag(5, 150, 5)
           .Neg(false)
           .Neg(true)
           .Mag(53, 50, 3)
           .Neg(true)
           .Unit(0.55),
       "200 + (-5) - (-53)", 248},
      {"Average r on a threshold takes the next row", L1Case1Sums,
       Script()
           .Mag(10, 250, 1)
           .Mag(20, 150, 5)
           .Neg(true)
           .Neg(false)
           .Mag(7, 50, 3)
           .Neg(false)
           .Unit(0.3),
       "-10 + 20 + 7", 17},
      {"Average a - b - c", L1Case1Sums,
       Script()
           .Mag(100, 250, 1)
           .Mag(50, 150, 5)
           .Neg(false)
           .Neg(false)
           .Mag(4, 50, 3)
           .Neg(true)
           .Unit(0.95),
       "100 - (-50) - (-4)", 154},
      {"Average a - b + c", L1Case1Sums,
       Script()
           .Mag(251, 250, 1)
           .Mag(155, 150, 5)
           .Neg(true)
           .Neg(false)
           .Mag(3, 50, 3)
           .Neg(false)
           .Unit(0.6),
       "-251 - 155 + 3", -403},
      {"Ez1 negative a, plus", L1Case1EzSums1,
       Script().Mag(7, 20, 1).Mag(12, 25, 3).Neg(true, 0.8).Unit(0.2), "-7 + 12", 5},
      {"Ez1 positive a, minus", L1Case1EzSums1,
       Script().Mag(7, 20, 1).Mag(12, 25, 3).Neg(false, 0.8).Unit(0.6), "7 - 12", -5},
      {"Ez2 a + b - c", L1Case1EzSums2,
       Script().Mag(3, 20, 1).Mag(10, 25, 3).Neg(true, 0.8).Mag(5, 20, 3).Unit(0.4), "-3 + 10 - 5",
       2},
      {"Ez2 a - b - c", L1Case1EzSums2,
       Script().Mag(3, 20, 1).Mag(10, 25, 3).Neg(true, 0.8).Mag(5, 20, 3).Unit(0.75), "-3 - 10 - 5",
       -18},

      // Multiplication and division.
      {"Ez product", L1Case2EzSums, Signed(7, 20, 1).Then(Signed(-12, 10, 3)).Unit(0.25),
       "7 x (-12)", -84},
      {"Ez product, both drawn positive", L1Case2EzSums,
       Signed(3, 20, 1).Then(Signed(4, 10, 3)).Unit(0.25), "3 x (-4)", -12},
      {"Ez quotient", L1Case2EzSums,
       Signed(5, 20, 1)
           .Then(Signed(4, 10, 3))
           .Unit(0.75)
           .Then(Signed(9, 15, 3))
           .Mag(6, 7, 5)
           .NegAbove(false),
       "54 \u00F7 (-6)", -9},
      {"Ez quotient, negative divisor drawn", L1Case2EzSums,
       Signed(5, 20, 1)
           .Then(Signed(4, 10, 3))
           .Unit(0.75)
           .Then(Signed(-18, 15, 3))
           .Mag(12, 7, 5)
           .NegAbove(true),
       "216 \u00F7 (-12)", -18},
      {"Average product of two", L1Case2Sums,
       Signed(-23, 30, 1).Then(Signed(5, 10, 3)).Mag(8, 10, 2).NegAbove(true).Unit(0.2), "-23 x 5",
       -115},
      {"Average product of three", L1Case2Sums,
       Signed(-23, 30, 1).Then(Signed(-5, 10, 3)).Mag(8, 10, 2).NegAbove(true).Unit(0.5),
       "-23 x (-5) x (-8)", -920},
      {"Average quotient then multiplier, divisor made negative", L1Case2Sums,
       Signed(1, 30, 1)
           .Then(Signed(-3, 10, 3))
           .Mag(2, 10, 2)
           .NegAbove(false)
           .Unit(0.6)
           .Then(Signed(6, 30, 3))
           .Unit(0.25)
           .Mag(4, 10, 2)
           .Mag(5, 5, 2),
       "24 \u00F7 (-4) x 5", -30},
      {"Average quotient then multiplier, divisor drawn negative", L1Case2Sums,
       Signed(1, 30, 1)
           .Then(Signed(-3, 10, 3))
           .Mag(2, 10, 2)
           .NegAbove(false)
           .Unit(0.6)
           .Then(Signed(6, 30, 3))
           .Unit(0.75)
           .Mag(4, 10, 2)
           .Mag(5, 5, 2),
       "-24 \u00F7 (-4) x (-5)", -30},
      {"Average quotient halved", L1Case2Sums,
       Signed(1, 30, 1)
           .Then(Signed(-3, 10, 3))
           .Mag(2, 10, 2)
           .NegAbove(false)
           .Unit(0.9)
           .Then(Signed(14, 30, 3))
           .Unit(0.75)
           .Mag(7, 10, 2),
       "-98 \u00F7 (-7) \u00F7 2", 7},
      {"Average quotient, a multiple of 6 is halved", L1Case2Sums,
       Signed(1, 30, 1)
           .Then(Signed(-3, 10, 3))
           .Mag(2, 10, 2)
           .NegAbove(false)
           .Unit(0.9)
           .Then(Signed(12, 30, 3))
           .Unit(0.75)
           .Mag(3, 10, 2),
       "-36 \u00F7 (-3) \u00F7 2", 6},
      {"Average quotient divided by 3", L1Case2Sums,
       Signed(1, 30, 1)
           .Then(Signed(-3, 10, 3))
           .Mag(2, 10, 2)
           .NegAbove(false)
           .Unit(0.9)
           .Then(Signed(-15, 30, 3))
           .Unit(0.25)
           .Mag(3, 10, 2),
       "-45 \u00F7 3 \u00F7 3", -5},
      {"Average plain quotient", L1Case2Sums,
       Signed(1, 30, 1)
           .Then(Signed(-3, 10, 3))
           .Mag(2, 10, 2)
           .NegAbove(false)
           .Unit(0.9)
           .Then(Signed(13, 30, 3))
           .Unit(0.25)
           .Mag(11, 10, 2),
       "143 \u00F7 (-11)", -13},

      // Easy mixed operations.
      {"Ez mixed form 1", L1Case3EzSums, Common3Ez(-12, 5, -3, 1), "-12 + 5 x (-3)", -27},
      {"Ez mixed form 2", L1Case3EzSums, Common3Ez(8, -6, 11, 2), "8 x (-6) - 11", -59},
      {"Ez mixed form 3, round", L1Case3EzSums, Common3Ez(-5, 10, 3, 3), "-5 x (10 - 3)", -35},
      {"Ez mixed form 3, square", L1Case3EzSums, Common3Ez(7, -4, 9, 3), "7 x [(-4) - 9]", -91},
      {"Ez mixed form 4, 3", L1Case3EzSums, Common3Ez(-9, 4, -2, 4), "(-36) \u00F7 3 + 4 x (-2)",
       -20},
      {"Ez mixed form 4, 3 before 5", L1Case3EzSums, Common3Ez(15, 4, 2, 4), "60 \u00F7 3 + 4 x 2",
       28},
      {"Ez mixed form 4, 3 before 7", L1Case3EzSums, Common3Ez(21, 4, 2, 4), "84 \u00F7 3 + 4 x 2",
       36},
      {"Ez mixed form 4, 5", L1Case3EzSums, Common3Ez(10, 2, 7, 4), "40 \u00F7 5 + 2 x 7", 22},
      {"Ez mixed form 4, 7", L1Case3EzSums, Common3Ez(7, 3, -5, 4), "28 \u00F7 7 + 3 x (-5)", -11},
      {"Ez mixed form 4, 2", L1Case3EzSums, Common3Ez(11, 3, 5, 4), "44 \u00F7 2 + 3 x 5", 37},
      {"Ez mixed form 5 plus", L1Case3EzSums,
       Common3Ez(3, 6, 4, 5).Mag(9, 11, 2).Then(Signed(2, 7, 2)).Unit(0.25), "6 + 2 x (9 + 4)", 32},
      {"Ez mixed form 5 plus, c negative", L1Case3EzSums,
       Common3Ez(3, -7, -4, 5).Mag(5, 11, 2).Then(Signed(3, 7, 2)).Unit(0.25),
       "(-7) + 3 x [5 + (-4)]", -4},
      {"Ez mixed form 5 minus", L1Case3EzSums,
       Common3Ez(3, 6, 4, 5).Mag(9, 11, 2).Then(Signed(-2, 7, 2)).Unit(0.75), "6 - (-2) x (9 - 4)",
       16},
      {"Ez mixed form 5 minus, c negative", L1Case3EzSums,
       Common3Ez(3, 12, -2, 5).Mag(3, 11, 2).Then(Signed(4, 7, 2)).Unit(0.75),
       "12 - 4 x [3 - (-2)]", -8},

      // Average mixed operations, forms 1 to 6.
      {"form 1", L1Case3Sums, Common3(15, -3, 7, 1).Then(Signed(-9, 20, 2)), "15 + (-3) x 7 - 9",
       -15},
      {"form 2a", L1Case3Sums,
       Common3(10, 3, -7, 2).Then(Signed(-5, 10, 2)).Mag(2, 1, 2).Mag(3, 2, 1).Unit(0.1),
       "(-5)^2 - (-7) + 3^3", 59},
      {"form 2b", L1Case3Sums,
       Common3(10, -2, 6, 2).Then(Signed(4, 10, 2)).Mag(3, 1, 2).Mag(2, 2, 1).Unit(0.5),
       "4^3 + 6 - (-2)^2", 66},
      {"form 2a, exponent 1", L1Case3Sums,
       Common3(10, -3, 7, 2).Then(Signed(-5, 10, 2)).Mag(2, 1, 2).Mag(1, 2, 1).Unit(0.1),
       "(-5)^2 - 7 + (-3)^1", 15},
      {"form 2c difference, round", L1Case3Sums,
       Common3(10, 4, 6, 2).Then(Signed(9, 10, 2)).Mag(2, 1, 2).Mag(2, 2, 1).Unit(0.8),
       "(9 - 4)^2 + 6", 31},
      {"form 2c difference, square", L1Case3Sums,
       Common3(10, -3, 5, 2).Then(Signed(9, 10, 2)).Mag(2, 1, 2).Mag(2, 2, 1).Unit(0.8),
       "[9 - (-3)]^2 + 5", 149},
      {"form 2c sum at a difference of 13", L1Case3Sums,
       Common3(10, -3, 5, 2).Then(Signed(10, 10, 2)).Mag(2, 1, 2).Mag(2, 2, 1).Unit(0.8),
       "[10 + (-3)]^2 - 5", 44},
      {"form 2c equal terms take the sum", L1Case3Sums,
       Common3(10, 12, 5, 2).Then(Signed(12, 10, 2)).Mag(3, 1, 2).Mag(2, 2, 1).Unit(0.8),
       "(12 + 12)^3 - 5", 13819},
      {"form 2c equal negative terms", L1Case3Sums,
       Common3(10, -3, 4, 2).Then(Signed(-3, 10, 2)).Mag(2, 1, 2).Mag(2, 2, 1).Unit(0.8),
       "[(-3) + (-3)]^2 - 4", 32},
      {"form 2c zero base", L1Case3Sums,
       Common3(10, -8, 6, 2).Then(Signed(8, 10, 2)).Mag(3, 1, 2).Mag(2, 2, 1).Unit(0.8),
       "[8 + (-8)]^3 - 6", -6},
      {"form 3", L1Case3Sums, Common3(-15, -3, 7, 3).Then(Signed(9, 20, 2)), "-15 x (-3) - 7 + 9",
       47},
      {"form 4, square", L1Case3Sums, Common3(7, -3, 5, 4).Then(Signed(4, 20, 2)),
       "7 x [(-3) - 5] + 4", -52},
      {"form 4, round", L1Case3Sums, Common3(7, 3, 5, 4).Then(Signed(4, 20, 2)), "7 x (3 - 5) + 4",
       -10},
      {"form 4, zero bracket", L1Case3Sums, Common3(7, 5, 5, 4).Then(Signed(4, 20, 2)),
       "7 x (5 - 5) + 4", 4},
      {"form 5, square", L1Case3Sums, Common3(12, 4, -2, 5).Mag(3, 2, 2), "3[12 - 4 x (-2)]", 60},
      {"form 5, round with negative a", L1Case3Sums, Common3(-15, 4, 2, 5).Mag(2, 2, 2),
       "2(-15 - 4 x 2)", -46},
      {"form 5, zero", L1Case3Sums, Common3(12, 3, 4, 5).Mag(2, 2, 2), "2(12 - 3 x 4)", 0},
      {"form 6, 3", L1Case3Sums, Common3(-15, 4, -7, 6), "(-60) \u00F7 3 + 4 x (-7)", -48},
      {"form 6, 5", L1Case3Sums, Common3(20, 2, 3, 6), "80 \u00F7 5 + 2 x 3", 22},
      {"form 6, 7", L1Case3Sums, Common3(28, 2, 3, 6), "112 \u00F7 7 + 2 x 3", 22},
      {"form 6, 2", L1Case3Sums, Common3(32, 2, 3, 6), "128 \u00F7 2 + 2 x 3", 70},
      {"form 6, 3 before 7", L1Case3Sums, Common3(21, 2, 3, 6), "84 \u00F7 3 + 2 x 3", 34},

      // Forms 7 to 11.
      {"form 7 minus, low", L1Case3Sums, Common3(7, 5, 3, 7).Mag(4, 3, 2).Unit(0.25),
       "[(28 - 12) \u00F7 4 - 5] x 3", -3},
      {"form 7 minus, high", L1Case3Sums, Common3(7, 5, -3, 7).Mag(4, 3, 2).Unit(0.25),
       "{[28 - (-12)] \u00F7 4 - 5} x (-3)", -15},
      {"form 7 plus, negative a", L1Case3Sums, Common3(-9, -4, 2, 7).Mag(3, 3, 2).Unit(0.75),
       "[(-27 - 6) \u00F7 3 + (-4)] x 2", -30},
      {"form 7 plus, high", L1Case3Sums, Common3(12, -6, -5, 7).Mag(2, 3, 2).Unit(0.75),
       "{[24 - (-10)] \u00F7 2 + (-6)} x (-5)", -55},
      {"form 7 zero bracket", L1Case3Sums, Common3(3, 5, 3, 7).Mag(4, 3, 2).Unit(0.25),
       "[(12 - 12) \u00F7 4 - 5] x 3", -15},
      {"form 8 low", L1Case3Sums, Common3(15, 4, 6, 8).Then(Signed(3, 3, 2)).Then(Signed(5, 7, 2)),
       "[(15 - 4) x 5 + 6] x 3", 183},
      {"form 8 high", L1Case3Sums,
       Common3(15, -4, 6, 8).Then(Signed(-3, 3, 2)).Then(Signed(-5, 7, 2)),
       "{[15 - (-4)] x (-5) + 6} x (-3)", 267},
      {"form 8 low with negative d", L1Case3Sums,
       Common3(-8, 7, -3, 8).Then(Signed(2, 3, 2)).Then(Signed(-9, 7, 2)),
       "[(-8 - 7) x (-9) + (-3)] x 2", 264},
      {"form 9 first", L1Case3Sums,
       Common3(20, 6, 3, 9).Mag(7, 11, 2).Then(Signed(4, 7, 2)).Unit(0.25), "20 - 6 + 4 x (7 + 3)",
       54},
      {"form 9 second, square", L1Case3Sums,
       Common3(4, 3, -2, 9).Mag(9, 11, 2).Then(Signed(-3, 7, 2)).Unit(0.75),
       "4 + 3 - (-3) x [9 - (-2)]", 40},
      {"form 9 negative first term", L1Case3Sums,
       Common3(-11, -5, 8, 9).Mag(12, 11, 2).Then(Signed(6, 7, 2)).Unit(0.75),
       "-11 + (-5) - 6 x (12 - 8)", -40},
      {"form 10 plus, low", L1Case3Sums,
       Common3(25, 3, 4, 10).Then(Signed(2, 3, 2)).Then(Signed(6, 11, 2)).Unit(0.25),
       "[25 - (3 + 6) x 2] + 4", 11},
      {"form 10 plus, high for b", L1Case3Sums,
       Common3(25, -3, 4, 10).Then(Signed(-2, 3, 2)).Then(Signed(6, 11, 2)).Unit(0.25),
       "{25 - [(-3) + 6] x (-2)} + 4", 35},
      {"form 10 minus, high for d", L1Case3Sums,
       Common3(25, 3, -4, 10).Then(Signed(3, 3, 2)).Then(Signed(-10, 11, 2)).Unit(0.75),
       "{25 - [3 - (-10)] x 3} - (-4)", -10},
      {"form 10 minus, negative first term", L1Case3Sums,
       Common3(-6, 5, 2, 10).Then(Signed(4, 3, 2)).Then(Signed(3, 11, 2)).Unit(0.75),
       "[-6 - (5 - 3) x 4] - 2", -16},
      {"form 11 first, low", L1Case3Sums,
       Common3(18, 7, 3, 11).Mag(2, 3, 2).Unit(0.75).Mag(5, 11, 2).Unit(0.25),
       "18 - [7 - (5 + 3)] x 2", 20},
      {"form 11 first, high, b and d bare", L1Case3Sums,
       Common3(18, -7, -3, 11).Mag(2, 3, 2).Unit(0.25).Mag(5, 11, 2).Unit(0.25),
       "18 - {-7 - [-5 + (-3)]} x (-2)", 20},
      {"form 11 second, high", L1Case3Sums,
       Common3(30, 9, -2, 11).Mag(5, 3, 2).Unit(0.25).Mag(12, 11, 2).Unit(0.75),
       "30 + {9 - [-12 - (-2)]} x (-5)", -65},
      {"form 11 second, low", L1Case3Sums,
       Common3(-10, 4, 6, 11).Mag(3, 3, 2).Unit(0.75).Mag(8, 11, 2).Unit(0.75),
       "-10 + [4 - (8 - 6)] x 3", -4},
  };
}

class IntegerExamples : public GeneratorTest {};

// Plays each row through its generator directly, without the driver, so no pick, no redraw and no
// displayed text are involved. A failing row is named by the trace.
TEST_F(IntegerExamples, ScriptedDrawsGiveTheWorkedExamples) {
  Module1::N = 7;  // any slot: the generators write slot N only
  for (const Example& ex : Examples()) {
    SCOPED_TRACE(ex.name);
    // A fresh source per row keeps a wrong number of draws in one example from shifting the draws
    // of the next.
    platform::ScriptedRandom source(ex.draws.Draws());
    // Goes out of scope at the end of the row, before the source it refers to, as it is declared
    // later.
    platform::ScopedRandomSource guard(&source);
    // Emptied so that a generator that writes nothing cannot pass on the text of the row before.
    Module1::Q[7].clear();
    // A value that no row expects, the largest answer being 13819, so an answer that was never
    // written shows up as a failure. Zero would not do, since "form 5, zero" really gives 0.
    Module1::A = 12345;
    // Stops the whole test on an exception, because the slot and the answer would then mean
    // nothing.
    ASSERT_NO_THROW(ex.generator());
    // Catches a generator that chose a shorter path or skipped a draw, even where the question
    // happens to come out right.
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
    EXPECT_EQ(Module1::Q[7], ex.question);
    // Checked apart from the text, since a wrong bracket or sign rule can change one of the two
    // and leave the other as expected.
    EXPECT_EQ(Module1::A, ex.answer);
    // Looks at the neighbours on both sides, to catch a generator that writes one slot too low or
    // too high. This is why slot 7 is used and not the first one.
    EXPECT_TRUE(Module1::Q[6].isEmpty() && Module1::Q[8].isEmpty());
  }
}

}  // namespace
