// The program's translations: vantrel-toolbar_LANG.qm, installed in share/vantrel-toolbar/
// translations beside the program's bin folder, or built into translations/ beside the program.
// The folders come from the program's own place, never from the environment. A file that cannot
// be read whole, or is not a translation, leaves the next folder to try, and in the end English.
#include "platform/translations.h"

#include <unistd.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/codecs/sentences.h"
#include "platform/locale_languages.h"
#include "platform/translation_file.h"

namespace platform {
namespace {

// Never destroyed: the lookup may run in other static destructors.
std::optional<TranslationFile>& loaded() {
  static auto* translation = new std::optional<TranslationFile>;
  return *translation;
}

std::string programFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == sizeof path) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

// Installed (PREFIX/bin/vantrel-toolbar and PREFIX/share/...) first, then the build tree.
std::vector<std::string> translationFolders() {
  const std::string folder = programFolder();
  if (folder.empty()) return {};
  return {folder + "/../" VANTREL_TRANSLATIONS_FOLDER, folder + "/translations"};
}

std::string find(const char* context, const char* english) { return loaded()->find(context, english, "", -1); }

std::string findForCount(const char* context, const char* englishPlural, const char* englishSingular, int count) {
  return loaded()->find(context, englishPlural, englishSingular, count);
}

}  // namespace

void loadTranslations() {
  const std::vector<std::string> languages = languagesAskedFor();
  if (languages.empty()) return;
  for (const std::string& folder : translationFolders()) {
    if (std::optional<FoundTranslation> found = firstTranslationIn(folder, "vantrel-toolbar", languages)) {
      loaded() = std::move(found->file);
      useSentenceLookup({find, findForCount});
      return;
    }
  }
}

}  // namespace platform
