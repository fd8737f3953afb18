// The main of the tests that run the program: Qt's headless platform with a 1024x768 screen at
// 96 dpi, so that sizes, positions and font heights are known.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

QtMessageHandler defaultMessages = nullptr;

// The headless platform cannot raise windows and says so at every activation.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.contains(QLatin1String("does not support raise()"))) defaultMessages(type, context, message);
}

// ctest runs the cases of one program side by side, each a process: each gets a home of its own
// inside the folder ctest names for its program, so that no two share Qt's settings file or the
// remembered folders. Run by hand, the home is a new folder in the temporary folder: never the real
// home.
void useHomeOfItsOwn() {
  const char* given = std::getenv("VANTREL_TEST_HOME");
  const std::filesystem::path parent = given ? std::filesystem::path(given) : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(parent);
  std::string home = (parent / "process-XXXXXX").string();
  if (!mkdtemp(home.data())) {
    std::perror("the test's home folder cannot be made");
    std::exit(1);
  }
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
  setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  useHomeOfItsOwn();
  defaultMessages = qInstallMessageHandler(dropRaiseWarnings);
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" VANTREL_OFFSCREEN_CONFIG));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
