// Building and splitting skins from scripts. They use the window's own import, skin and save
// routines on a strip that no window shows, and tell the user on standard output and error only:
// nothing here loads the toolkit.
#include "app/scripted_modes.h"

#include <stdio_ext.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/codecs/picture_store.h"
#include "platform/codecs/sentences.h"
#include "platform/image_writer.h"
#include "platform/images.h"
#include "strip/export.h"
#include "strip/import.h"
#include "strip/skin.h"
#include "strip/toolbar.h"

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// The sentence has the file's name as %1 and the reason as %2.
void sayCouldNot(const std::string& sentence, const std::string& path, const std::string& why) {
  std::fprintf(stderr, "vantrel-toolbar: %s\n", platform::fillIn(sentence, {path, why}).c_str());
}

std::string couldNotLoad() { return platform::sentence("command line", "could not load \"%1\": %2"); }

// Every picture is tried, so that one run names every file that does not load. The strip takes
// the size asked for, else that of the skin it starts from, else the large one.
bool fillStrip(const CommandLine& build) {
  bool allLoaded = true;
  std::string whyNot;
  createStrip(build.slotSize ? build.slotSize : largeSlotSize);
  const int skinSize = build.slotSize ? build.slotSize : skinOwnSize;
  if (!build.skin.empty() && !loadSkinIntoStrip(build.skin, whyNot, skinSize)) {
    sayCouldNot(couldNotLoad(), build.skin, whyNot);
    allLoaded = false;
  }
  for (int slot = 0; slot < static_cast<int>(build.pictures.size()); ++slot) {
    const std::string& picture = build.pictures[slot];
    if (picture == "-" || loadPictureIntoSlot(picture, slot, whyNot)) continue;
    sayCouldNot(couldNotLoad(), picture, whyNot);
    allLoaded = false;
  }
  return allLoaded;
}

int buildSkin(const CommandLine& build) {
  importsKeepTransparency = build.keepTransparency;
  if (!fillStrip(build)) return exitFailure;
  const std::string path = skinFileName(build.output);
  if (const platform::SaveStatus saved = saveStripTo(path); !saved.ok()) {
    sayCouldNot(platform::sentence("command line", "could not save the strip to \"%1\": %2"), path,
                platform::describeSaveStatus(saved));
    return exitFailure;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}

int splitSkin(const CommandLine& split) {
  std::string whyNot;
  if (!loadSkinIntoStrip(split.skin, whyNot)) {
    sayCouldNot(couldNotLoad(), split.skin, whyNot);
    return exitFailure;
  }
  const SlotSaving saved = saveSlotsAsPictures(split.folder);
  if (!saved.status.ok()) {
    sayCouldNot(platform::sentence("command line", "could not save the slot to \"%1\": %2"), saved.path,
                platform::describeSaveStatus(saved.status));
    return exitFailure;
  }
  std::printf("%s\n", split.folder.c_str());
  return 0;
}

// A strip that nothing shows, in 32-bit pixels, and the picture writer; all freed after the mode.
// The picture store's readers need no registration: its table lists them in the order they are
// offered a file.
int runOnHiddenStrip(int (*mode)(const CommandLine&), const CommandLine& commandLine) {
  importsKeepTransparency = false;
  platform::registerPngWriter();
  createStrip(largeSlotSize);
  const int status = mode(commandLine);
  platform::releaseImages();
  platform::releasePictures();
  return status;
}

int printText(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return 0;
}

int runMode(const CommandLine& commandLine) {
  switch (commandLine.mode) {
    case RunMode::build: return runOnHiddenStrip(buildSkin, commandLine);
    case RunMode::split: return runOnHiddenStrip(splitSkin, commandLine);
    case RunMode::help: return printText(helpText());
    case RunMode::version: return printText(versionText());
    case RunMode::usageError:
      std::fprintf(stderr, "vantrel-toolbar: %s\n%s", commandLine.error.c_str(), usageText().c_str());
      return exitUsage;
    case RunMode::window: break;
  }
  return exitUsage;
}

// What was printed reaches its file only at the flush of the close, which is where a full disk
// or a pipe closed early (EPIPE) shows; a closed pipe's SIGPIPE ends the process before that. As
// in the GNU tools, standard output closed from the start is no error while nothing was printed.
int checkStandardOutput(int status) {
  const bool printed = __fpending(stdout) != 0;
  const bool failedBefore = std::ferror(stdout) != 0;
  const bool closed = std::fclose(stdout) == 0;
  const int error = errno;
  if (!failedBefore && (closed || (!printed && error == EBADF))) return status;
  const std::string why = closed ? platform::sentence("command line", "a write failed") : std::strerror(error);
  std::fprintf(stderr, "vantrel-toolbar: %s\n",
               platform::fillIn(platform::sentence("command line", "could not write to standard output: %1."), {why}).c_str());
  return status == 0 ? exitFailure : status;
}

}  // namespace

int runScriptedMode(const CommandLine& commandLine) { return checkStandardOutput(runMode(commandLine)); }
