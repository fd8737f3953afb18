// Runs the program headless, frame by frame, for the tests: keys are held by sending the main
// window the key events a real keyboard would (with their X11 scan codes), and dialogs and
// message boxes are answered through the platform's test seams.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "strip/toolbar.h"

class QImage;
class QSettings;
class QWidget;

namespace testing_support {

// Keys the tests press, by their X11 key code (evdev code + 8), which Qt reports as nativeScanCode.
namespace x11Key {
constexpr std::uint32_t returnKey = 36, s = 39, a = 38, leftShift = 50, keypadEnter = 104, keypad4 = 83,
                        keypad6 = 85, left = 113, right = 114;
}

// Starts the program once per test process and puts it back in its start-up state: cursor on
// slot 0, latch clear, strip black with no slot holding a picture, no key down, main window
// active, dialogs cancelled, messages recorded, no dialog folder remembered, imports ignoring
// transparency. The surface takes the given depth (32, or 16 as on a 16-bit screen).
void resetProgram(int depth = 32);

// What the program keeps for its next run: $XDG_CONFIG_HOME/vantrel-toolbar/dialogs.ini.
std::unique_ptr<QSettings> keptSettings();

// Makes exactly these keys (X11 key codes) down on the main window, then runs one frame.
void runFrameWithKeys(const std::set<std::uint32_t>& keysDown);
void runFrames(int count);

// Makes another window active, or the main window active again.
void activateOtherWindow();
void activateMainWindow();

// Answers the next dialogs; the requests they made are recorded.
void answerDialogs(std::vector<platform::DialogResult> answers);
const std::vector<platform::DialogRequest>& dialogRequests();

struct ShownMessage {
  std::string title, text;
};
const std::vector<ShownMessage>& shownMessages();

// A copy of the surface's buffer as the last frame left it, and the strip's pixels as RgbColor.
QImage surface();
std::uint32_t surfacePixel(int x, int y);  // as RgbColor
std::uint32_t stripPixel(int x, int y);
std::uint8_t stripAlpha(int x, int y);  // 255 while the strip holds no transparency
void fillStrip(std::uint32_t (*colourAt)(int x, int y));

QWidget* mainWindow();

}  // namespace testing_support
