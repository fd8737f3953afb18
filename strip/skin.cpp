// Existing skins: loading one copies its pixels into the strip one to one through the import's
// sampling; splitting writes each slot as its own picture, all fourteen or none.
#include "strip/skin.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/codecs/picture_store.h"
#include "platform/codecs/sentences.h"
#include "platform/drawing.h"
#include "platform/image_writer.h"
#include "platform/images.h"
#include "strip/export.h"
#include "strip/slots.h"

namespace {

using SkinSamples = std::array<SampleTable, slotCount>;

std::string skinSizeText(int size) { return std::to_string(slotCount * size) + " x " + std::to_string(size); }

std::string wrongSizeReason(const platform::PictureStatus& status) {
  return platform::fillIn(platform::sentence("skin", "A skin is %1 or %2 pixels; this picture is %3 x %4."),
                          {skinSizeText(largeSlotSize), skinSizeText(smallSlotSize), std::to_string(status.width),
                           std::to_string(status.height)});
}

// "slot-04-kad.png": numbered, so that a shell's sorted slot-*.png is the slot order, and named
// for the client's button.
std::string slotFileName(int slot) {
  std::string name = (slot < 9 ? "slot-0" : "slot-") + std::to_string(slot + 1) + "-";
  for (const char* c = buttonNames[slot]; *c; ++c) name += *c == ' ' ? '-' : static_cast<char>(std::tolower(*c));
  return name + ".png";
}

using PendingSlots = std::array<platform::PendingFile, slotCount>;

std::string slotPath(const std::string& folder, int slot) {
  return (std::filesystem::path(folder) / slotFileName(slot)).string();
}

// Every slot's file complete and synced beside its place, or the first that could not be.
SlotSaving writeSlotsAside(const std::string& folder, const SkinSamples& slots, PendingSlots& pending) {
  platform::createImage(slotPictureImage, slotSize, slotSize);
  // Every slot of a skin with transparency is written with alpha, so that building from the slots
  // with the option keys no (255, 0, 255) of an opaque slot.
  const bool withAlpha = platform::imageHoldsTransparency(toolbarStripImage);
  for (int slot = 0; slot < slotCount; ++slot) {
    plotSquare(slotPictureImage, 0, slots[slot]);
    const std::string path = slotPath(folder, slot);
    const platform::SaveStatus status =
        platform::saveImageAside(slotPictureImage, path, platform::pngFormat, pending[slot], withAlpha);
    if (!status.ok()) return {status, path};
  }
  return {};
}

SlotSaving putSlotsInPlace(const std::string& folder, PendingSlots& pending) {
  for (int slot = 0; slot < slotCount; ++slot)
    if (platform::SaveError error = platform::putFileInPlace(pending[slot]); error != platform::SaveError::none)
      return {{platform::ImageError::none, error}, slotPath(folder, slot)};
  return {};
}

}  // namespace

int skinSlotSize(int width, int height) {
  for (int size : {largeSlotSize, smallSlotSize})
    if (width == slotCount * size && height == size) return size;
  return 0;
}

bool loadSkinIntoStrip(const std::string& path, std::string& whyNot, int size) {
  platform::PictureStatus status = platform::loadPicture(workingPicture, path);
  const int ownSize = skinSlotSize(status.width, status.height);
  if (status.ok() && !ownSize) {
    platform::freePicture(workingPicture);
    whyNot = wrongSizeReason(status);
    return false;
  }
  if (size == skinOwnSize) size = ownSize;
  // At its own size the scale copies every pixel exactly, and reports a damaged file as the
  // import does; to the other size each pixel is exactly a 2 x 2 block's mean, or doubled. A skin
  // keeps the alpha it holds; (255, 0, 255) in a skin without alpha is the client's to key.
  if (status.ok())
    status = platform::resizePicture(workingPicture, slotCount * size, size, platform::Transparency::kept);
  SkinSamples slots;
  if (!sampleWorkingPicture(status, slots.data(), slotCount, size, whyNot)) return false;
  if (size != slotSize) createStrip(size);
  for (int slot = 0; slot < slotCount; ++slot) plotSquare(toolbarStripImage, slotSize * slot, slots[slot]);
  slotHoldsPicture.fill(true);
  if (platform::imageHoldsTransparency(toolbarStripImage)) importsKeepTransparency = true;
  return true;
}

bool isSkinPicture(const std::string& path) {
  const platform::PictureStatus status = platform::loadPicture(workingPicture, path);
  platform::freePicture(workingPicture);
  return skinSlotSize(status.width, status.height) != 0;
}

bool isSkinFile(const std::string& path) { return hasSkinSuffix(path) && isSkinPicture(path); }

// Nothing takes its place until all fourteen are written, so a failure on any slot leaves the
// folder as it was, and a folder made for them is removed again.
SlotSaving saveSlotsAsPictures(const std::string& folder) {
  bool made = false;
  if (platform::SaveError error = platform::makeFolder(folder, made); error != platform::SaveError::none)
    return {{platform::ImageError::none, error}, folder};
  SkinSamples slots;
  platform::beginImageDrawing(toolbarStripImage);
  sampleSquares(slots.data(), slotCount, slotSize);
  platform::endDrawing();
  PendingSlots pending;
  SlotSaving saving = writeSlotsAside(folder, slots, pending);
  if (saving.status.ok()) saving = putSlotsInPlace(folder, pending);
  for (platform::PendingFile& file : pending) platform::discardFile(file);
  std::error_code ignored;
  if (!saving.status.ok() && made) std::filesystem::remove(folder, ignored);
  return saving;
}
