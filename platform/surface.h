// The double-buffered drawing surface on the main window and the off-screen images beside it, all
// in the screen's pixel format (32-bit, or 16-bit 5-6-5 on a 16-bit screen).
#pragma once

#include <cstdint>
#include <vector>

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

// An off-screen image of the surface's format, all black. Replaces an image of that number.
void createImage(int number, int width, int height);

// Copies the whole image onto the surface opaquely at (x, y), clipped to the surface, each pixel
// as a block of scale x scale pixels. Where the image holds transparency, its pixels that are not
// opaque are shown over a checkerboard of 4 x 4 image pixels in greys 192 and 128, as picture
// editors show them.
void showImage(int number, int x, int y, int scale);

// True when some pixel of the image has an alpha below 255.
bool imageHoldsTransparency(int number);

// Reads an image back at 8 bits per channel, rows top first, as red, green, blue bytes. 16-bit
// pixels have their low bits zero (white reads 248, 252, 248). False when there is no such image.
bool readImagePixels(int number, std::vector<std::uint8_t>& rgb, int& width, int& height);
// The image's alpha, one byte a pixel, rows top first: all 255 while it holds no transparency.
bool readImageAlpha(int number, std::vector<std::uint8_t>& alpha);

// Ends the open drawing pass, waits (spinning) until more than 1/61 s has passed since the previous
// present's wait ended, then copies the buffer onto the window.
void presentFrame();

// Frees the surface together with all its images.
void releaseSurface();

// Tests choose the pixel format a surface opened afterwards takes, as if the screen had that depth
// (16 or 32); 0 returns to the screen's own.
void useScreenDepthForTesting(int depth);

}  // namespace platform
