// Saving the strip as a toolbar skin file: the save dialog, the skin suffix on the chosen name, and
// a message when the file cannot be written. The strip itself is only read.
#include "strip/export.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/image_writer.h"
#include "strip/toolbar.h"

namespace {

constexpr char saveTitle[] = "Save ";
const std::string skinSuffix = ".emuletoolbar.kad02.png";

// Picking an existing skin file rewrites it rather than making NAME.emuletoolbar.kad02.png twice over.
std::string skinFileName(const std::string& chosen) {
  return chosen.ends_with(skinSuffix) ? chosen : chosen + skinSuffix;
}

void reportSaveFailure(const std::string& path, platform::SaveError error) {
  platform::showMessage(saveTitle, "Could not save the strip to \"" + path + "\".\n" + platform::describeSaveError(error));
}

}  // namespace

void exportStrip() {
  platform::DialogResult chosen = platform::showSaveDialog(saveTitle, "C:\\Program Files\\eMule\\skins\\", "png|*.png", 0);
  if (chosen.outcome == platform::DialogOutcome::cancelled) return;
  std::string path = skinFileName(chosen.path);
  platform::SaveError error = chosen.outcome == platform::DialogOutcome::pathTooLong
                                  ? platform::SaveError::pathTooLong
                                  : platform::saveImage(toolbarStripImage, path, platform::pngFormat);
  if (error != platform::SaveError::none) reportSaveFailure(path, error);
}
