// Vantrel ToolBar: builds toolbar skin strips for the eMule client from picture files.
#include <cstdio>
#include <string>

#include "app/program.h"
#include "platform/windows.h"

int main() {
  std::string whyNot;
  if (!startProgram(whyNot)) {
    std::fprintf(stderr, "vantrel-toolbar: %s\n", whyNot.c_str());
    return 1;
  }
  do {
    runFrame();
  } while (lastEvent != platform::eventClose);
  stopProgram();
  return 0;
}
