// Inside the platform layer: the whole factor by which the program's windows are shown on a
// high-DPI screen. Everything the program draws, and every position it is told, stays in its own
// pixels; only the window widgets are that many times larger on the screen. The dialogs are Qt's
// and scaled by Qt's own factor, which may be fractional (1.5 at 144 dpi): the program's windows
// undo it, so that they stay whole-factor.
#pragma once

#include <string>

namespace platform {

// Where the factor comes from, looked at in this order; an empty or unusable text counts as unset.
struct ScaleSettings {
  std::string qtScaleFactor = {};         // QT_SCALE_FACTOR, "2" or "1.5"
  std::string qtScreenScaleFactors = {};  // QT_SCREEN_SCALE_FACTORS, "2", "2;1" or "DP-1=2;HDMI-1=1"
  std::string gdkScale = {};              // GDK_SCALE, "2"
  double fontDpi = 96;                    // the desktop's font dpi (Xft.dpi)
};

// The first setting that gives a factor of at least 1, rounded down; else font dpi / 96, rounded
// down; never below 1.
int scaleFor(const ScaleSettings& settings);

// Reads the settings from the environment before the toolkit starts; Qt reads them too.
ScaleSettings readScaleSettings();

// Set once at start-up from the settings and Qt's device pixel ratio; 1 and 1 until then.
void useWindowScale(int scale, double toolkitScale);

// Screen pixels per program pixel in the program's windows: their client areas, labels and fonts
// are this many times larger, and a position on one of them divided by it is a program pixel.
int windowScale();

// Qt's size (a logical pixel, in which widgets are placed) of one program pixel: the window scale
// over Qt's device pixel ratio; 1 on a 96-dpi screen, 2/3 at 144 dpi, 1 at 192 dpi.
double logicalPixelsPerProgramPixel();

// The one place a position on a window becomes a program pixel: the pixel whose square holds the
// point, so a point in the right half of a pixel is not rounded into the next one.
int framePixelOf(double windowPosition);

}  // namespace platform
