// Drawing passes: one target at a time (the surface, an off-screen image or a picture), each pass
// starting in the default state: filled shapes, black text on opaque white, pixels copied. Text,
// which needs the toolkit's fonts, is text_drawing.h.
#pragma once

#include <cstdint>

#include "platform/terms.h"

namespace platform {

// Sampling yields it where there is nothing to sample; plotting it sets every bit of the pixel.
constexpr RgbColor noColour = 0xFFFFFFFF;

// Each begin ends the pass still open. A target that does not exist leaves no pass open.
void beginSurfaceDrawing();
void beginImageDrawing(int imageNumber);
void beginPictureDrawing(int pictureNumber);
void endDrawing();

// Boxes drawn after this are outlines, 1 pixel wide, until the pass ends.
void setOutlined();

// Covers columns x .. x+width-1 and rows y .. y+height-1, clipped to the target.
void drawBox(int x, int y, int width, int height, RgbColor rgb);

// Stores the colour at (x, y) of the target in its format: 16-bit keeps the top 5/6/5 bits.
void plotPixel(int x, int y, RgbColor rgb);

// The colour at (x, y) of the target, or noColour outside it or with no pass open.
RgbColor samplePixel(int x, int y);

// Transparency, kept beside the colours at 8 bits whatever the target's format. Plotting with an
// alpha below 255 makes an off-screen image hold transparency (a pixel of alpha 0 stores black);
// plotPixel and boxes make their pixels opaque again.
void plotPixelWithAlpha(int x, int y, RgbColor rgb, std::uint8_t alpha);
// The alpha at (x, y) of the target: 255 where it holds no transparency, outside it or with no
// pass open.
std::uint8_t sampleAlpha(int x, int y);

}  // namespace platform
