// The skin opened in the window: loaded into the strip for the user, and offered by the save dialog
// to be written back.
#pragma once

#include <string>

// The skin into the strip at its own size, as loadSkinIntoStrip puts it, for the user: on success
// the save dialog offers the skin's own folder and name from then on; on failure the "Open skin"
// box says why.
bool openSkin(const std::string& path);

// What the save dialog starts from: the opened skin's absolute path, as bytes, less the suffix
// the save adds back, or "" while no skin was opened.
std::string openedSkinName();
