// Windows by number, the queue of window events the frame loop polls, one per frame, and holding
// every window drawn on the screen while the program waits (the credits).
#pragma once

#include <string>

#include "platform/terms.h"

namespace platform {

// Event codes, each numbered as the system message it stands for. The program acts on a close, a
// drop and the clicks; a drop's files are taken from drops.h, a click's point from pointer.h.
constexpr int eventNone = 0;
constexpr int eventMove = 3;
constexpr int eventSize = 5;
constexpr int eventActivate = 6;
constexpr int eventRepaint = 15;
constexpr int eventClose = 16;
constexpr int eventClick = 513;        // the left button went down
constexpr int eventDoubleClick = 515;  // ... the second time of a double click
constexpr int eventDrop = 563;

enum class WindowStyle {
  captioned,   // title bar, system menu, close and minimise buttons, fixed size
  borderless,  // no frame at all; shown active, above the other windows
};

// Opens and shows a window with the given client size, centred on the primary screen; on a
// high-DPI screen the client area is the window scale times that size. The position (x, y) is
// accepted for the record and not used. Returns false when the window cannot be created.
bool openWindow(int number, int x, int y, int clientWidth, int clientHeight, const std::string& title,
                WindowStyle style);

// Whether a window of that number is open, for the tests of the window's life.
bool windowExistsForTesting(int number);

// Never waits: returns the oldest queued event, else lets the toolkit handle what is pending once
// and returns the first event that queued, else eventNone.
int pollWindowEvent();

// What assistive technology (a screen reader) is told of the window besides its title; a change
// is announced to it. Setting the same text again does nothing.
void setWindowDescription(int number, const std::string& description);

// Fills the client area wherever no child covers it.
void setWindowBackground(int number, RgbColor rgb);

// Brings every window on the screen fully drawn once, without handling user input.
void drawWindowsNow();

// Holds the windows on the screen as they are: nothing is handled meanwhile.
void sleepMilliseconds(int milliseconds);

// Destroys every window; all of them leave the screen together.
void releaseWindows();

}  // namespace platform
