#pragma once
// Topic 19, "Problems (Equations)": word problems that the pupil solves with an equation.
//
// Module1::Level is the type of sum: 1 "Simple Equations" (22 members, L919Sp..), 2 "Simultaneous
// Equations" (20 members, L919Sm..), 3 "Quadratic Equations" (15 members, L919Qe..).
//
// Every member draws the solution first and builds the question from it, so the answer comes out
// whole (or in tenths of a money unit, or a half where it says so). It makes its own draws with
// platform::Random::InRange in a fixed order and writes exactly two texts at slot Module1::N: the
// whole question, one paragraph, into Module1::Q(N) (squares as "cm^2" or "m^2", drawn raised),
// and the answer into Module1::Ans1(N). The money members write Module1::CurrSymbol directly
// before every amount. A member makes no repeat test and measures nothing: the driver does both.

namespace generators {

// Makes one word problem at slot Module1::N: draws a member of the type of sum, stores the
// question's wrapped height in QHeight1(N) and draws again (member included) while the question
// repeats an earlier sum's. Leaves the slot untouched for a Level other than 1, 2 or 3.
void GetSums919();

// Simple equations: consecutive numbers, multiples, stickers and ages.
void L919Sp01ConsecutiveNos();
void L919Sp02NrTrebled();
void L919Sp03NrTimes4();
void L919Sp04NrStickers();
void L919Sp05Age1();
void L919Sp06Age2();

// Simple equations: ages, sharing money, two numbers and sweets.
void L919Sp07Age3();
void L919Sp08Age4();
void L919Sp09Age5();
void L919Sp10Money1();
void L919Sp11TwoNrs();
void L919Sp12TwoNrs2();
void L919Sp13Sweets();

// Simple equations: fractions of a number, think of a number, consecutive even and odd numbers,
// sum and difference, a rectangle, books at two prices, an equilateral triangle.
void L919Sp14NrPlusPart();
void L919Sp15ThinkNr();
void L919Sp16ConsEvenNr();
void L919Sp17ConsOddNr();
void L919Sp18TwoNrs3();
void L919Sp19PerRect();
void L919Sp20CostOfBooks();
void L919Sp21ThinkNr2();
void L919Sp22EquilTriangles();

// Simultaneous equations: two numbers.
void L919Sm01TwoNrs();
void L919Sm03TwoNrs3();
void L919Sm10PairOfNrs();
void L919Sm14TwoNrs5();

// Simultaneous equations: fractions of numbers and sharing money.
void L919Sm02TwoNrs2();
void L919Sm04TwoNrs4();
void L919Sm13ShareMoney();

// Simultaneous equations: ages.
void L919Sm05Ages();
void L919Sm19Ages3();
void L919Sm20Ages5();

// Simultaneous equations: prices.
void L919Sm06CostOfItems();
void L919Sm07CostOfFruits();
void L919Sm17CostOfBooks();

// Simultaneous equations: digits and fractions.
void L919Sm08TwoDigitNr();
void L919Sm09Fraction();
void L919Sm11Fraction2();

// Simultaneous equations: shapes and speeds.
void L919Sm12EquilTriangles();
void L919Sm15PerRect();
void L919Sm16Triangle();
void L919Sm18Speed();

// Quadratic equations: numbers.
void L919Qe01NrNSquare();
void L919Qe02SumOfSquares();
void L919Qe03ProdOfNrs();
void L919Qe04SqOfNr();
void L919Qe05SqOfNr2();
void L919Qe06ThinkOfNr();
void L919Qe07SqConsNrs();

// Quadratic equations: ages.
void L919Qe08Ages();
void L919Qe09Ages2();

// Quadratic equations: rectangles and paths.
void L919Qe10PerAreaRect();
void L919Qe14PerAreaRect2();
void L919Qe15PathOfRect();

// Quadratic equations: speed, wages and prices.
void L919Qe11Speed();
void L919Qe12Wages();
void L919Qe13CostOfGoods();

}  // namespace generators
