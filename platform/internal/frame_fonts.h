// Inside the platform layer: fonts for the program's own pixels. The frame and the credits are laid
// out in pixels at 96 dpi, so their fonts are sized as at 96 dpi whatever the desktop's font dpi.
#pragma once

#include <QFont>

namespace platform {

// The character height in pixels of a font of that many points at 96 dpi.
int pixelsAt96Dpi(double points);

// The desktop's default font, sized in pixels as at 96 dpi: the font of text drawn into the frame.
QFont frameTextFont();

// Sets up the font database and the frame text font's glyph source, so that the first frame's
// text finds them ready: done while the window manager maps the main window.
void prepareFrameTextFont();

}  // namespace platform
