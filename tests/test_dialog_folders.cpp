// Where the file dialogs start, seen through the dialog seam of the headless program: the eMule
// skins folder inside Wine prefixes of every kind, the folders remembered in this run, the last
// run's picture folder from the program's settings, and a default file given as a POSIX path.
#include <gtest/gtest.h>

#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/dialogs.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::string skinsDefault = "C:\\Program Files\\eMule\\skins\\";
const std::string imagesFilter = "Images|*.png";  // the filter plays no part in where a dialog starts

platform::DialogResult chosen(const fs::path& path) { return {platform::DialogOutcome::chosen, path.string()}; }

// Each test runs in work/current with a home of its own (work/home), no WINEPREFIX and no folder
// kept from a last run (resetProgram clears the settings, which Qt finds once per process).
class DialogFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder = fs::current_path();
    const char* home = std::getenv("HOME");
    previousHome = home ? home : "";
    fs::create_directories(work / "current");
    fs::create_directories(work / "home");
    fs::current_path(work / "current");
    setenv("HOME", (work / "home").c_str(), 1);
    unsetenv("WINEPREFIX");
    resetProgram();
  }
  void TearDown() override {
    fs::current_path(previousFolder);
    setenv("HOME", previousHome.c_str(), 1);
    unsetenv("WINEPREFIX");
  }

  // The folder a dialog opened in; it is answered as given.
  std::string saveFolder(platform::DialogResult answer = {}, const std::string& defaultFile = skinsDefault) {
    answerDialogs({answer});
    platform::showSaveDialog("Save ", defaultFile, "png|*.png", 0);
    return dialogRequests().back().folder;
  }
  std::string openFolder(platform::DialogResult answer = {}) {
    answerDialogs({answer});
    platform::showOpenDialog("Open picture", "", imagesFilter, 0);
    return dialogRequests().back().folder;
  }
  fs::path folder(const std::string& relative) {
    fs::create_directories(work / relative);
    return work / relative;
  }

  TempFolder work;
  fs::path previousFolder;
  std::string previousHome;
};

// A prefix to make (folders below work, and a file when the prefix should be one), the WINEPREFIX
// to set (empty: unset) and where the save dialog then opens (below work).
struct PrefixCase {
  const char* name;
  std::vector<const char*> folders;
  const char* prefixFile;
  const char* winePrefix;
  const char* expected;
};
void PrintTo(const PrefixCase& row, std::ostream* out) { *out << row.name; }

class WinePrefixes : public DialogFolders, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(WinePrefixes, SaveDialogStartsInTheClientsSkinsFolder) {
  for (const char* made : GetParam().folders) folder(made);
  if (*GetParam().prefixFile) writeFile(work / GetParam().prefixFile, {1});
  if (*GetParam().winePrefix) setenv("WINEPREFIX", GetParam().winePrefix, 1);
  EXPECT_EQ(saveFolder(), (work / GetParam().expected).string());
}

