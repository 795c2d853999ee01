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

}  // namespace platform
