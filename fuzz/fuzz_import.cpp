// Runs each input through the import's whole load, resize and sample path, with every reader the
// store offers files to, with transparency ignored and kept: a load must give a slot of real
// colours (opaque where transparency is ignored), a refusal a reason for the user.
// Pictures declared too large to decode here stop after the load, which reads their header.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/codecs/picture_store.h"
#include "platform/drawing.h"
#include "strip/slots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ScratchFile input(data, size);
  const platform::PictureStatus header = platform::loadPicture(workingPicture, input.path());
  platform::freePicture(workingPicture);
  if (header.ok() && !fuzzing::worthDecoding(header.width, header.height)) return 0;
  for (auto transparency : {platform::Transparency::ignored, platform::Transparency::keptAndKeyed}) {
    SampleTable samples;
    std::string whyNot;
    if (samplePictureFile(input.path(), samples, whyNot, transparency)) {
      const std::size_t pixels = static_cast<std::size_t>(slotSize) * slotSize;
      fuzzing::require(samples.colours.size() == pixels && samples.alpha.size() == pixels, "a slot not wholly sampled");
      for (RgbColor colour : samples.colours) fuzzing::require(colour <= 0xFFFFFF, "a sample is no colour");
      if (transparency == platform::Transparency::ignored)
        for (std::uint8_t alpha : samples.alpha) fuzzing::require(alpha == 255, "a sample is not opaque");
    } else {
      fuzzing::require(!whyNot.empty(), "a failed load without a reason");
    }
  }
  return 0;
}
