// Vantrel ToolBar: builds toolbar skin strips for the eMule client from picture files. With no
// mode option it opens the editor window, on the skin and pictures given if any, from the window
// module; the other modes need no display, and the program itself links no toolkit.
#include "app/command_line.h"
#include "app/scripted_modes.h"
#include "app/window_module_loader.h"
#include "platform/translations.h"

int main(int argc, char** argv) {
  platform::loadTranslations();
  const CommandLine commandLine = parseCommandLine(argc, argv);
  if (commandLine.mode != RunMode::window) return runScriptedMode(commandLine);
  return runWindowModule(argc, argv);
}
