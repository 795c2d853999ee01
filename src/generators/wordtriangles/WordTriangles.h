#pragma once
// Topics 30, "Problems (Pythagoras' Theorem)", and 31, "Problems (Trigonometrical Ratios)": the
// drivers and their members.
//
// Module1::Level is the type of sum: 1 "Easy", 2 "Average", 3 "Challenging". Topic 31 also reads
// the ratio menu, Options().TrigoPopup: 0 "Miscellaneous", 1 "Tangent Ratio", 2 "Sine Ratio",
// 3 "Cosine Ratio".
//
// A member makes its own random-number object, draws its numbers and then its phrasing, and
// writes the question Module1::Q(N) and the answer Module1::Ans1(N) and nothing else: lengths in
// " cm" or " m", angles directly followed by "°", decimals by the system separator with a
// trailing separator dropped.

namespace generators {

// Make one sum at slot Module1::N: a member of the type (and, for topic 31, of the ratio row)
// drawn afresh on every attempt until the question repeats no earlier sum, with the question's
// measured row height in Module1::QHeight1(N). A type or row the topic does not have makes
// nothing and leaves the slot untouched.
void GetSums930();
void GetSums931();

// Topic 30, Easy: the hypotenuse, or a leg, of a lettered right-angled triangle.
void L930Easy1();
void L930Easy2();

// Topic 30, Average: rectangles, squares, equilateral and isosceles triangles.
void L930Average1();  // diagonal of a rectangle (four phrasings)
void L930Average2();  // length of a rectangle from breadth and diagonal
void L930Average3();  // breadth of a rectangle from length and diagonal
void L930Average4();  // diagonal of a square
void L930Average5();  // height of an equilateral triangle
void L930Average6();  // height of an isosceles triangle
void L930Average7();  // base of an isosceles triangle
void L930Average8();  // diagonal of a rectangle (three phrasings)

// Topic 30, Challenging.
void L930Challenge1();  // side of a square from its diagonal
void L930Challenge2();  // side of an equilateral triangle from its height
void L930Challenge3();  // side of a rhombus from its diagonals
void L930Challenge4();  // how far up a wall a ladder reaches
void L930Challenge5();  // second diagonal of a rhombus

// Topic 31, Easy: the value of a ratio from three sides, or an angle from two.
void L931TanEasy1();
void L931TanEasy2();
void L931SinEasy1();
void L931SinEasy2();
void L931CosEasy1();
void L931CosEasy2();

// Topic 31, Average.
void L931TanAverage1();  // side opposite an angle
void L931TanAverage2();  // side adjacent to an angle
void L931TanAverage3();  // distance from a tower
void L931TanAverage4();  // height of a pole
void L931TanAverage5();  // angle of elevation of a building or tower
void L931TanAverage6();  // angle of elevation of a mast or post
void L931SinAverage1();  // side opposite an angle, from the hypotenuse
void L931SinAverage2();  // hypotenuse, from the side opposite an angle
void L931SinAverage3();  // height of a kite
void L931SinAverage4();  // how high a ladder reaches
void L931SinAverage5();  // angle between a ladder and the wall
void L931SinAverage6();  // angle between a ladder and the ground
void L931CosAverage1();  // side adjacent to an angle, from the hypotenuse
void L931CosAverage2();  // hypotenuse, from the side adjacent to an angle
void L931CosAverage3();  // distance of a ladder's foot from the wall
void L931CosAverage4();  // angle between a ladder and the ground
void L931CosAverage5();  // angle between a wire or stay and the ground
void L931CosAverage6();  // breadth of a rectangle

// Topic 31, Challenging.
void L931TanChallenge1();   // height of an isosceles triangle
void L931TanChallenge2();   // diameter of a cone's base
void L931TanChallenge3();   // angle between a rectangle's diagonal and its breadth
void L931TanChallenge4();   // width of a river
void L931TanChallenge5();   // vertical angle of an isosceles triangle
void L931TanChallenge6();   // angle of elevation of the sun
void L931TanChallenge7();   // height of a cliff
void L931TanChallenge8();   // height of a tree on a cliff
void L931TanChallenge9();   // distance between two boats
void L931TanChallenge10();  // distance between two masts
void L931SinChallenge1();   // angle of a rope tied to a boat
void L931SinChallenge2();   // distance between the points of dividers
void L931SinChallenge3();   // how much higher a ladder reaches
void L931SinChallenge4();   // base of an isosceles triangle
void L931SinChallenge5();   // angle between a rectangle's diagonal and its breadth
void L931SinChallenge6();   // shorter diagonal of a rhombus
void L931SinChallenge7();   // breadth of a rectangle
void L931SinChallenge8();   // height gained on a sloping road
void L931CosChallenge1();   // altitude of an isosceles triangle
void L931CosChallenge2();   // angle between a rectangle's diagonal and its length
void L931CosChallenge3();   // shorter diagonal of a rhombus from its larger angle
void L931CosChallenge4();   // length of a rectangle
void L931Coschallenge5();   // rise of a pendulum bob (the name has a small c)
void L931CosChallenge6();   // how far the foot of a ladder moves
void L931TrigoCha1();       // both sides of a rectangle
void L931TrigoCha2();       // both diagonals of a rhombus

}  // namespace generators
