#pragma once
// Topics 22, "Problems (Perimeter)", and 23, "Problems (Area)": word problems on the perimeters
// and areas of squares, rectangles, triangles, parallelograms, trapeziums and circles, and a mixed
// type with tiles, paths, semicircles, discs cut from a sheet and rings.
//
// Module1::Level is the type of sum. Perimeter: 1 "Squares and Rectangles" (5 members),
// 2 "Triangles" (3), 3 "Parallelograms, Trapeziums" (5), 4 "Circumference of a Circle" (7).
// Area: 1 "Squares and Rectangles" (5), 2 "Triangles" (3), 3 "Parallelograms, Trapeziums" (4),
// 4 "Circles" (5), 5 "Misc: Area and Perimeter" (10).
//
// Every member makes its own draws with platform::Random::InRange in a fixed order (the numbers
// first, the phrasing last) and writes exactly two texts at slot Module1::N: the question into
// Module1::Q(N) (areas as "cm^2", "m^2" or "mm^2", drawn raised; a question that needs pi states
// the value it was computed with) and the answer into Module1::Ans1(N) (a value and its unit, two
// such parts joined by "; ", or a bare count). A member makes no repeat test and measures
// nothing: the driver does both.

namespace generators {

// Make one word problem at slot Module1::N: draw a member of the type of sum, store the
// question's wrapped height in QHeight1(N) and draw again (member included) while the question
// repeats an earlier sum's. Leave the slot untouched for a Level the topic does not have.
void GetSums922();
void GetSums923();

// Perimeter: squares and rectangles.
void L922PerimeterSquares1();
void L922PerimeterSquares2();
void L922PerimeterRect1();
void L922PerimeterRect2();
void L922PerimeterRect3();

// Perimeter: triangles.
void L922PerimeterTriangle1();
void L922PerimeterTriangle2();
void L922PerimeterTriangle3();

// Perimeter: parallelograms and trapeziums.
void L922PerimeterParm1();
void L922PerimeterParm2();
void L922PerimeterParm3();
void L922PerimeterTrap1();
void L922PerimeterTrap2();

// Perimeter: circumferences of circles.
void L922PerimeterCircle1();
void L922PerimeterCircle2();
void L922PerimeterCircle3();
void L922PerimeterCircle4();
void L922PerimeterCircle5();
void L922PerimeterCircle6();
void L922PerimeterCircle7();

// Area: squares and rectangles.
void L923AreaSquares1();
void L923AreaSquares2();
void L923AreaRect1();
void L923AreaRect2();
void L923AreaRect3();

// Area: triangles.
void L923AreaTriangles1();
void L923AreaTriangles2();
void L923AreaTriangles3();

// Area: parallelograms and trapeziums.
void L923AreaParm1();
void L923AreaParm2();
void L923AreaTrap1();
void L923AreaTrap2();

// Area: circles.
void L923AreaCircle1();
void L923AreaCircle2();
void L923AreaCircle3();
void L923AreaCircle4();
void L923AreaCircle5();

// Area: the mixed type "Misc: Area and Perimeter".
void L923AreaMisc1();   // square tiles covering a floor
void L923AreaMisc2();   // rectangle: area with perimeter
void L923AreaMisc3();   // square: area with perimeter
void L923AreaMisc4();   // circle: circumference with area, pi = 3.14
void L923AreaMisc5();   // circle: circumference with area, pi = 22/7
void L923AreaMisc6();   // right trapezium: perimeter and area
void L923AreaMisc7();   // a path round a rectangular field
void L923AreaMisc8();   // semicircle: perimeter and area
void L923AreaMisc9();   // discs cut from a sheet
void L923AreaMisc10();  // ring between two concentric circles

}  // namespace generators
