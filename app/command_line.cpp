// Parsing the command line: each argument is an option (with its value inline or next), the end
// of the options, or an operand; then the operands are checked against what the mode takes.
#include "app/command_line.h"

#include <optional>

#include "platform/codecs/sentences.h"
#include "strip/toolbar.h"

using platform::fillIn;
using platform::sentence;

namespace {

// Turns argv into one CommandLine and supplies the texts the program prints about itself.
// parseCommandLine gathers options and operands into a ParsedArguments, with takeOption checking
// each option by itself. modeFor then picks buildMode, splitMode or windowMode, which check the
// options against each other and against the operands, so the order of arguments does not matter
// for those checks. Errors travel as values: takeOption returns a message, the mode functions a
// CommandLine in mode usageError, and the caller does the printing.
enum class Option { none, build, from, size, split, keepTransparency, help, version };

struct KnownOption {
  const char* name;
  Option option;
  bool takesValue;
};

// Names are matched whole, so an abbreviation such as "--keep" is unknown. takesValue decides both
// whether the next argument may be consumed and whether "=VALUE" is accepted. A new option that
// takes a value also needs a line in takeOption to store it.
constexpr KnownOption knownOptions[] = {
    {"--build", Option::build, true},
    {"--from", Option::from, true},
    {"--size", Option::size, true},
    {"--split", Option::split, false},
    {"--keep-transparency", Option::keepTransparency, false},
    {"--help", Option::help, false},
    {"--version", Option::version, false},
};

// A repeated option is listed twice in options, but its string keeps only the last value: "--size
// 32 --size 16" leaves size as "16". Whether an option was given is read from options, through
// has().
struct ParsedArguments {
  std::vector<Option> options;  // in the order given
  std::string output, from, size;
  std::vector<std::string> operands;
};

CommandLine inMode(RunMode mode) {
  CommandLine commandLine;
  commandLine.mode = mode;
  return commandLine;
}

// Starts from a fresh CommandLine, so nothing of a half-checked mode reaches the caller beside the
// error.
CommandLine usageError(const std::string& error) {
  CommandLine wrong = inMode(RunMode::usageError);
  wrong.error = error;
  return wrong;
}

// The result points into the constant table, so it stays valid; null means the name is unknown.
const KnownOption* findOption(const std::string& name) {
  for (const KnownOption& known : knownOptions)
    if (name == known.name) return &known;
  return nullptr;
}

// Takes the option at argv[at] (and its value, which may be the next argument); an error or "".
std::string takeOption(int argc, const char* const* argv, int& at, ParsedArguments& parsed) {
  const std::string argument = argv[at];
  // Only the first "=" separates, so "--build=a=b" has the value "a=b". Without one, equals is
  // npos and substr(0, npos) yields the whole argument as the name.
  const std::size_t equals = argument.find('=');
  const KnownOption* known = findOption(argument.substr(0, equals));
  if (!known) return fillIn(sentence("command line", "unknown option \"%1\""), {argument.substr(0, equals)});
  // The optional keeps "no value" apart from an empty one: "--split=" has a value, though an empty
  // one, and is refused for having it.
  std::optional<std::string> value;
  if (equals != std::string::npos) value = argument.substr(equals + 1);
  if (known->takesValue && !value) {
    if (at + 1 >= argc) return fillIn(sentence("command line", "option \"%1\" needs a value"), {known->name});
    // Moves the caller's index too, so the loop does not read the value again as an argument. The
    // next argument is taken whatever it looks like: "--build --split" sets the output to
    // "--split".
    value = argv[++at];
  }
  if (!known->takesValue && value)
    return fillIn(sentence("command line", "option \"%1\" takes no value"), {known->name});
  // Catches both "--size=" and an empty next argument. Later code can therefore read an empty
  // output, from or size as not given.
  if (value && value->empty())
    return fillIn(sentence("command line", "option \"%1\" needs a value, not an empty one"), {known->name});
  // These three options take a value, so value is certainly set by this point.
  if (known->option == Option::build) parsed.output = *value;
  if (known->option == Option::from) parsed.from = *value;
  if (known->option == Option::size) parsed.size = *value;
  // Reached only by an accepted option; parseCommandLine relies on it being the last entry when it
  // tests for help and version.
  parsed.options.push_back(known->option);
  return "";
}

bool has(const ParsedArguments& parsed, Option option) {
  for (Option given : parsed.options)
    if (given == option) return true;
  return false;
}

// The slot size --size asks for, 0 when it is not given; false for any other value.
bool takeSize(const ParsedArguments& parsed, CommandLine& commandLine) {
  if (!has(parsed, Option::size)) return true;
  // Compared as text, not as a number, so "032" or "16px" is refused. slotSize starts at 0, and a
  // value other than 0 after the loop means that a size matched.
  for (int size : {largeSlotSize, smallSlotSize})
    if (parsed.size == std::to_string(size)) commandLine.slotSize = size;
  return commandLine.slotSize != 0;
}

std::string wrongSizeError(const ParsedArguments& parsed) {
  return fillIn(sentence("command line", "--size takes %1 or %2, not \"%3\""),
                {std::to_string(largeSlotSize), std::to_string(smallSlotSize), parsed.size});
}

// The first failing check is the one reported. A "-" operand counts as a picture here, because it
// takes up a slot.
CommandLine buildMode(const ParsedArguments& parsed) {
  if (parsed.operands.empty()) return usageError(sentence("command line", "--build needs at least one picture"));
  const std::size_t given = parsed.operands.size();
  if (given > slotCount)
    return usageError(
        fillIn(sentence("command line", "a skin has %1 slots, not %2"), {std::to_string(slotCount), std::to_string(given)}));
  // "skins/" is refused, while "skins/new" passes.
  if (parsed.output.ends_with('/'))
    return usageError(
        fillIn(sentence("command line", "the output name \"%1\" ends in \"/\": it needs a file name"), {parsed.output}));
  CommandLine build = inMode(RunMode::build);
  // Without --size, slotSize stays 0, which lets fillStrip take the size of the --from skin, or
  // the large one without a skin.
  if (!takeSize(parsed, build)) return usageError(wrongSizeError(parsed));
  build.output = parsed.output;
  build.skin = parsed.from;
  build.pictures = parsed.operands;
  build.keepTransparency = has(parsed, Option::keepTransparency);
  return build;
}

CommandLine splitMode(const ParsedArguments& parsed) {
  // Must come before the other checks, since operands[0] and operands[1] are read below.
  if (parsed.operands.size() != 2) return usageError(sentence("command line", "--split takes a skin and a folder"));
  if (has(parsed, Option::from)) return usageError(sentence("command line", "--from goes with --build"));
  // An empty argument does arrive as an operand, since parseCommandLine treats only arguments
  // longer than one character as options.
  if (parsed.operands[1].empty()) return usageError(sentence("command line", "--split needs a folder name, not an empty one"));
  if (has(parsed, Option::size))
    return usageError(sentence("command line", "--split keeps the skin's own size: --size goes with --build or the window"));
  if (has(parsed, Option::keepTransparency))
    return usageError(sentence("command line", "--keep-transparency goes with --build or the window: --split always keeps it"));
  CommandLine split = inMode(RunMode::split);
  split.skin = parsed.operands[0];
  split.folder = parsed.operands[1];
  return split;
}

// Sets no limit on the operands and does not tell skins from pictures; main() hands them all to
// importFilesIntoSlots with isSkinPicture to do that.
CommandLine windowMode(const ParsedArguments& parsed) {
  if (has(parsed, Option::from)) return usageError(sentence("command line", "--from goes with --build"));
  // A default CommandLine is already in window mode.
  CommandLine window;
  if (!takeSize(parsed, window)) return usageError(wrongSizeError(parsed));
  window.pictures = parsed.operands;
  window.keepTransparency = has(parsed, Option::keepTransparency);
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
    // Only the first "--" is swallowed; a second one is an operand, as is anything beginning with
    // "-" after it.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      // An error ends the parse at once, so "--bad --help" reports the unknown option, while
      // "--help --bad" prints the help.
      if (std::string error = takeOption(argc, argv, at, parsed); !error.empty()) return usageError(error);
      // As with getopt, help and version act when they are read, whatever follows.
      if (parsed.options.back() == Option::help) return inMode(RunMode::help);
      if (parsed.options.back() == Option::version) return inMode(RunMode::version);
    } else {
      // A lone "-" lands here even before "--", which is how --build receives its mark for a slot
      // to leave alone.
      parsed.operands.push_back(argument);
    }
  }
  return modeFor(parsed);
}

