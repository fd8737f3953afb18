// Inside the platform layer: the surface's buffer and the off-screen images as plain samples, for
// the drawing passes, the window that paints them, and tests.
#pragma once

#include "platform/internal/plain_image.h"

namespace platform {

PlainImage* surfaceBuffer();           // null before the surface is opened
PlainImage* surfaceImage(int number);  // null when there is no such image

// Makes the surface's buffer anew, black, in that depth (16 or 32); images made after it take
// its format.
void makeSurfaceBuffer(int width, int height, int depth);

}  // namespace platform
