// The command line, parsed in one place in the usual GNU style: long options with "=VALUE" or the
// value as the next argument, options and operands in any order, "--" ending the options.
#pragma once

#include <string>
#include <vector>

enum class RunMode {
  window,      // the editor; pictures holds the files to open (a skin, pictures for the slots);
               // keepTransparency
  build,       // output, skin (--from, or ""), pictures ("-" keeps a slot), slotSize, keepTransparency
  split,       // skin, folder
  help,
  version,
  usageError,  // error says what was wrong
};

struct CommandLine {
  RunMode mode = RunMode::window;
  std::string skin;
  std::string output;
  std::string folder;
  std::vector<std::string> pictures;
  int slotSize = 0;  // --size: 32 or 16; 0 when not given
  bool keepTransparency = false;  // imported pictures keep their transparency
  std::string error;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage lines, and the whole help text that --help prints.
std::string usageText();
std::string helpText();

// "vantrel-toolbar VERSION", the version the build gives.
std::string versionText();