// Serves both the start of the help and the text after a usage error, so the two stay alike.
std::string usageText() {
  return sentence("command line",
                  "Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]\n"
                  "       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]\n"
                  "       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...\n"
                  "       vantrel-toolbar --split SKIN FOLDER\n"
                  "       vantrel-toolbar --help | --version\n");
}

// The client's button order, on one line: "Slots: 1 Connect, 2 Disconnect, ..., 14 Help."
std::string slotOrderLine() {
  std::string titles;
  // The separator follows each title except the last, since the sentence below adds the full stop.
  for (int slot = 0; slot < slotCount; ++slot) titles += slotTitle(slot) + (slot == lastSlot ? "" : ", ");
  return fillIn(sentence("command line", "Slots: %1.\n"), {titles});
}

// The slot line is built from slotTitle, but the sizes, the count of 14 and the file names are
// written out in the text and must be changed by hand with the constants.
std::string helpText() {
  return usageText() + "\n" +
         sentence("command line",
                  "Builds toolbar skins for the eMule client, 448x32 for large icons or 224x16 for small\n"
                  "ones, from PNG, JPEG, TGA, BMP, GIF and WebP pictures, SVG drawings, icons and cursors.\n"
                  "\n"
                  "With no option the editor window opens, with the strip black or holding SKIN's pixels;\n"
                  "PICTUREs fill slots 1, 2, ... as if dropped on slot 1.\n"
                  "\n"
                  "  --build OUTPUT   write a skin without a window: up to 14 pictures fill slots 1, 2, ... in\n"
                  "                   order, scaled to the slot size; \"-\" leaves a slot as it is. The file\n"
                  "                   is OUTPUT.emuletoolbar.kad02.png unless OUTPUT already ends so, in\n"
                  "                   any letter case.\n"
                  "  --size 32|16     the slots' size: 32 (448x32, the default) or 16 (224x16). A SKIN\n"
                  "                   the window opens keeps its own; --build without --size takes that\n"
                  "                   of the --from skin\n"
                  "  --from SKIN      with --build: start from SKIN's slots instead of a black strip, scaled\n"
                  "                   exactly when SKIN is of the other size\n"
                  "  --split          write the 14 slots of SKIN into FOLDER as slot-01-connect.png ...\n"
                  "                   slot-14-help.png, at the skin's size: all of them or, when one cannot\n"
                  "                   be written, none\n"
                  "  --keep-transparency\n"
                  "                   in the window and with --build: imported pictures keep their\n"
                  "                   transparency (alpha, a transparent colour or index, an icon's mask;\n"
                  "                   (255, 0, 255) in a picture without alpha) instead of the colours\n"
                  "                   under it. A skin that holds transparency keeps it always, and so do\n"
                  "                   the imports after it; such a skin is saved with an alpha channel.\n"
                  "  --help           print this help and exit\n"
                  "  --version        print the version and exit\n"
                  "  --               end of the options: every later argument is a file\n") +
         "\n" + slotOrderLine() + "\n" +
         sentence("command line",
                  "Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output\n"
                  "cannot be written, 2 for a usage error.\n");
}

// Starting from a std::string makes each + a string concatenation, which two plain literals would
// not allow.
std::string versionText() { return std::string("vantrel-toolbar ") + VANTREL_VERSION + "\n"; }
