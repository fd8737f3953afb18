// Fonts by number and static text labels by number, the labels children of a window.
#pragma once

#include <string>

#include "platform/terms.h"

namespace platform {

enum class FontWeight { normal, bold };

// Character height round(points * 96 / 72) pixels, whatever the screen's dpi: the windows are laid
// out in pixels at 96 dpi. Returns false when it cannot be made.
bool loadFont(int number, const std::string& typeface, int points, FontWeight weight);

// Labels created after this are children of that window. False when there is no such window.
bool selectLabelParent(int windowNumber);

// A visible, left-aligned, word-wrapped label; text outside the box is cut off. On a high-DPI
// screen the box and the font are the window scale times larger.
void createLabel(int number, int left, int top, int width, int height, const std::string& text);

enum class LabelColour { text, background };
void setLabelColour(int number, LabelColour which, RgbColor rgb);
void setLabelFont(int labelNumber, int fontNumber);

void releaseFonts();

}  // namespace platform
