// The strip's off-screen image, made anew at a slot size. Kept apart from toolbar.cpp so that a
// program that only imports (the benchmarks) links no images.
#include "platform/images.h"
#include "strip/toolbar.h"

void createStrip(int size) {
  slotSize = size;
  slotHoldsPicture = {};
  platform::createImage(toolbarStripImage, stripWidth(), stripHeight());
}
