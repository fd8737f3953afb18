// The save dialog around the strip's save (export.cpp): the name chosen gets the skin suffix, and a
// box says why a save failed.
#include "strip/export_dialog.h"

#include "platform/codecs/sentences.h"
#include "platform/dialogs.h"
#include "platform/image_writer.h"
#include "strip/export.h"
#include "strip/opened_skin.h"

namespace {

constexpr char clientSkinsFolder[] = "C:\\Program Files\\eMule\\skins\\";

// The save dialog's title, and that of the box that says a save failed.
std::string saveTitle() { return platform::sentence("export", "Save "); }

void reportSaveFailure(const std::string& path, const platform::SaveStatus& status) {
  const std::string message = platform::sentence("export", "Could not save the strip to \"%1\".\n%2");
  platform::showMessage(saveTitle(), platform::fillIn(message, {path, platform::describeSaveStatus(status)}));
}

// An opened skin is written back where it came from; otherwise the client's skins folder.
std::string defaultSaveFile() {
  const std::string skin = openedSkinName();
  return skin.empty() ? clientSkinsFolder : skin;
}

}  // namespace

void exportStrip() {
  platform::DialogResult chosen = platform::showSaveDialog(saveTitle(), defaultSaveFile(), "png|*.png", 0);
  if (chosen.outcome == platform::DialogOutcome::cancelled) return;
  std::string path = skinFileName(chosen.path);
  const platform::SaveStatus status = saveStripTo(path);
  if (!status.ok()) reportSaveFailure(path, status);
}
