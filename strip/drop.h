// Files dropped on the window or named on the command line: pictures into the slots from a first
// one, a skin into the whole strip.
#pragma once

#include <string>
#include <vector>

// Picks the skin among the files: true for a file to open as a skin rather than put into a slot.
using SkinTest = bool (*)(const std::string& path);

// The first file that is a skin is opened, as a skin on the command line is. The others fill
// slots first, first + 1, ... up to the last slot, each imported as Return imports it, and the
// cursor moves to first; a box says how many files were left over.
void importFilesIntoSlots(std::vector<std::string> paths, int first, SkinTest isSkin);

// Takes the drop the frame's event announced into the slots from the one under the drop (the
// current slot when dropped elsewhere). A skin is a file with the skin's name and size. A second
// box says how many entries of the drop named no local file.
void importDroppedFiles();
