// The values and constants the editor routines and the frame loop share: the slot cursor, the key
// latch, the key numbers, the sizes of the strip and the client's buttons. Everything here lives
// for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/codecs/sentences.h"
#include "platform/terms.h"

// The client's two toolbars: large icons read a 448 x 32 skin, small icons a 224 x 16 one.
constexpr int largeSlotSize = 32;
constexpr int smallSlotSize = 16;
constexpr int slotCount = 14;
constexpr int lastSlot = slotCount - 1;

// On the screen the strip always takes the large size; a small slot shows each pixel doubled.
constexpr int shownSlotSize = largeSlotSize;
constexpr int shownStripWidth = shownSlotSize * slotCount;  // 448
constexpr int stripTop = 32;                                // row of the surface where the strip is shown

// The side of the strip's slots, largeSlotSize or smallSlotSize: the one value every import, skin
// and save sizes itself by. Changed only by createStrip.
extern std::int32_t slotSize;
inline int stripWidth() { return slotSize * slotCount; }
inline int stripHeight() { return slotSize; }

// Makes the strip anew, black, with slots of that side.
void createStrip(int size);

// The client's buttons in slot order, in English (the split's file names); slots 1 to 3 are the
// three states of one button.
constexpr const char* buttonNames[slotCount] = {
    platform::markedSentence("slots", "Connect"),    platform::markedSentence("slots", "Disconnect"),
    platform::markedSentence("slots", "Stop connecting"), platform::markedSentence("slots", "Kad"),
    platform::markedSentence("slots", "Servers"),    platform::markedSentence("slots", "Transfers"),
    platform::markedSentence("slots", "Search"),     platform::markedSentence("slots", "Shared files"),
    platform::markedSentence("slots", "Messages"),   platform::markedSentence("slots", "IRC"),
    platform::markedSentence("slots", "Statistics"), platform::markedSentence("slots", "Options"),
    platform::markedSentence("slots", "Tools"),      platform::markedSentence("slots", "Help"),
};

// The slot's button in the user's language.
std::string slotButtonName(int slot);

// "4 Kad": the slot's number as the user counts (from 1) and its button, in the user's language.
std::string slotTitle(int slot);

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
// True for a slot a picture or a skin was loaded into; all false in a strip made anew.
extern std::array<bool, slotCount> slotHoldsPicture;
// Whether imports keep their pictures' transparency: set by the option, and for the rest of the
// run once the strip holds transparency.
extern bool importsKeepTransparency;
