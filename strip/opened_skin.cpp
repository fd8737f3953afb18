// The skin opened in the window: loaded as the command line loads one, with a box when it does not
// load, and remembered, absolute, for the save dialog.
#include "strip/opened_skin.h"

#include <filesystem>
#include <system_error>

#include "platform/codecs/sentences.h"
#include "platform/dialogs.h"
#include "strip/skin.h"
#include "strip/toolbar.h"

namespace {

std::string openedSkin;  // absolute, as opened

}  // namespace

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
