// Inside the platform layer: the one open drawing pass, shared by the image half of the drawing
// (drawing.cpp, on Qt) and the picture half (picture_drawing.cpp, without Qt). Each begin sets how
// the target is sampled, so that sampling a picture needs nothing of Qt.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/terms.h"

class QImage;

namespace platform {

struct DrawingPass {
  QImage* image = nullptr;  // the surface or an off-screen image
  int picture = -1;         // a picture, looked up at each sample: it may be freed meanwhile
  std::vector<std::uint8_t>* alpha = nullptr;  // the image's alpha plane; null for the surface
  bool outlined = false;
  RgbColor (*sample)(int x, int y) = nullptr;  // null with no pass open
  std::uint8_t (*sampleAlpha)(int x, int y) = nullptr;
};

DrawingPass& drawingPass();

}  // namespace platform
