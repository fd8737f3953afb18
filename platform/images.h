// The off-screen images beside the drawing surface (the strip, a slot on its own), as plain
// samples in the surface's pixel format: 32-bit, or 16-bit 5-6-5 once a surface is open on a
// 16-bit screen; 32-bit while no surface is open, as for the modes without a window. Nothing here
// needs a window or the toolkit.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// An off-screen image of the surface's format, all black. Replaces an image of that number.
void createImage(int number, int width, int height);

// True when some pixel of the image has an alpha below 255.
bool imageHoldsTransparency(int number);

// Reads an image back at 8 bits per channel, rows top first, as red, green, blue bytes. 16-bit
// pixels have their low bits zero (white reads 248, 252, 248). False when there is no such image.
bool readImagePixels(int number, std::vector<std::uint8_t>& rgb, int& width, int& height);
// The image's alpha, one byte a pixel, rows top first: all 255 while it holds no transparency.
bool readImageAlpha(int number, std::vector<std::uint8_t>& alpha);

// Frees every image, and the surface's buffer with them.
void releaseImages();

}  // namespace platform
