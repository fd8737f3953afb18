// The window module is code run as the user, so it is looked for only at fixed places relative to
// the program's own file (/proc/self/exe), never on a path from the environment or the working
// folder: installed, PREFIX/LIBDIR/vantrel-toolbar beside PREFIX/bin; in the build tree, beside
// the program. A module that another user could change (its file or its folder writable by others, or
// owned by neither root nor the program's owner, as for a program run from /tmp) is refused.
#include "app/window_module_loader.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/window_module.h"
#include "platform/codecs/sentences.h"

namespace {

struct FoundModule {
  std::string path;
  std::string whyNot;  // empty when the module may be loaded
};

bool othersMayChange(const struct stat& info, uid_t programOwner) {
  return (info.st_mode & S_IWOTH) != 0 || (info.st_uid != 0 && info.st_uid != programOwner);
}

std::string failedCall(const std::string& path, int error) { return path + ": " + std::strerror(error); }

// The module at that path, if it is there and only its owners may change it.
bool checkModule(const std::string& path, uid_t programOwner, FoundModule& found) {
  struct stat file {}, folder {};
  if (stat(path.c_str(), &file) != 0) {
    if (errno == ENOENT) return false;
    found = {path, failedCall(path, errno)};
    return true;
  }
  const std::string folderPath = std::filesystem::path(path).parent_path().string();
  if (stat(folderPath.c_str(), &folder) != 0) found = {path, failedCall(folderPath, errno)};
  else if (!S_ISREG(file.st_mode)) found = {path, failedCall(path, EISDIR)};
  else if (othersMayChange(file, programOwner) || othersMayChange(folder, programOwner))
    found = {path, platform::fillIn(platform::sentence("start-up", "%1 may be changed by other users"), {path})};
  else found = {path, ""};
  return true;
}

// Installed first, as the translations are found, then the build tree.
FoundModule findWindowModule() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {"", failedCall("/proc/self/exe", error.value())};
  struct stat programFile {};
  if (stat(program.c_str(), &programFile) != 0) return {"", failedCall(program.string(), errno)};
  const std::filesystem::path folder = program.parent_path();
  const std::string installed = (folder / VANTREL_WINDOW_MODULE_FOLDER / windowModuleName).lexically_normal().string();
  const std::string beside = (folder / windowModuleName).string();
  FoundModule found;
  for (const std::string& path : {installed, beside})
    if (checkModule(path, programFile.st_uid, found)) return found;
  return {installed, failedCall(installed, ENOENT)};
}

WindowProgram loadWindowProgram(std::string& whyNot) {
  const FoundModule module = findWindowModule();
  whyNot = module.whyNot;
  if (!whyNot.empty()) return nullptr;
  // Every symbol bound now, so that a missing one is a load failure, never a crash later; its
  // own symbols kept to itself.
  void* handle = dlopen(module.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* function = handle ? dlsym(handle, windowProgramFunction) : nullptr;
  if (!function) whyNot = dlerror();  // set by whichever call failed
  return reinterpret_cast<WindowProgram>(function);
}

}  // namespace

int runWindowModule(int argc, char** argv) {
  std::string whyNot;
  const WindowProgram runWindow = loadWindowProgram(whyNot);
  if (!runWindow) {
    const std::string line = platform::fillIn(
        platform::sentence("start-up", "cannot start: the window part cannot be loaded: %1"), {whyNot});
    std::fprintf(stderr, "vantrel-toolbar: %s\n", line.c_str());
    return 1;
  }
  return runWindow(argc, argv);
}
