// The window scale: chosen once at start-up from the desktop's settings, read by the windows, the
// surface's repaint and the credits labels.
#include "platform/internal/screen_scale.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Scales {
  int window = 1;
  double toolkit = 1;
};

Scales& current() {
  static Scales scales;
  return scales;
}

// A factor of at least 1, rounded down; 0 when the text is no such number.
int wholeFactor(const QByteArray& text) {
  bool isNumber = false;
  const double factor = text.trimmed().toDouble(&isNumber);  // C locale, whatever the user's
  return isNumber && std::isfinite(factor) && factor >= 1 && factor < 100 ? static_cast<int>(factor) : 0;
}

// The first screen's factor; a named entry is "name=factor".
int firstScreenFactor(const std::string& factors) {
  const QByteArray first = QByteArray::fromStdString(factors).split(';').first();
  const qsizetype equals = first.indexOf('=');
  return wholeFactor(equals < 0 ? first : first.mid(equals + 1));
}

}  // namespace

int scaleFor(const ScaleSettings& settings) {
  if (const int factor = wholeFactor(QByteArray::fromStdString(settings.qtScaleFactor))) return factor;
  if (const int factor = firstScreenFactor(settings.qtScreenScaleFactors)) return factor;
  if (const int factor = wholeFactor(QByteArray::fromStdString(settings.gdkScale))) return factor;
  return std::max(1, static_cast<int>(settings.fontDpi / 96));
}

ScaleSettings readScaleSettings() {
  ScaleSettings settings;
  settings.qtScaleFactor = qgetenv("QT_SCALE_FACTOR").toStdString();
  settings.qtScreenScaleFactors = qgetenv("QT_SCREEN_SCALE_FACTORS").toStdString();
  settings.gdkScale = qgetenv("GDK_SCALE").toStdString();
  return settings;
}

void useWindowScale(int scale, double toolkitScale) {
  current().window = std::max(scale, 1);
  current().toolkit = toolkitScale > 0 ? toolkitScale : 1;
}

int windowScale() { return current().window; }

double logicalPixelsPerProgramPixel() { return current().window / current().toolkit; }

int framePixelOf(double windowPosition) {
  return static_cast<int>(std::floor(windowPosition / logicalPixelsPerProgramPixel()));
}

}  // namespace platform
