// Existing skins: opening one copies its pixels into the strip one to one through the import's
// sampling, and remembers it for the save dialog; splitting writes each slot as its own picture.
#include "strip/skin.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/codecs/picture_store.h"
#include "platform/codecs/png_writer.h"
#include "platform/codecs/sentences.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/image_writer.h"
#include "platform/surface.h"
#include "strip/export.h"
#include "strip/import.h"

namespace {

using SkinSamples = std::array<SampleTable, slotCount>;

std::string openedSkin;  // absolute, as opened

std::string wrongSizeReason(const platform::PictureStatus& status) {
  return platform::fillIn(platform::sentence("skin", "A skin is %1 x %2 pixels; this picture is %3 x %4."),
                          {std::to_string(stripWidth), std::to_string(stripHeight), std::to_string(status.width),
                           std::to_string(status.height)});
}

bool isSkinSize(const platform::PictureStatus& status) {
  return status.width == stripWidth && status.height == stripHeight;
}

// The folder, made when its parent exists; an error when it cannot be had. Trailing separators, as
// shell completion types them, go first: the parent of "out/" would be "out" itself.
platform::SaveError ensureFolder(std::filesystem::path folder) {
  while (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return platform::SaveError::none;
  if (!std::filesystem::is_directory(folder.parent_path().empty() ? "." : folder.parent_path(), error))
    return platform::SaveError::folderMissing;
  if (std::filesystem::create_directory(folder, error)) return platform::SaveError::none;
  return error == std::errc::permission_denied ? platform::SaveError::accessDenied : platform::SaveError::writeFailed;
}

std::string slotFileName(int slot) {
  char name[16];
  std::snprintf(name, sizeof name, "slot-%02d.png", slot + 1);
  return name;
}

}  // namespace

bool loadSkinIntoStrip(const std::string& path, std::string& whyNot) {
  platform::PictureStatus status = platform::loadPicture(workingPicture, path);
  if (status.ok() && !isSkinSize(status)) {
    platform::freePicture(workingPicture);
    whyNot = wrongSizeReason(status);
    return false;
  }
  // At its own size the scale copies every pixel exactly, and reports a damaged file as the
  // import does.
  if (status.ok()) status = platform::resizePicture(workingPicture, stripWidth, stripHeight);
  SkinSamples slots;
  if (!sampleWorkingPicture(status, slots.data(), slotCount, whyNot)) return false;
  for (int slot = 0; slot < slotCount; ++slot) plotSquare(toolbarStripImage, slotSize * slot, slots[slot]);
  slotHoldsPicture.fill(true);
  return true;
}

bool openSkin(const std::string& path) {
  std::string whyNot;
  if (!loadSkinIntoStrip(path, whyNot)) {
    const std::string message = platform::sentence("skin", "Could not open the skin \"%1\".\n%2");
    platform::showMessage(platform::sentence("skin", "Open skin"), platform::fillIn(message, {path, whyNot}));
    return false;
  }
  std::error_code ignored;
  openedSkin = std::filesystem::absolute(path, ignored).lexically_normal().string();
  return true;
}

// Only the suffix as the save adds it back is taken off: a skin named in another letter case keeps
// its whole name in the dialog, so that saving it rewrites that very file.
std::string openedSkinName() {
  const std::string suffix = skinSuffix;
  if (!openedSkin.ends_with(suffix)) return openedSkin;
  return openedSkin.substr(0, openedSkin.size() - suffix.size());
}

bool isSkinFile(const std::string& path) {
  if (!hasSkinSuffix(path)) return false;
  const bool skinSized = isSkinSize(platform::loadPicture(workingPicture, path));
  platform::freePicture(workingPicture);
  return skinSized;
}

SlotSaving saveSlotsAsPictures(const std::string& folder) {
  if (platform::SaveError error = ensureFolder(folder); error != platform::SaveError::none) return {error, folder};
  SkinSamples slots;
  platform::beginImageDrawing(toolbarStripImage);
  sampleSquares(slots.data(), slotCount);
  platform::endDrawing();
  platform::createImage(slotPictureImage, slotSize, slotSize);
  for (int slot = 0; slot < slotCount; ++slot) {
    plotSquare(slotPictureImage, 0, slots[slot]);
    const std::string path = (std::filesystem::path(folder) / slotFileName(slot)).string();
    const platform::SaveError error = platform::saveImage(slotPictureImage, path, platform::pngFormat);
    if (error != platform::SaveError::none) return {error, path};
  }
  return {};
}
