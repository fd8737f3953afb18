// The window module's entry: the program's own start-up, frames and end, on the command line that
// the program has already found to ask for the window. The module holds its own copy of the
// translations and the strip, so it looks up its sentences anew.
#include "app/window_module.h"

#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/program.h"
#include "platform/translations.h"
#include "platform/windows.h"
#include "strip/drop.h"
#include "strip/skin.h"
#include "strip/toolbar.h"

extern "C" __attribute__((visibility("default"))) int runWindowProgram(int argc, char** argv) {
  platform::loadTranslations();
  const CommandLine commandLine = parseCommandLine(argc, argv);
  std::string whyNot;
  if (!startProgram(whyNot)) {
    std::fprintf(stderr, "vantrel-toolbar: %s\n", whyNot.c_str());
    return 1;
  }
  if (commandLine.slotSize) createStrip(commandLine.slotSize);
  importsKeepTransparency = commandLine.keepTransparency;
  // Any picture of a skin's size opens as a skin, whatever its name; the rest go into the slots.
  if (!commandLine.pictures.empty()) importFilesIntoSlots(commandLine.pictures, 0, isSkinPicture);
  do {
    runFrame();
  } while (lastEvent != platform::eventClose);
  stopProgram();
  return 0;
}
