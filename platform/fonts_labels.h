// Fonts by number and static text labels by number, the labels children of a window.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Character height round(points * 96 / 72) pixels, whatever the screen's dpi: the windows are laid
// out in pixels at 96 dpi. Returns false when it cannot be made.
bool loadFont(int number, const std::string& typeface, int points, bool bold);

// Labels created after this are children of that window. False when there is no such window.
bool selectLabelParent(int windowNumber);

// A visible, left-aligned, word-wrapped label; text outside the box is cut off. On a high-DPI
// screen the box and the font are the window scale times larger.
void createLabel(int number, int left, int top, int width, int height, const std::string& text);

enum class LabelColour { text, background };
void setLabelColour(int number, LabelColour which, std::uint32_t rgb);
void setLabelFont(int labelNumber, int fontNumber);

// Brings every window on the screen fully drawn once, without handling user input.
void drawWindowsNow();

void sleepMilliseconds(int milliseconds);

void releaseFonts();

}  // namespace platform
