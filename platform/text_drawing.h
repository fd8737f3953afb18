// Text in the open drawing pass (platform/drawing.h), in the desktop's font: the one drawing that
// needs the toolkit.
#pragma once

#include <string>

namespace platform {

// Text with the top-left of its first character cell at (x, y), black on a white band exactly as
// wide as the text's advance (trailing spaces included) and as high as the font's line. Nothing on
// a picture.
void drawText(int x, int y, const std::string& text);

}  // namespace platform
