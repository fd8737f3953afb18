// The strip's slot size and the names of the slots, shared by the editor, the skins and the
// command line.
#include "strip/toolbar.h"

std::int32_t slotSize = largeSlotSize;

std::string slotTitle(int slot) { return std::to_string(slot + 1) + " " + buttonNames[slot]; }
