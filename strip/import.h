// Importing a picture file into a slot of the strip: from the open dialog, from a drop, or from
// the command line, all through one load, scale and sample.
#pragma once

#include <array>
#include <string>

#include "platform/codecs/picture_store.h"
#include "strip/toolbar.h"

// One slot's worth of colours, row by row.
using SampleTable = std::array<RgbColor, slotSize * slotSize>;

// Loads the file as the working picture, scales it to 32 x 32 and samples it into the table. On
// failure returns false with one sentence for the user in whyNot, and the table is not touched.
bool samplePictureFile(const std::string& path, SampleTable& samples, std::string& whyNot);

// Samples the working picture, loaded and sized as status says, 32 x 32 pixels at a time from the
// left into count tables, then frees it. False with the reason when any sample has no colour.
bool sampleWorkingPicture(platform::PictureStatus status, SampleTable* tables, int count, std::string& whyNot);

// Samples count squares side by side from the left edge of the open drawing pass's target.
void sampleSquares(SampleTable* tables, int count);

// Overwrites the 32 x 32 square at column left of an off-screen image with the samples.
void plotSquare(int imageNumber, int left, const SampleTable& samples);

// The picture file, scaled to 32 x 32, into the slot. A file that does not load leaves the slot
// as it was: false with the reason.
bool loadPictureIntoSlot(const std::string& path, int slot, std::string& whyNot);

// As above, but the reason is shown in the "Open picture" box, as for a file chosen with Return.
bool importPictureFileIntoSlot(const std::string& path, int slot);

// Asks for a picture in the open dialog and puts it, scaled to 32 x 32, into slot currentSlot.
// A cancelled dialog or a file that does not load leaves the slot as it was; the latter says why.
void importPictureIntoSlot();
