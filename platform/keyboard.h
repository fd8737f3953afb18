// Keyboard state by scan code, sampled once per frame. Access is held only while the main window
// is the active window: a sampling after it lost activation fails and reads every key up.
#pragma once

#include "platform/terms.h"

namespace platform {

// Makes keyboard access available; it is asked for at the next sampling.
void openKeyboard();

// Takes this frame's snapshot. False (all keys up) when access is not held.
bool sampleKeyboard();

// True when the key is down in the snapshot; anyKey asks whether any key at all is down.
bool isKeyDown(ScanCode scanCode);

void releaseKeyboard();

}  // namespace platform