INSTANTIATE_TEST_SUITE_P(
    Table, WinePrefixes,
    ::testing::Values(
        PrefixCase{.name = "SixtyFourBit",
                   .folders = {"p/drive_c/Program Files (x86)/eMule/skins"},
                   .prefixFile = "",
                   .winePrefix = "../p",
                   .expected = "p/drive_c/Program Files (x86)/eMule/skins"},
        PrefixCase{.name = "ThirtyTwoBit",
                   .folders = {"p/drive_c/Program Files/eMule/skins"},
                   .prefixFile = "",
                   .winePrefix = "../p",
                   .expected = "p/drive_c/Program Files/eMule/skins"},
        PrefixCase{.name = "BothThe32BitFolderFirst",
                   .folders = {"p/drive_c/Program Files/eMule/skins", "p/drive_c/Program Files (x86)/eMule/skins"},
                   .prefixFile = "",
                   .winePrefix = "../p",
                   .expected = "p/drive_c/Program Files (x86)/eMule/skins"},
        PrefixCase{.name = "OnlyAnEmptyX86Folder",
                   .folders = {"p/drive_c/Program Files/eMule/skins", "p/drive_c/Program Files (x86)/Common Files"},
                   .prefixFile = "",
                   .winePrefix = "../p",
                   .expected = "p/drive_c/Program Files/eMule/skins"},
        PrefixCase{.name = "OtherLetterCase",
                   .folders = {"p/drive_c/program files (X86)/EMULE/Skins"},
                   .prefixFile = "",
                   .winePrefix = "../p",
                   .expected = "p/drive_c/program files (X86)/EMULE/Skins"},
        PrefixCase{.name = "RelativeToTheCurrentFolder",
                   .folders = {"current/rel/drive_c/Program Files/eMule/skins"},
                   .prefixFile = "",
                   .winePrefix = "rel",
                   .expected = "current/rel/drive_c/Program Files/eMule/skins"},
        PrefixCase{.name = "PrefixIsAFile",
                   .folders = {"home/.wine/drive_c/Program Files/eMule/skins"},
                   .prefixFile = "p",
                   .winePrefix = "../p",
                   .expected = "current"},
        PrefixCase{.name = "UnsetMeansHomeWine",
                   .folders = {"home/.wine/drive_c/Program Files (x86)/eMule/skins"},
                   .prefixFile = "",
                   .winePrefix = "",
                   .expected = "home/.wine/drive_c/Program Files (x86)/eMule/skins"},
        PrefixCase{.name = "PrefixWithoutTheClient",
                   .folders = {"p/drive_c/Program Files/Other/skins", "home/.wine/drive_c/Program Files/eMule/skins"},
                   .prefixFile = "",
                   .winePrefix = "../p",
                   .expected = "current"},
        PrefixCase{.name = "NoPrefixAtAll", .folders = {}, .prefixFile = "", .winePrefix = "", .expected = "current"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogFolders, SaveDialogStartsWhereThisRunLastSaved) {
  const fs::path skins = folder("home/.wine/drive_c/Program Files/eMule/skins");
  EXPECT_EQ(saveFolder(chosen(folder("out") / "bar")), skins.string());
  EXPECT_EQ(saveFolder(), (work / "out").string()) << "a cancel keeps the folder";
  EXPECT_EQ(openFolder(), (work / "current").string()) << "saving does not move the open dialog";
  fs::remove_all(work / "out");
  EXPECT_EQ(saveFolder(), skins.string()) << "a remembered folder that is gone";
}

TEST_F(DialogFolders, OpenDialogStartsInTheFolderOfThePictureOpenedLast) {
  EXPECT_EQ(openFolder(chosen(folder("pictures/a") / "one.png")), (work / "current").string());
  EXPECT_EQ(openFolder(chosen(folder("pictures/b") / "two.png")), (work / "pictures/a").string());
  EXPECT_EQ(openFolder(), (work / "pictures/b").string());
  EXPECT_EQ(openFolder(), (work / "pictures/b").string()) << "a cancel keeps the folder";
  EXPECT_EQ(saveFolder(), (work / "current").string()) << "opening does not move the save dialog";
}

// A new run is this one with its own folders forgotten: only Qt's dialog history is left.
TEST_F(DialogFolders, NextRunOpensInTheLastRunsPictureFolder) {
  openFolder(chosen(folder("pictures") / "one.png"));
  saveFolder(chosen(folder("out") / "bar"));
  EXPECT_EQ(keptSettings()->value("pictureFolder").toByteArray().toStdString(), (work / "pictures").string());

  platform::forgetDialogFoldersForTesting();
  EXPECT_EQ(openFolder(), (work / "pictures").string());
  EXPECT_EQ(saveFolder(), (work / "current").string()) << "the save folder is kept for this run only";

  platform::forgetDialogFoldersForTesting();
  fs::remove_all(work / "pictures");
  EXPECT_EQ(openFolder(), (work / "current").string()) << "the last run's folder is gone";
}

TEST_F(DialogFolders, NoHistoryInAFreshHome) {
  saveFolder(chosen(folder("out") / "bar"));
  EXPECT_FALSE(keptSettings()->contains("pictureFolder")) << "a save alone leaves no picture folder behind";
  platform::forgetDialogFoldersForTesting();
  EXPECT_EQ(openFolder(), (work / "current").string());
}

// A skin opened by its full path is saved beside itself under its own name (the caller passes no
// Windows folder then); after a save in this run, the folder saved to comes first.
TEST_F(DialogFolders, DefaultFileAsAFullPath) {
  folder("home/.wine/drive_c/Program Files/eMule/skins");
  const std::string skin = (folder("skins") / "mine").string();
  EXPECT_EQ(saveFolder({}, skin), (work / "skins").string());
  EXPECT_EQ(dialogRequests().back().initialName, "mine");
  EXPECT_EQ(saveFolder({}, "/mine"), "/");
  EXPECT_EQ(dialogRequests().back().initialName, "mine");
  EXPECT_EQ(saveFolder({}, (work / "gone/mine").string()), (work / "current").string());
  saveFolder(chosen(folder("out") / "bar"), skin);
  EXPECT_EQ(saveFolder({}, skin), (work / "out").string());
  EXPECT_EQ(dialogRequests().back().initialName, "mine");
}

// Folders are kept as bytes: names that are not UTF-8 are remembered, in this run and the next, and
// a default file in such a folder starts the dialog there, not in the current folder.
TEST_F(DialogFolders, FoldersWhoseNamesAreNotUtf8) {
  saveFolder(chosen(folder("out\xE9") / "bar"));
  EXPECT_EQ(saveFolder(), (work / "out\xE9").string());
  openFolder(chosen(folder("pictures\xE9") / "a.png"));
  EXPECT_EQ(openFolder(), (work / "pictures\xE9").string());
  platform::forgetDialogFoldersForTesting();
  EXPECT_EQ(openFolder(), (work / "pictures\xE9").string()) << "the next run";
  EXPECT_EQ(saveFolder({}, (folder("skins\xE9") / "blu\xE9").string()), (work / "skins\xE9").string());
  EXPECT_EQ(dialogRequests().back().initialName, "blu\xE9");
}

}  // namespace
