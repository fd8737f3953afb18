// Inside the platform layer: the surface's buffer and its images, for drawing passes and tests.
#pragma once

class QImage;

namespace platform {

QImage* surfaceBuffer();           // null before the surface is opened
QImage* surfaceImage(int number);  // null when there is no such image

}  // namespace platform
