// Importing a picture file into a slot of the strip, through one load, scale and sample: what the
// open dialog, a drop and the command line all do.
#pragma once

#include <string>

// The picture file, scaled to the slot size, into the slot. A file that does not load leaves the slot
// as it was: false with the reason.
bool loadPictureIntoSlot(const std::string& path, int slot, std::string& whyNot);
