// The double-buffered drawing surface on the main window, in the screen's pixel format (32-bit, or
// 16-bit 5-6-5 on a 16-bit screen), which the off-screen images (platform/images.h) then take.
#pragma once

#include "platform/terms.h"

namespace platform {

// Opens the surface on a window's client area and from then on repaints the window from the
// buffer on every expose. The buffer is width x height, starts black and always covers the client
// area from its top-left corner (enlarged by the window scale), so x, y, stretch, rightMargin and
// bottomMargin are accepted as the program passes them (0, 0, true, 0, 0) and not used.
void openSurface(int windowNumber, int x, int y, int width, int height, bool stretch, int rightMargin,
                 int bottomMargin);

// 16 or 32: the pixel format the surface and every image hold; for tests that set the depth.
int surfaceDepthForTesting();

void clearSurface(RgbColor rgb);

// Copies the whole image onto the surface opaquely at (x, y), clipped to the surface, each pixel
// as a block of scale x scale pixels. Where the image holds transparency, its pixels that are not
// opaque are shown over a checkerboard of 4 x 4 image pixels in greys 192 and 128, as picture
// editors show them.
void showImage(int number, int x, int y, int scale);

// Ends the open drawing pass, waits (spinning) until more than 1/61 s has passed since the previous
// present's wait ended, then copies the buffer onto the window.
void presentFrame();

// Frees the surface together with all its images.
void releaseSurface();

// Tests choose the pixel format a surface opened afterwards takes, as if the screen had that depth
// (16 or 32); 0 returns to the screen's own.
void useScreenDepthForTesting(int depth);

}  // namespace platform
