// Saving the strip as a toolbar skin file: the save dialog, the skin suffix on the chosen name, and
// a message when the file cannot be written. The strip itself is only read.
#include "strip/export.h"

#include <algorithm>
#include <string_view>

#include "platform/codecs/sentences.h"
#include "platform/dialogs.h"
#include "platform/image_writer.h"
#include "strip/skin.h"
#include "strip/toolbar.h"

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

bool hasSkinSuffix(const std::string& name) {
  const std::string_view suffix = skinSuffix;
  if (name.size() < suffix.size()) return false;
  const std::string_view end = std::string_view(name).substr(name.size() - suffix.size());
  // ASCII letters only: the suffix has no others, and a byte of a longer UTF-8 letter must not match.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(end.begin(), end.end(), suffix.begin(), [&](char a, char b) { return lower(a) == b; });
}

std::string skinFileName(const std::string& chosen) {
  return hasSkinSuffix(chosen) ? chosen : chosen + skinSuffix;
}

platform::SaveStatus saveStripTo(const std::string& path) {
  return platform::saveImage(toolbarStripImage, path, platform::pngFormat);
}

void exportStrip() {
  platform::DialogResult chosen = platform::showSaveDialog(saveTitle(), defaultSaveFile(), "png|*.png", 0);
  if (chosen.outcome == platform::DialogOutcome::cancelled) return;
  std::string path = skinFileName(chosen.path);
  const platform::SaveStatus status = saveStripTo(path);
  if (!status.ok()) reportSaveFailure(path, status);
}
