// Inside the platform layer: the one open drawing pass, shared by the image half of the drawing
// (drawing.cpp), the picture half (picture_drawing.cpp) and text (text_drawing.cpp, the only one on
// Qt). Each begin sets how the target is sampled.
#pragma once

#include <cstdint>

#include "platform/internal/plain_image.h"
#include "platform/terms.h"

namespace platform {

struct DrawingPass {
  PlainImage* image = nullptr;  // the surface or an off-screen image
  int picture = -1;             // a picture, looked up at each sample: it may be freed meanwhile
  bool withAlpha = false;       // whether the image takes alpha: not the surface
  bool outlined = false;
  RgbColor (*sample)(int x, int y) = nullptr;  // null with no pass open
  std::uint8_t (*sampleAlpha)(int x, int y) = nullptr;
};

DrawingPass& drawingPass();

}  // namespace platform
