// Inside the platform layer: the surface's buffer and its images, for drawing passes and tests.
#pragma once

#include <cstdint>
#include <vector>

class QImage;

namespace platform {

QImage* surfaceBuffer();           // null before the surface is opened
QImage* surfaceImage(int number);  // null when there is no such image
// The image's alpha, width x height, or empty while every pixel is opaque; null when there is no
// such image.
std::vector<std::uint8_t>* surfaceImageAlpha(int number);

}  // namespace platform
