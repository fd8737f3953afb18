// The keyboard as a table of key states by scan code, filled from the main window's key events.
// Access is held only while the main window is active; losing activation drops it, so the next
// sampling fails and reads every key up, and the one after asks for access again.
#include "platform/keyboard.h"

#include <array>
#include <cstdint>
#include <set>

#include "platform/internal/window_events.h"
#include "platform/internal/window_widgets.h"

namespace platform {
namespace {

enum class Access { neverOpened, notHeld, held };

struct KeyStates {
  std::array<bool, 256> byScanCode{};
  std::set<std::uint32_t> otherKeys;  // keys with no set-1 code still count for "any key"
};

struct KeyboardState {
  Access access = Access::neverOpened;
  bool lostSinceSampling = false;
  KeyStates live;
  KeyStates snapshot;
};

KeyboardState& state() {
  static KeyboardState keyboardState;
  return keyboardState;
}

// X11 and Wayland report the evdev code plus 8. Evdev codes 1 to 88 equal set-1 codes; the
// extended keys get their set-1 code plus 128.
ScanCode scanCodeFor(std::uint32_t nativeScanCode) {
  if (nativeScanCode < 8) return noScanCode;
  const std::uint32_t evdev = nativeScanCode - 8;
  if (evdev >= 1 && evdev <= 88) return static_cast<ScanCode>(evdev);
  switch (evdev) {
    case 96: return 156;   // keypad Enter
    case 97: return 157;   // right Ctrl
    case 98: return 181;   // keypad /
    case 100: return 184;  // right Alt
    case 102: return 199;  // Home
    case 103: return 200;  // Up
    case 104: return 201;  // Page Up
    case 105: return 203;  // Left
    case 106: return 205;  // Right
    case 107: return 207;  // End
    case 108: return 208;  // Down
    case 109: return 209;  // Page Down
    case 110: return 210;  // Insert
    case 111: return 211;  // Delete
    case 125: return 219;  // left Windows key
    case 126: return 220;  // right Windows key
    case 127: return 221;  // Menu
    default: return noScanCode;
  }
}

bool anyKeyDown(const KeyStates& keys) {
  for (int code = 0; code < 255; ++code)
    if (keys.byScanCode[code]) return true;
  return !keys.otherKeys.empty();
}

bool failSampling() {
  KeyboardState& keyboard = state();
  keyboard.snapshot = KeyStates{};
  if (keyboard.access == Access::held) keyboard.access = Access::notHeld;
  return false;
}

}  // namespace

void openKeyboard() {
  if (state().access == Access::neverOpened) state().access = Access::notHeld;
}

bool sampleKeyboard() {
  KeyboardState& keyboard = state();
  if (keyboard.access == Access::neverOpened) return failSampling();
  if (keyboard.access == Access::held && (keyboard.lostSinceSampling || !mainWindowIsActive())) return failSampling();
  if (keyboard.access == Access::notHeld) {
    if (!mainWindowIsActive()) return failSampling();
    keyboard.access = Access::held;
  }
  keyboard.lostSinceSampling = false;
  keyboard.snapshot = keyboard.live;
  return true;
}

bool isKeyDown(ScanCode scanCode) {
  const KeyStates& keys = state().snapshot;
  if (scanCode == anyKey) return anyKeyDown(keys);
  return scanCode >= 0 && scanCode < 256 && keys.byScanCode[scanCode];
}

void takeKeyEvent(std::uint32_t nativeScanCode, KeyChange change) {
  KeyStates& keys = state().live;
  const ScanCode scanCode = scanCodeFor(nativeScanCode);
  if (scanCode != noScanCode)
    keys.byScanCode[scanCode] = change == KeyChange::pressed;
  else if (change == KeyChange::pressed)
    keys.otherKeys.insert(nativeScanCode);
  else
    keys.otherKeys.erase(nativeScanCode);
}

void takeActivationLoss() {
  state().live = KeyStates{};
  state().lostSinceSampling = true;
}

void releaseKeyboard() {
  state() = KeyboardState{};
}

}  // namespace platform
