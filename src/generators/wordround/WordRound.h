#pragma once
// Topics 27 "Problems (Pyramids)", 28 "Problems (Cones)" and 29 "Problems (Spheres)": the three
// drivers and their problem makers.
//
// Module1::Level is the type of sum: 1 "Surface Area", 2 "Volume", 3 "Surface Area and Volume".
// For pyramids and cones, Options().PopupMenu5 == 1 ("Easy") keeps only the first members of the
// surface-area and the surface-area-and-volume lists; volumes and spheres ignore the menu.
//
// A problem maker draws the measures of one solid with its own random-number object, then its
// phrasing last, and writes exactly the question Module1::Q(N) (squares and cubes of units as "^2"
// and "^3", a question using π stating the value it takes) and the answer Module1::Ans1(N) (value
// and unit; two asked values in the order asked, joined by "; "). The driver measures the
// question's row height and draws again, member choice included, while the question repeats an
// earlier one.

namespace generators {

// Each makes one word problem at slot Module1::N; a Level other than 1, 2 or 3 makes nothing and
// leaves the slot untouched.
void GetSums927();
void GetSums928();
void GetSums929();

// Topic 27, "Surface Area" (Easy: the first two).
void L927AreaPyramid1();  // square base, face height given
void L927AreaPyramid2();  // rectangular base ABCD, both face heights given
void L927AreaPyramid3();  // square base, height given
void L927AreaPyramid4();  // rectangular base ABCD, height given

// Topic 27, "Volume".
void L927VolPyramid1();  // square base and height given
void L927VolPyramid2();  // rectangular base and height given
void L927VolPyramid3();  // square base and volume given, height asked
void L927VolPyramid4();  // volume and height given, side of the base asked
void L927VolPyramid5();  // rectangular base and volume given, height asked

// Topic 27, "Surface Area and Volume" (Easy: the first two).
void L927AVPyramid1();  // square base, height and face height given
void L927AVPyramid2();  // rectangular base ABCD, height and both face heights given
void L927AVPyramid3();  // square base and height given
void L927AVPyramid4();  // rectangular base ABCD and height given
void L927AVPyramid5();  // square base and volume given: height and area asked
void L927AVPyramid6();  // volume and height given: side of the base and area asked
void L927AVPyramid7();  // rectangular base and volume given: height and area asked

// Topic 28, "Surface Area" (Easy: the first five, which give the slant height).
void L928AreaCone1();  // total surface area, π = 22/7
void L928AreaCone2();  // slant height from the total surface area, π = 22/7
void L928AreaCone3();  // curved surface, π = 22/7
void L928AreaCone4();  // total surface area, π = 3.14
void L928AreaCone5();  // curved surface, π = 3.14
void L928AreaCone6();  // height given: slant height and total surface area, π = 22/7
void L928AreaCone7();  // height given: slant height and total surface area, π = 3.14
void L928AreaCone8();  // height given: slant height and curved surface, π = 3.14

// Topic 28, "Volume".
void L928VolCone1();  // volume, π = 22/7
void L928VolCone2();  // volume, π = 3.14
void L928VolCone3();  // height or radius from a whole volume, π = 22/7
void L928VolCone4();  // height from a volume stated whole, π = 3.14
void L928VolCone5();  // radius or diameter from a volume stated whole, π = 3.14

// Topic 28, "Surface Area and Volume" (Easy: the first two).
void L928AVCone1();  // height and slant height given, π = 22/7
void L928AVCone2();  // height and slant height given, π = 3.14
void L928AVCone3();  // slant height given, π = 22/7
void L928AVCone4();  // height given, volume asked first, π = 22/7
void L928AVCone5();  // whole volume given, π = 22/7
void L928AVCone6();  // volume stated whole and the base given: height asked, π = 3.14
void L928AVCone7();  // volume stated whole and the height given: radius asked, π = 3.14

// Topic 29, "Surface Area".
void L929AreaSphere1();  // sphere, π = 22/7
void L929AreaSphere2();  // sphere, π = 3.14
void L929AreaSphere3();  // sphere, radius from the area, π = 22/7
void L929AreaSphere4();  // sphere, radius from the area, π = 3.14
void L929AreaSphere5();  // solid hemisphere, π = 22/7
void L929AreaSphere6();  // solid hemisphere, π = 3.14
void L929AreaSphere7();  // solid hemisphere, radius from the area, π = 22/7
void L929AreaSphere8();  // solid hemisphere, radius from the area, π = 3.14

// Topic 29, "Volume".
void L929VolSphere1();  // sphere
void L929VolSphere2();  // sphere, radius from the volume
void L929VolSphere3();  // hemisphere
void L929VolSphere4();  // hemisphere, radius from the volume

// Topic 29, "Surface Area and Volume".
void L929AVSphere1();  // sphere, radius given
void L929AVSphere2();  // solid hemisphere, radius given
void L929AVSphere3();  // sphere, surface area given
void L929AVSphere4();  // solid hemisphere, total surface area given
void L929AVSphere5();  // sphere, volume given
void L929AVSphere6();  // solid hemisphere, volume given

}  // namespace generators
