// Parsing the command line: each argument is an option (with its value inline or next), the end
// of the options, or an operand; then the operands are checked against what the mode takes.
#include "app/command_line.h"

#include <optional>

#include "platform/codecs/sentences.h"

#include "strip/toolbar.h"

using platform::fillIn;
using platform::sentence;

namespace {

enum class Option { none, build, from, split, help, version };

struct KnownOption {
  const char* name;
  Option option;
  bool takesValue;
};

constexpr KnownOption knownOptions[] = {
    {"--build", Option::build, true}, {"--from", Option::from, true},        {"--split", Option::split, false},
    {"--help", Option::help, false},  {"--version", Option::version, false},
};

struct ParsedArguments {
  std::vector<Option> options;  // in the order given
  std::string output, from;
  std::vector<std::string> operands;
};

CommandLine inMode(RunMode mode) {
  CommandLine commandLine;
  commandLine.mode = mode;
  return commandLine;
}

CommandLine usageError(const std::string& error) {
  CommandLine wrong = inMode(RunMode::usageError);
  wrong.error = error;
  return wrong;
}

const KnownOption* findOption(const std::string& name) {
  for (const KnownOption& known : knownOptions)
    if (name == known.name) return &known;
  return nullptr;
}

// Takes the option at argv[at] (and its value, which may be the next argument); an error or "".
std::string takeOption(int argc, const char* const* argv, int& at, ParsedArguments& parsed) {
  const std::string argument = argv[at];
  const std::size_t equals = argument.find('=');
  const KnownOption* known = findOption(argument.substr(0, equals));
  if (!known)
    return fillIn(sentence("command line", "unknown option \"%1\""), {argument.substr(0, equals)});
  std::optional<std::string> value;
  if (equals != std::string::npos) value = argument.substr(equals + 1);
  if (known->takesValue && !value) {
    if (at + 1 >= argc)
      return fillIn(sentence("command line", "option \"%1\" needs a value"), {known->name});
    value = argv[++at];
  }
  if (!known->takesValue && value)
    return fillIn(sentence("command line", "option \"%1\" takes no value"), {known->name});
  if (known->option == Option::build) parsed.output = *value;
  if (known->option == Option::from) parsed.from = *value;
  parsed.options.push_back(known->option);
  return "";
}

bool has(const ParsedArguments& parsed, Option option) {
  for (Option given : parsed.options)
    if (given == option) return true;
  return false;
}

CommandLine buildMode(const ParsedArguments& parsed) {
  if (parsed.operands.empty()) return usageError(sentence("command line", "--build needs at least one picture"));
  const std::size_t given = parsed.operands.size();
  if (given > slotCount)
    return usageError(
        fillIn(sentence("command line", "a skin has %1 slots, not %2"), {std::to_string(slotCount), std::to_string(given)}));
  if (parsed.output.empty()) return usageError(sentence("command line", "--build needs an output name"));
  CommandLine build = inMode(RunMode::build);
  build.output = parsed.output;
  build.skin = parsed.from;
  build.pictures = parsed.operands;
  return build;
}

CommandLine splitMode(const ParsedArguments& parsed) {
  if (parsed.operands.size() != 2) return usageError(sentence("command line", "--split takes a skin and a folder"));
  if (has(parsed, Option::from)) return usageError(sentence("command line", "--from goes with --build"));
  CommandLine split = inMode(RunMode::split);
  split.skin = parsed.operands[0];
  split.folder = parsed.operands[1];
  return split;
}

CommandLine windowMode(const ParsedArguments& parsed) {
  if (has(parsed, Option::from)) return usageError(sentence("command line", "--from goes with --build"));
  if (parsed.operands.size() > 1) return usageError(sentence("command line", "the window opens one skin at most"));
  CommandLine window;
  window.skin = parsed.operands.empty() ? "" : parsed.operands[0];
  return window;
}

// The mode options exclude each other.
CommandLine modeFor(const ParsedArguments& parsed) {
  const bool build = has(parsed, Option::build), split = has(parsed, Option::split);
  if (build && split) return usageError(sentence("command line", "--build and --split cannot be used together"));
  if (build) return buildMode(parsed);
  if (split) return splitMode(parsed);
  return windowMode(parsed);
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  ParsedArguments parsed;
  bool optionsEnded = false;
  for (int at = 1; at < argc; ++at) {
    const std::string argument = argv[at];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      if (std::string error = takeOption(argc, argv, at, parsed); !error.empty()) return usageError(error);
      // As with getopt, help and version act when they are read, whatever follows.
      if (parsed.options.back() == Option::help) return inMode(RunMode::help);
      if (parsed.options.back() == Option::version) return inMode(RunMode::version);
    } else {
      parsed.operands.push_back(argument);
    }
  }
  return modeFor(parsed);
}

std::string usageText() {
  return sentence("command line",
                  "Usage: vantrel-toolbar [SKIN]\n"
                  "       vantrel-toolbar --build OUTPUT [--from SKIN] PICTURE|- ...\n"
                  "       vantrel-toolbar --split SKIN FOLDER\n"
                  "       vantrel-toolbar --help | --version\n");
}

std::string helpText() {
  return usageText() + "\n" +
         sentence("command line",
                  "Builds 448x32 toolbar skins for the eMule client from PNG, JPEG, TGA, BMP and GIF\n"
                  "pictures, icons and cursors.\n"
                  "\n"
                  "With no option the editor window opens, with the strip black or holding SKIN's pixels.\n"
                  "\n"
                  "  --build OUTPUT   write a skin without a window: up to 14 pictures fill slots 1, 2, ... in\n"
                  "                   order, scaled to 32x32; \"-\" leaves a slot as it is. The file is\n"
                  "                   OUTPUT.emuletoolbar.kad02.png unless OUTPUT already ends so, in\n"
                  "                   any letter case.\n"
                  "  --from SKIN      with --build: start from SKIN's slots instead of a black strip\n"
                  "  --split          write the 14 slots of SKIN into FOLDER as slot-01.png ... slot-14.png\n"
                  "  --help           print this help and exit\n"
                  "  --version        print the version and exit\n"
                  "  --               end of the options: every later argument is a file\n"
                  "\n"
                  "Exit status: 0 on success, 1 when a file cannot be loaded or saved, 2 for a usage error.\n");
}

std::string versionText() { return std::string("vantrel-toolbar ") + VANTREL_VERSION + "\n"; }
