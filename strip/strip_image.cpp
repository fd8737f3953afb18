// The strip's off-screen image, made anew at a slot size. Kept apart from toolbar.cpp so that a
// program that only imports (the benchmarks) links no drawing surface, and so no Qt.
#include "platform/surface.h"
#include "strip/toolbar.h"

void createStrip(int size) {
  slotSize = size;
  slotHoldsPicture = {};
  platform::createImage(toolbarStripImage, stripWidth(), stripHeight());
}
