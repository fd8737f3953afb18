// Importing a picture file into a slot of the strip: from the open dialog, from a drop, or from
// the command line, all through one load, scale and sample.
#pragma once

#include <string>

// The open dialog's title, and that of every box about a picture opened or dropped.
std::string openPictureTitle();

// The picture file, scaled to the slot size, into the slot. A file that does not load leaves the slot
// as it was: false with the reason.
bool loadPictureIntoSlot(const std::string& path, int slot, std::string& whyNot);

// As above, but the reason is shown in the "Open picture" box, as for a file chosen with Return.
bool importPictureFileIntoSlot(const std::string& path, int slot);

// Asks for a picture in the open dialog and puts it, scaled to the slot size, into slot currentSlot.
// A cancelled dialog or a file that does not load leaves the slot as it was; the latter says why.
void importPictureIntoSlot();
