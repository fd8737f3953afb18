// The strip's slot size, what its slots hold, and the names of the slots, shared by the editor, the
// skins and the command line.
#include "strip/toolbar.h"

std::int32_t slotSize = largeSlotSize;
std::array<bool, slotCount> slotHoldsPicture = {};
bool importsKeepTransparency = false;

std::string slotButtonName(int slot) { return platform::sentence("slots", buttonNames[slot]); }

std::string slotTitle(int slot) { return std::to_string(slot + 1) + " " + slotButtonName(slot); }
