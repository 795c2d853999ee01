#pragma once
// Topic 6, "Simultaneous Equations", and topic 7, "Quadratic Equations": the drivers and their
// sub-generators.
//
// Topic 6: Module1::Level 1 "Average" (whole solutions), 2 "Challenging" (solutions with
// decimals, coefficients in tenths now and then). Q(N) and Q1(N) hold the two equations,
// Ans1d(N) / Ans2d(N) the solutions x and y, A1d, B1 / A2d, B2 the coefficients.
//
// Topic 7: Module1::Level 1 "Easy", 2 "Average", 3 "Challenging" (equations built from two
// factors), 4 "By Formula". Q(N) holds the equation with two blanks where the raised "2" stands,
// dist1(N) / dp1str(N) the place of that "2", Ai, Bi, Ci the coefficients, Ans1d / Ans2d the
// roots.

namespace generators {

// Makes one pair of equations at slot Module1::N with its two answers; every minus of the
// equations is written as the en dash. Makes nothing for a Level other than 1 or 2.
void GetSums6();

// Draw the solution and the first equation once, then second equations until the pair repeats
// no earlier sum (in either order); the equations are left with hyphen-minus signs.
void L6AverageSums();
void L6ChallengingSums();

// Makes one quadratic equation at slot Module1::N with its two roots as answers. Makes nothing
// for a Level other than 1 ... 4.
void GetSums7();

// The leading coefficient a = p * r of the Average and Challenging equations: Module1::Ai(N) = a,
// Module1::Aa1 = p, Module1::Ab1 = r.
void L7Level2Sums();
void L7Level3Sums();

// A random equation with real roots for the "By Formula" type: Module1::Ai, Bi, Ci (N) and the
// unrounded roots Ans1d(N) (with +sqrt) and Ans2d(N) (with -sqrt).
void L7Level4Sums();

}  // namespace generators
