// Importing a picture into a slot for the user in the window: from the open dialog, or a file
// dropped or named, with a box that says why a file did not load.
#pragma once

#include <string>

// The open dialog's title, and that of every box about a picture opened or dropped.
std::string openPictureTitle();

// The picture file into the slot as loadPictureIntoSlot puts it, but the reason a file does not
// load is shown in the "Open picture" box, as for a file chosen with Return.
bool importPictureFileIntoSlot(const std::string& path, int slot);

// Asks for a picture in the open dialog and puts it, scaled to the slot size, into slot currentSlot.
// A cancelled dialog or a file that does not load leaves the slot as it was; the latter says why.
void importPictureIntoSlot();
