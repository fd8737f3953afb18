// The slots' pixels as tables of samples: from a picture file (the working picture loaded, scaled
// to one slot and sampled), from the working picture or a drawing target, and plotted back into
// an off-screen image. Shared by the import, the drops, the skins and the command line; it needs
// no window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codecs/picture_store.h"
#include "strip/toolbar.h"

// One slot's worth of colours and their alpha (255 for an opaque pixel), row by row: side x side
// of each once sampled.
struct SampleTable {
  std::vector<RgbColor> colours;
  std::vector<std::uint8_t> alpha;
};

// Loads the file as the working picture, scales it to the slot size and samples it into the table,
// with its transparency as given. On failure returns false with one sentence for the user in
// whyNot, and the table is not touched.
bool samplePictureFile(const std::string& path, SampleTable& samples, std::string& whyNot,
                       platform::Transparency transparency = platform::Transparency::ignored);

// Samples the working picture, loaded and sized as status says, one side x side square at a time
// from the left into count tables, then frees it. False, with the reason, when status is a failure.
bool sampleWorkingPicture(platform::PictureStatus status, SampleTable* tables, int count, int side,
                          std::string& whyNot);

// Samples count side x side squares side by side from the left edge of the open drawing pass's
// target.
void sampleSquares(SampleTable* tables, int count, int side);

// Overwrites the slot-sized square at column left of an off-screen image with the samples.
void plotSquare(int imageNumber, int left, const SampleTable& samples);
