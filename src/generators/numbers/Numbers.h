#pragma once
// Topics 15 "Whole Numbers", 16 "Ratio and Proportion", 17 "Percentages" and 18 "Angle
// Properties of Polygons": the drivers and their members. A member writes the question into
// Q1(N) (the key of the repeat test) and the answer into Ans1(N); for topics 16 and 17 also the
// instruction word into sd1(N). Values are computed in doubles in the order the rules give, so
// that the draws a binary result rejects are rejected; decimal texts use the system separator.

namespace generators {

// Topic 15. Module1::Level: 1 "Addition and Subtraction", 2 "Multiplication and Division",
// 3 "Order of Calculations", 4 "Miscellaneous"; Options().PopupMenu5 == 1 calls the Easy twins.
void GetSums915();
void L915Add();
void L915AddEz();
void L915Subtract();
void L915SubtractEz();
void L915Multiply();
void L915MultiplyEz();
void L915Divide();
void L915DivideEz();
// Order of calculation, forms 1 to 7 (no brackets).
void L915Order01();  // a + b x c
void L915Order01Ez();
void L915Order02();  // a + b ÷ c
void L915Order02Ez();
void L915Order03();  // a – b x c
void L915Order03Ez();
void L915Order04();  // a – b ÷ c
void L915Order04Ez();
void L915Order05();  // a – b – c + d
void L915Order05Ez();
void L915Order06();  // a ÷ b x c
void L915Order06Ez();
void L915Order07();  // a ÷ b ÷ c
void L915Order07Ez();
// Order of calculation, forms 8 to 12 (brackets).
void L915Order08();  // k ÷ (b + a) x d
void L915Order08Ez();
void L915Order09();  // b + c x (d + a)
void L915Order09Ez();
void L915Order10();  // (b – c) x (d + a)
void L915Order10Ez();
void L915Order11();  // b + (c x d – a)
void L915Order11Ez();
void L915Order12();  // b + c [(d – a) x e + f]
void L915Order12Ez();

// Topic 16. Module1::Level: 1 "Express as a Ratio", 2 "Divide a Value in Ratio",
// 3 "Increase/Decrease Ratio", 4 "Proportion".
void GetSums916();
void L916ExpressAsRatio();
void L916DivideRatio1();  // two terms
void L916DivideRatio2();  // three terms
void L916IncreaseDecRatio();
void L916Proportion();

// Topic 17. Module1::Level: 1 "Express as a Percentage", 2 "Percentage of a Value",
// 3 "Increase/Decrease Percent".
void GetSums917();
void L917ExpressPercent1();  // same units
void L917ExpressPercent2();  // mm of cm
void L917ExpressPercent3();  // cm of m
void L917ExpressPercent4();  // thousandths
void L917ExpressPercent5();  // sixtieths
void L917PercentOfValue();
void L917IncrDecrPercent();

// Topic 18. Module1::Level: 1 "Interior Angles", 2 "Exterior Angles", 3 "Number of Sides". The
// question is a whole sentence; sd1 stays empty.
void GetSums918();
void L918FindIntAngle();
void L918FindIntAngleSum();
void L918FindExtAngle();
void L918FindNoOfSides();
void L918FindNoOfSides2();

}  // namespace generators
