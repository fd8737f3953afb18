// Saving the strip as a toolbar skin file, as the save dialog and the command line both do: the
// skin suffix on the chosen name, and the strip written safely.
#pragma once

#include <string>

#include "platform/image_writer.h"

// True when the name ends in the skin suffix in any letter case, as the client matches it
// (blue.eMuleToolbar.kad02.png is a skin).
bool hasSkinSuffix(const std::string& name);

// The name with the skin suffix, added unless it is already there (in any letter case): picking
// an existing skin file rewrites it rather than making NAME.emuletoolbar.kad02.png twice over.
std::string skinFileName(const std::string& chosen);

// Writes the whole strip to that file, safely: on failure an existing file is left as it was.
platform::SaveStatus saveStripTo(const std::string& path);
