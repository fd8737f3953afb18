// The slot cursor, the key latch and the mouse on the slots. One latch serves all four editor keys:
// a key acts once per press, and the latch clears only in a frame in which no key at all is down.
#include "strip/editor.h"

#include "platform/codecs/sentences.h"
#include "platform/drawing.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "strip/import_dialog.h"

std::int32_t currentSlot = 0;
std::uint8_t keyLatch = 0;

namespace {

constexpr char helpLine[] = "<RETURN> load picture | <-  -> change position | <S> save  ";

// Drawn before the keys are applied, so a move shows from the next frame on.
void drawOverlay() {
  platform::beginSurfaceDrawing();
  platform::drawText(0, 0, helpLine);
  platform::setOutlined();
  platform::drawBox(shownSlotSize * currentSlot, stripTop, shownSlotSize, shownSlotSize, cursorGreen);
  platform::endDrawing();
}

// What a screen reader says of the window: the slot under the cursor box, the client's button it is
// for, and whether it holds a picture yet.
void describeCursorSlot() {
  const std::string sentence = slotHoldsPicture[currentSlot]
                                   ? platform::sentence("slots", "Slot %1 of %2: %3, holds a picture")
                                   : platform::sentence("slots", "Slot %1 of %2: %3, empty");
  platform::setWindowDescription(mainWindowNumber, platform::fillIn(sentence, {std::to_string(currentSlot + 1),
                                                                               std::to_string(slotCount),
                                                                               slotButtonName(currentSlot)}));
}

}  // namespace

bool editorKeyActs(ScanCode key) {
  if (!platform::isKeyDown(key) || keyLatch) return false;
  keyLatch = 1;
  return true;
}

int slotShownAt(int x, int y) {
  const bool onStrip = x >= 0 && x < shownStripWidth && y >= stripTop && y < stripTop + shownSlotSize;
  return onStrip ? x / shownSlotSize : -1;
}

void nameSlotsOnScreen() {
  for (int slot = 0; slot < slotCount; ++slot)
    platform::addPointerTip(shownSlotSize * slot, stripTop, shownSlotSize, shownSlotSize, slotTitle(slot));
}

void takeSlotClick() {
  platform::Click click;
  if (!platform::takeClick(click)) return;
  const int slot = slotShownAt(click.x, click.y);
  if (slot < 0) return;
  currentSlot = slot;
  if (click.doubled) importPictureIntoSlot();
}

void handleEditorFrame() {
  drawOverlay();
  if (editorKeyActs(scanCodeRight)) ++currentSlot;
  if (editorKeyActs(scanCodeLeft)) --currentSlot;
  if (!platform::isKeyDown(anyKey)) keyLatch = 0;
  if (editorKeyActs(scanCodeReturn)) importPictureIntoSlot();
  // Right on the last slot and Left on the first use up the press and leave the cursor.
  if (currentSlot < 0) currentSlot = 0;
  if (currentSlot > lastSlot) currentSlot = lastSlot;
  describeCursorSlot();
}
