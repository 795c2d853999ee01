#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The one place that turns the framework's font names into the families installed with the
// program's packages (fonts-urw-base35, fonts-dejavu-core). Nothing else names a family.
// "Times" -> "Nimbus Roman"; "Helvetica", "Arial" -> "Nimbus Sans"; "Geneva", "Chicago",
// "Charcoal", "System", "" and any other name -> "DejaVu Sans". Case is ignored.
QString FontFamily(const QString& frameworkName);

// A font for the framework's text state. One point of the framework is one pixel, so the size
// is a pixel size (rounded to a whole pixel, at least 1), never a point size.
QFont MakeFont(const QString& name, double pixelSize, bool bold, bool italic, bool underline);

// The whole pixel size MakeFont gives a requested size.
int FontPixelSize(double pixelSize);

// Line metrics in whole pixels, from the faces' own typographic values (their OS/2 ascender,
// descender and line gap), not from the glyphs' bounding box, which sets lines far apart.
// Line height: ascender + descender + gap (1.2 em for each of the three faces: 14 px at 12).
// Ascent: the baseline's place in that line, the ascender plus half the gap.
double FontLineHeight(const QString& name, double pixelSize);
double FontAscent(const QString& name, double pixelSize);

}  // namespace platform
