// File names as the system has them, bytes, through every way a name enters the program: --build
// and --split (the built program, run), the skin argument, S and Return in the real save dialog
// over the opened skin, the real open dialog where Qt can show the name, and a drop. After each,
// the folder holds exactly the files it should, listed as bytes: nothing under another name.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "platform/dialogs.h"
#include "strip/drop.h"
#include "strip/opened_skin.h"
#include "strip/skin.h"
#include "support/dialog_steps.h"
#include "support/picture_writing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

extern char** environ;

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct NameCase {
  const char* label;
  std::string folder;  // below the test's folder
  std::string name;    // as given to --build and typed
  std::string file;    // the skin file that name makes
};
void PrintTo(const NameCase& row, std::ostream* out) { *out << row.label; }

const std::string suffix = ".emuletoolbar.kad02.png";

// Folders of 250 bytes down to a path of about 4000 bytes, with the 23 of the suffix and the
// "/slots/slot-03-stop-connecting.png" of a split, its longest name, still under the system's 4095.
std::string deepFolder() {
  std::string folder = "deep";
  while (folder.size() < 3700) folder += "/" + std::string(250, 'f');
  return folder;
}

std::vector<NameCase> nameCases() {
  const std::string longest(255 - suffix.size(), 'n');  // a file name of 255 bytes, the most there is
  return {
      {.label = "Ascii", .folder = "plain", .name = "blue", .file = "blue" + suffix},
      {.label = "AccentsAndCjk", .folder = "caf\xC3\xA9", .name = "\xE9\x9D\x92", .file = "\xE9\x9D\x92" + suffix},
      {.label = "Spaces", .folder = "my skins", .name = "blue bar", .file = "blue bar" + suffix},
      {.label = "Newline", .folder = "two\nlines", .name = "blue\nbar", .file = "blue\nbar" + suffix},
      {.label = "InvalidByteInTheName", .folder = "plain", .name = "caf\xE9", .file = "caf\xE9" + suffix},
      {.label = "InvalidByteInTheFolder", .folder = "caf\xE9", .name = "blue", .file = "blue" + suffix},
      {.label = "NameOf255Bytes", .folder = "plain", .name = longest, .file = longest + suffix},
      {.label = "PathOf4000Bytes", .folder = deepFolder(), .name = "blue", .file = "blue" + suffix},
      {.label = "ClientsSpelling", .folder = "plain", .name = "blue.eMuleToolbar.kad02.png",
       .file = "blue.eMuleToolbar.kad02.png"},
  };
}

bool isUtf8(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8().toStdString() == bytes;
}

struct ProgramRun {
  int status = -1;
  std::string out;
};

