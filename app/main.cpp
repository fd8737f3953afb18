// Vantrel ToolBar: builds toolbar skin strips for the eMule client from picture files. With no
// mode option it opens the editor window, on the skin and pictures given if any; the other modes
// need no display.
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/program.h"
#include "app/scripted_modes.h"
#include "platform/translations.h"
#include "platform/windows.h"
#include "strip/drop.h"
#include "strip/skin.h"
#include "strip/toolbar.h"

int main(int argc, char** argv) {
  platform::loadTranslations();
  const CommandLine commandLine = parseCommandLine(argc, argv);
  if (commandLine.mode != RunMode::window) return runScriptedMode(commandLine);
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
