// The main program: start-up, the frame in its fixed order, and the end. It owns the main window,
// its drawing surface and the strip, all created once and released together at the end.
#include "app/program.h"

#include "app/credits.h"
#include "platform/codecs/sentences.h"
#include "platform/codecs/picture_store.h"
#include "platform/drawing.h"
#include "platform/fonts_labels.h"
#include "platform/image_writer.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/windows.h"
#include "strip/drop.h"
#include "strip/editor.h"
#include "strip/export_dialog.h"
#include "strip/toolbar.h"

std::int32_t lastEvent = 0;

namespace {

constexpr int mainWindowWidth = 545;
constexpr int mainWindowHeight = 79;

// The surface the strip's image belongs to, and the strip on it, black.
void openStrip() {
  platform::openSurface(mainWindowNumber, 0, 0, mainWindowWidth, mainWindowHeight, true, 0, 0);
  createStrip(largeSlotSize);
}

// The surface with its images, and every picture loaded for them.
void releaseStrip() {
  platform::releaseSurface();
  platform::releasePictures();
}

}  // namespace

bool startProgram(std::string& whyNot) {
  lastEvent = 0;
  currentSlot = 0;
  keyLatch = 0;
  importsKeepTransparency = false;
  if (!platform::startUp(whyNot)) return false;
  platform::registerPngWriter();
  platform::openKeyboard();
  if (!platform::openWindow(mainWindowNumber, 0, 0, mainWindowWidth, mainWindowHeight, "Vantrel ToolBar",
                            platform::WindowStyle::captioned)) {
    whyNot = platform::sentence("start-up", "cannot start: the main window cannot be created.");
    return false;
  }
  openStrip();
  nameSlotsOnScreen();
  return true;
}

void runFrame() {
  lastEvent = platform::pollWindowEvent();
  // A drop is taken with its event, before anything of the frame is drawn.
  if (lastEvent == platform::eventDrop) importDroppedFiles();
  if (lastEvent == platform::eventClick || lastEvent == platform::eventDoubleClick) takeSlotClick();
  platform::clearSurface(black);
  platform::sampleKeyboard();
  platform::showImage(toolbarStripImage, 0, stripTop, shownSlotSize / slotSize);
  handleEditorFrame();
  if (editorKeyActs(scanCodeS)) exportStrip();
  platform::presentFrame();
}

void stopProgram() {
  showCredits();
  platform::releaseKeyboard();
  releaseStrip();
  platform::releaseWindows();
  platform::releaseFonts();
  platform::shutDown();
}
