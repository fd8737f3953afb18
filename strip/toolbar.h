// The values and constants the editor routines and the frame loop share: the slot cursor, the key
// latch, the key numbers and the sizes of the strip. Everything here lives for the whole run.
#pragma once

#include <array>
#include <cstdint>

#include "platform/terms.h"

constexpr int slotSize = 32;
constexpr int slotCount = 14;
constexpr int lastSlot = slotCount - 1;
constexpr int stripWidth = slotSize * slotCount;  // 448
constexpr int stripHeight = slotSize;              // 32
constexpr int stripTop = 32;                       // row of the surface where the strip is shown

// The end of every skin file's name, which the client looks for.
constexpr char skinSuffix[] = ".emuletoolbar.kad02.png";

constexpr ScanCode scanCodeReturn = 28;
constexpr ScanCode scanCodeS = 31;
constexpr ScanCode scanCodeLeft = 203;
constexpr ScanCode scanCodeRight = 205;

constexpr RgbColor black = 0x000000;
constexpr RgbColor cursorGreen = 0x00FF00;

// Object numbers the program gives the platform layer; each kind is numbered on its own. The main
// window's number is the platform's (mainWindowNumber).
constexpr int creditsWindowNumber = 1;
constexpr int toolbarStripImage = 1;
constexpr int workingPicture = 0;
constexpr int slotPictureImage = 2;  // one slot on its own, for writing it as a file

extern std::int32_t currentSlot;  // 0 .. 13 between frames
extern std::uint8_t keyLatch;     // 1 while an editor key press is used up
// True for a slot a picture or a skin was loaded into; all false while the strip is black.
extern std::array<bool, slotCount> slotHoldsPicture;
