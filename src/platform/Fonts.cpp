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

int FontPixelSize(double pixelSize) {
  const double px = std::isfinite(pixelSize) ? std::round(pixelSize) : 12;
  return px < 1 ? 1 : static_cast<int>(px > 1000 ? 1000 : px);
}

namespace {
// Typographic ascender, descender and line gap in em, as the font files declare them.
struct FaceMetrics {
  double ascender, descender, gap;
};
FaceMetrics FaceMetricsOf(const QString& name) {
  const QString family = FontFamily(name);
  if (family == QLatin1String("Nimbus Roman")) return {0.683, 0.317, 0.2};
  if (family == QLatin1String("Nimbus Sans")) return {0.729, 0.271, 0.2};
  return {1556.0 / 2048, 492.0 / 2048, 410.0 / 2048};  // DejaVu Sans
}
}  // namespace

double FontLineHeight(const QString& name, double pixelSize) {
  const FaceMetrics m = FaceMetricsOf(name);
  return std::round(FontPixelSize(pixelSize) * (m.ascender + m.descender + m.gap));
}

double FontAscent(const QString& name, double pixelSize) {
  const FaceMetrics m = FaceMetricsOf(name);
  return std::round(FontPixelSize(pixelSize) * (m.ascender + m.gap / 2));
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
  font.setPixelSize(FontPixelSize(pixelSize));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // Unhinted outlines give the design advances, fractional and the same on every device, so a
  // width measured for the screen is the width printed.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace platform