// The built program, with its output read back; no shell, so every byte of a name reaches it.
ProgramRun runProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(VANTREL_PROGRAM)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int output[2];
  if (pipe(output) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, VANTREL_PROGRAM, &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  ProgramRun run;
  char buffer[4096];
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<std::size_t>(got));
  close(output[0]);
  int status = 0;
  if (spawned && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

// "file://" and the path, every byte but the unreserved ones percent-encoded, as file managers send it.
QByteArray fileUri(const std::string& path) {
  QByteArray uri = "file://";
  for (unsigned char byte : path) {
    if (std::isalnum(byte) || std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos)
      uri += static_cast<char>(byte);
    else
      uri += QByteArray::number(byte, 16).rightJustified(2, '0').toUpper().prepend('%');
  }
  return uri;
}

// As a drag delivers it: the enter, which Qt needs accepted, then the drop on slot 0.
void dropOnTheStrip(const std::string& path) {
  QMimeData data;
  data.setData("text/uri-list", fileUri(path) + "\r\n");
  QDragEnterEvent enter(QPoint(10, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mainWindow(), &enter);
  QDropEvent drop(QPointF(10, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mainWindow(), &drop);
  runFrames(10);
}

std::uint32_t red(int, int) { return 0x0000F0; }
std::uint32_t green(int, int) { return 0x00E000; }
std::uint32_t pattern(int x, int y) { return static_cast<std::uint32_t>(x % 251) | (y * 7u) << 8 | 0x400000; }
std::uint32_t blackPixel(int, int) { return 0; }

std::vector<std::uint32_t> stripPixels() {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < stripHeight(); ++y)
    for (int x = 0; x < stripWidth(); ++x) pixels.push_back(stripPixel(x, y));
  return pixels;
}

std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

class FileNames : public testing::TestWithParam<NameCase> {
 protected:
  void SetUp() override {
    resetProgram();
    previousFolder = fs::current_path();
    fs::create_directories(work / "current");
    fs::current_path(work / "current");
    fs::create_directories(folder());
    fs::create_directories(work / "pictures");
    writePngPicture((work / "pictures/red.png").string(), 3, 2, red);
    writePngPicture((work / "pictures/green.png").string(), 2, 3, green);
  }
  void TearDown() override {
    platform::answerDialogsForTesting(nullptr);
    fs::current_path(previousFolder);
    EXPECT_TRUE(TempFolder::namesIn(work / "current").empty()) << "a file landed in the current folder";
  }
  fs::path folder() const { return work / GetParam().folder; }
  std::string skin() const { return (folder() / GetParam().file).string(); }
  void expectFolderHolds(const std::vector<std::string>& names, const char* after) {
    EXPECT_EQ(TempFolder::namesIn(folder()), sorted(names)) << "after " << after;
  }

  TempFolder work;
  fs::path previousFolder;
};

TEST_P(FileNames, KeptAsBytesThroughEveryEntryPoint) {
  const ProgramRun build = runProgram({"--build", (folder() / GetParam().name).string(), (work / "pictures/red.png").string(),
                                "-", (work / "pictures/green.png").string()});
  EXPECT_EQ(build.status, 0);
  EXPECT_EQ(build.out, skin() + "\n");
  expectFolderHolds({GetParam().file}, "--build");

  const ProgramRun split = runProgram({"--split", skin(), (folder() / "slots").string()});
  EXPECT_EQ(split.status, 0);
  expectFolderHolds({GetParam().file, "slots"}, "--split");
  EXPECT_EQ(TempFolder::namesIn(folder() / "slots").size(), 14u);

  const std::string argument = skin();
  const char* argv[] = {"vantrel-toolbar", argument.c_str()};
  const CommandLine commandLine = parseCommandLine(2, argv);
  ASSERT_EQ(commandLine.mode, RunMode::window);
  ASSERT_EQ(commandLine.pictures, std::vector<std::string>{argument});
  importFilesIntoSlots(commandLine.pictures, 0, isSkinPicture);
  ASSERT_TRUE(shownMessages().empty()) << shownMessages().back().text;
  EXPECT_EQ(stripPixel(0, 0), red(0, 0));
  EXPECT_EQ(stripPixel(64, 0), green(0, 0));

  // S, and Return on the name the dialog offers: the opened file itself is rewritten.
  fillStrip(pattern);
  const std::vector<std::uint32_t> saved = stripPixels();
  platform::answerDialogsForTesting(nullptr);
  withSteps({{false, [](QWidget* dialog) { pressReturn(dialog->findChild<QWidget*>("fileNameEdit")); }}}, [] {
    runFrameWithKeys({x11Key::s});
    return 0;
  });
  runFrameWithKeys({});
  EXPECT_TRUE(shownMessages().empty()) << shownMessages().back().text;
  expectFolderHolds({GetParam().file, "slots"}, "the save");

  fillStrip(blackPixel);
  ASSERT_TRUE(openSkin(skin()));
  EXPECT_EQ(stripPixels(), saved);

  // Qt's dialog can be typed only what it can show.
  const std::string slot3 = (folder() / "slots/slot-03-stop-connecting.png").string();
  if (!isUtf8(slot3)) return;
  withSteps({typeAndReturn(QString::fromStdString(slot3))}, [] {
    runFrameWithKeys({x11Key::returnKey});
    return 0;
  });
  runFrameWithKeys({});
  EXPECT_TRUE(shownMessages().empty()) << shownMessages().back().text;
  EXPECT_EQ(stripPixel(0, 0), green(0, 0));
  expectFolderHolds({GetParam().file, "slots"}, "the open dialog");
}

// Dropped, the skin replaces the strip.
TEST_P(FileNames, DroppedSkinReplacesTheStrip) {
  const ProgramRun build = runProgram({"--build", skin(), (work / "pictures/red.png").string(), "-",
                                       (work / "pictures/green.png").string()});
  ASSERT_EQ(build.status, 0);
  fillStrip(pattern);
  dropOnTheStrip(skin());
  EXPECT_TRUE(shownMessages().empty()) << shownMessages().back().text;
  EXPECT_EQ(stripPixel(0, 0), red(0, 0));
  EXPECT_EQ(stripPixel(64, 0), green(0, 0));
  EXPECT_EQ(stripPixel(32, 0), 0u);
  expectFolderHolds({GetParam().file}, "the drop");
}

INSTANTIATE_TEST_SUITE_P(Table, FileNames, testing::ValuesIn(nameCases()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
