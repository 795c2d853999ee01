#include "platform/Fonts.h"

#include <QHash>

#include <cmath>

namespace platform {

QString FontFamily(const QString& frameworkName) {
  // Nimbus Roman and Nimbus Sans carry the metrics of Times and Helvetica, so texts measured in
  // those names keep their widths. Every other name (the system font included) is DejaVu Sans.
  static const QHash<QString, QString> families = {
      {"times", "Nimbus Roman"},
      {"helvetica", "Nimbus Sans"},
      {"arial", "Nimbus Sans"},
  };
  return families.value(frameworkName.trimmed().toLower(), "DejaVu Sans");
}

QFont MakeFont(const QString& name, double pixelSize, bool bold, bool italic, bool underline) {
  const QString family = FontFamily(name);
  QFont font(family);
  // The named family only: a missing family falls back to a face of the same kind rather than
  // whatever fontconfig prefers, and glyphs the face lacks still come from another face.
  font.setFamilies({family});
  font.setStyleHint(family == "Nimbus Roman" ? QFont::Serif : QFont::SansSerif,
                    QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality));
  // One point of the framework is one pixel.
  const double px = std::isfinite(pixelSize) ? std::round(pixelSize) : 12;
  font.setPixelSize(px < 1 ? 1 : static_cast<int>(px > 1000 ? 1000 : px));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // Unhinted outlines give the design advances, fractional and the same on every device, so a
  // width measured for the screen is the width printed.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace platform
