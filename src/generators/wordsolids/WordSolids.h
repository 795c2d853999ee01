#pragma once
// Topics 24 "Problems (Cubes and Cuboids)", 25 "Problems (Prisms)" and 26 "Problems (Cylinders)":
// the three drivers and their problem makers.
//
// Module1::Level is the type of sum: 1 "Surface Area", 2 "Volume", 3 "Surface Area and Volume".
// A problem maker draws the measures of one solid with its own random-number object and writes the
// question Module1::Q(N) (squares and cubes of units as "^2" and "^3") and the answer
// Module1::Ans1(N) (value and unit; two asked values joined by "; "), and nothing else. The driver
// measures the question's row height and draws again while the question repeats an earlier one.

namespace generators {

// Each makes one word problem at slot Module1::N; a Level other than 1, 2 or 3 makes nothing and
// leaves the slot untouched.
void GetSums924();
void GetSums925();
void GetSums926();

// Topic 24, "Surface Area".
void L924AreaCube1();    // side given
void L924AreaCube2();    // surface area given, side asked
void L924AreaCuboid1();  // whole edges in cm
void L924AreaCuboid2();  // edges in mm, height in tens
void L924AreaCuboid3();  // height with one decimal
void L924AreaCuboid4();  // surface area and two edges given, the third asked

// Topic 24, "Volume".
void L924VolCube1();    // side given
void L924VolCube2();    // volume given, side asked
void L924VolCube3();    // capacity in litres asked
void L924VolCube4();    // capacity in litres given, side asked
void L924VolCuboid1();  // three edges given
void L924VolCuboid2();  // liquid in a tank: its volume asked
void L924VolCuboid3();  // volume and two edges given, the third asked
void L924VolCuboid4();  // liquid in a tank: its depth asked

// Topic 24, "Surface Area and Volume".
void L924AVCube1();
void L924AVCube2();
void L924AVCuboid1();
void L924AVCuboid2();
void L924AVCuboid3();  // liquid in a container: depth and wetted area

// Topic 25, "Surface Area".
void L925AreaPrism1();  // right triangle with drawn legs
void L925AreaPrism2();  // right triangle from the table of triples; length asked
void L925AreaPrism3();  // triangle of three sides
void L925AreaPrism4();  // triangle of three sides; length asked
void L925AreaPrism5();  // right trapezium

// Topic 25, "Volume".
void L925VolPrism1();  // right triangle: volume
void L925VolPrism2();  // right triangle: length, area or a side
void L925VolPrism3();  // triangle given by its area: volume
void L925VolPrism4();  // triangle given by its area: length or area
void L925VolPrism5();  // right trapezium: volume
void L925VolPrism6();  // right trapezium: length

// Topic 25, "Surface Area and Volume".
void L925AVPrism1();
void L925AVPrism2();
void L925AVPrism3();
void L925AVPrism4();
void L925AVPrism5();

// Topic 26, "Surface Area".
void L926AreaCylin1();  // pi = 22/7, area asked
void L926AreaCylin2();  // pi = 22/7, height asked
void L926AreaCylin3();  // pi = 3.14, area asked
void L926AreaCylin4();  // pi = 3.14, height asked

// Topic 26, "Volume".
void L926VolCylin1();  // pi = 22/7, volume asked
void L926VolCylin2();  // pi = 22/7, height asked
void L926VolCylin3();  // pi = 3.14, volume asked
void L926VolCylin4();  // pi = 3.14, height asked
void L926VolCylin5();  // metal in a pipe

// Topic 26, "Surface Area and Volume".
void L926AVCylin1();
void L926AVCylin2();
void L926AVCylin3();
void L926AVCylin4();
void L926AVCylin5();
void L926AVCylin6();

}  // namespace generators
