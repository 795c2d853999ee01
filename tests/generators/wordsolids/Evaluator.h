#pragma once
// An evaluator of the solid-figure word problems that works from the texts alone: it reads the
// measures a question states (by the words around each number), finds what the question asks and
// in which order, works the answer out in exact arithmetic, and compares it with the answer text.

#include <QString>
#include <string>

namespace wordsolids_test {

// The solid a question is about, as the member table of the tests names it.
enum class Solid {
  Cube,            // a cube, or a cubic container in litres
  Cuboid,          // a solid cuboid: three edges, or two and the area or the volume
  Tank,            // liquid in a rectangular tank
  RightPrism,      // a right triangle named by its vertices (AB, BC, AC ...)
  TriplePrism,     // the same, its sides from the table of whole right triangles
  SidedPrism,      // a triangle of three stated sides and its stated area
  AreaPrism,       // a triangle known by its area only
  TrapeziumPrism,  // a trapezium with a right angle
  Cylinder,        // a closed cylinder, π stated at the end
  Pipe,            // the metal of a pipe
};

// The separators the texts are written with.
struct Separators {
  QString decimal = ".";
  QString group = ",";
};

// Empty when the answer is the right one for the question, else what is wrong.
std::string CheckAnswer(Solid solid, const QString& question, const QString& answer,
                        const Separators& sep);

// Empty when every number of the text is written cleanly: no exponent, "nan", "inf" or sign, at
// most maxDecimals decimals and no trailing zero among them, no trailing decimal separator.
std::string CheckNumberTexts(const QString& text, int maxDecimals, const Separators& sep);

// The question with every number replaced by "#": one skeleton per phrasing (and unit).
QString Skeleton(const QString& question);

}  // namespace wordsolids_test
