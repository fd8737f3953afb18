// Importing a picture file into the current slot of the strip.
#pragma once

#include <array>
#include <string>

#include "strip/toolbar.h"

// One slot's worth of colours, row by row.
using SampleTable = std::array<RgbColor, slotSize * slotSize>;

// Loads the file as the working picture, scales it to 32 x 32 and samples it into the table. On
// failure returns false with one sentence for the user in whyNot, and the table is not touched.
bool samplePictureFile(const std::string& path, SampleTable& samples, std::string& whyNot);

// Asks for a picture in the open dialog and puts it, scaled to 32 x 32, into slot currentSlot.
// A cancelled dialog or a file that does not load leaves the slot as it was; the latter says why.
void importPictureIntoSlot();
