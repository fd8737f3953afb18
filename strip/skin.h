// Existing skins: a 448 x 32 skin file opened into the strip (its pixels copied one to one), the
// skin the save dialog then offers to write back, and the strip's slots written as pictures.
#pragma once

#include <string>

#include "platform/codecs/png_writer.h"

// The skin's pixels into the whole strip, not scaled. A file that does not load, or is not
// 448 x 32, leaves the strip as it was: false with the reason.
bool loadSkinIntoStrip(const std::string& path, std::string& whyNot);

// As above for the user: on success the save dialog offers the skin's own folder and name from
// then on; on failure the "Open skin" box says why.
bool openSkin(const std::string& path);

// What the save dialog starts from: the opened skin's absolute path, as bytes, less the suffix
// the save adds back, or "" while no skin was opened.
std::string openedSkinName();

// True for a file named NAME.emuletoolbar.kad02.png whose picture is 448 x 32.
bool isSkinFile(const std::string& path);

// Where writing the slots stopped, if it did.
struct SlotSaving {
  platform::SaveError error = platform::SaveError::none;
  std::string path;  // the file that could not be written
};

// Writes slot n as FOLDER/slot-NN.png (NN = n + 1, two digits), a 32 x 32 truecolour PNG, for
// every slot in order; makes the folder when only its last part is missing.
SlotSaving saveSlotsAsPictures(const std::string& folder);
