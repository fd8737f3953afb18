// What assistive technology reads through Qt's accessibility: the main window's title and the slot
// under the cursor box (its number, its button in the client, whether it holds a picture), told
// again after every move and import; the credits window's text, label by label.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <string>
#include <vector>

#include "app/credits.h"
#include "platform/internal/window_widgets.h"
#include "support/picture_writing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

using namespace testing_support;

namespace {

// Checks the texts that Qt's accessibility interfaces give for the main window and the credits
// window. Tests drive the program through the program driver, then query the interface and compare
// whole strings: the main window's name holds its title, its description the sentence on the
// cursor's slot. The fixture's reset puts the cursor on slot 1 of an empty strip before each test.
std::string readOut(QWidget* widget, QAccessible::Text what) {
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
  // A widget without an interface gives a text that matches no expectation, so the test fails with
  // it instead of following a null pointer.
  return read ? read->text(what).toStdString() : "(not accessible)";
}

std::string cursorSlotSaid() { return readOut(mainWindow(), QAccessible::Description); }

class Accessibility : public testing::Test {
 protected:
  void SetUp() override {
    resetProgram();
    runFrames(1);
  }
  // The second frame lets the key go: runFrameWithKeys sends nothing for a key already down, so
  // without it a second press of the same key would go unsent.
  void press(std::uint32_t key) {
    runFrameWithKeys({key});
    runFrameWithKeys({});
  }
  TempFolder folder_;
};

TEST_F(Accessibility, MainWindowIsNamedByItsTitle) {
  EXPECT_EQ(readOut(mainWindow(), QAccessible::Name), "Vantrel ToolBar");
  EXPECT_EQ(cursorSlotSaid(), "Slot 1 of 14: Connect, empty");
}

// Each row: the keys pressed from slot 1, then what is said of the cursor's slot.
struct MoveCase {
  const char* name;
  int rightPresses;
  const char* said;
};
// googletest prints a row through this; its own fallback would show the struct's bytes.
void PrintTo(const MoveCase& row, std::ostream* out) { *out << row.name; }

class CursorMoves : public Accessibility, public testing::WithParamInterface<MoveCase> {};

TEST_P(CursorMoves, SayTheSlotAndItsButton) {
  for (int i = 0; i < GetParam().rightPresses; ++i) press(x11Key::right);
  EXPECT_EQ(cursorSlotSaid(), GetParam().said);
}

// 13 presses from slot 1 reach slot 14; 20 would pass it, and the last row expects the cursor to
// stay there.
INSTANTIATE_TEST_SUITE_P(Table, CursorMoves,
                         testing::Values(MoveCase{"Slot2", 1, "Slot 2 of 14: Disconnect, empty"},
                                         MoveCase{"Slot3", 2, "Slot 3 of 14: Stop connecting, empty"},
                                         MoveCase{"Slot4", 3, "Slot 4 of 14: Kad, empty"},
                                         MoveCase{"Slot8", 7, "Slot 8 of 14: Shared files, empty"},
                                         MoveCase{"Slot14", 13, "Slot 14 of 14: Help, empty"},
                                         MoveCase{"PastTheLast", 20, "Slot 14 of 14: Help, empty"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accessibility, AnImportedSlotHoldsAPictureAndTheOthersStayEmpty) {
  const std::string picture = (folder_ / "red.png").string();
  writePngPicture(picture, 3, 2, [](int, int) -> std::uint32_t { return 0xFF0000; });
  for (int i = 0; i < 3; ++i) press(x11Key::right);
  // Queued before Return is pressed, because the dialog takes its answer while that press is
  // handled.
  answerDialogs({{platform::DialogOutcome::chosen, picture}});
  press(x11Key::returnKey);
  EXPECT_EQ(cursorSlotSaid(), "Slot 4 of 14: Kad, holds a picture");
  press(x11Key::right);
  EXPECT_EQ(cursorSlotSaid(), "Slot 5 of 14: Servers, empty");
  press(x11Key::left);
  EXPECT_EQ(cursorSlotSaid(), "Slot 4 of 14: Kad, holds a picture");
}

TEST_F(Accessibility, AFailedImportLeavesTheSlotEmpty) {
  // The folder is fresh and nothing writes this file, so the dialog yields a path but the import
  // fails.
  answerDialogs({{platform::DialogOutcome::chosen, (folder_ / "missing.png").string()}});
  press(x11Key::returnKey);
  EXPECT_EQ(cursorSlotSaid(), "Slot 1 of 14: Connect, empty");
}

TEST_F(Accessibility, CreditsWindowReadsItsText) {
  showCredits();
  QAccessibleInterface* credits = QAccessible::queryAccessibleInterface(platform::windowWidget(creditsWindowNumber));
  ASSERT_NE(credits, nullptr);
  std::vector<std::string> texts;
  for (int i = 0; i < credits->childCount(); ++i) texts.push_back(credits->child(i)->text(QAccessible::Name).toStdString());
  // Count, order and the leading space of the last label all matter here.
  EXPECT_EQ(texts, (std::vector<std::string>{"Coded by...", "orvak", " ferrocode"}));
}

}  // namespace
