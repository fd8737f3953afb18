// Importing a picture file into a slot: the slot overwritten with the file's samples
// (slots.cpp). Nothing is overwritten unless the picture loaded and scaled.
#include "strip/import.h"

#include "strip/slots.h"

bool loadPictureIntoSlot(const std::string& path, int slot, std::string& whyNot) {
  SampleTable samples;
  const auto transparency =
      importsKeepTransparency ? platform::Transparency::keptAndKeyed : platform::Transparency::ignored;
  if (!samplePictureFile(path, samples, whyNot, transparency)) return false;
  plotSquare(toolbarStripImage, slotSize * slot, samples);
  slotHoldsPicture[slot] = true;
  return true;
}
