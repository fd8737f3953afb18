// The mouse on the main window, headless: mouse events sent to the window as a click delivers them,
// then the frames that take them. A click on a slot moves the cursor box there, a double click
// opens the open dialog for that slot, anything else does nothing; resting on a slot shows its
// button in a tooltip, and the frame's pixels stay as they were.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include "app/program.h"
#include "platform/windows.h"
#include "support/picture_writing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

using namespace testing_support;

namespace {

void sendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent event(type, at, mainWindow()->mapToGlobal(at), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(mainWindow(), &event);
}

// Frames, with those keys down, until one finds no event left: every event queued before has then
// been taken.
void runFramesUntilNoEvent(const std::set<std::uint32_t>& keysDown = {}) {
  for (int frame = 0; frame < 100; ++frame) {
    runFrameWithKeys(keysDown);
    if (lastEvent == platform::eventNone) return;
  }
  FAIL() << "events kept coming for 100 frames";
}

// A press and release, as one click delivers it, then the frames that take its events.
void click(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(QEvent::MouseButtonPress, at, button);
  sendMouse(QEvent::MouseButtonRelease, at, button);
  runFramesUntilNoEvent();
}

// A double click: press, release, the second press as a double click, release.
void doubleClick(QPointF at) {
  sendMouse(QEvent::MouseButtonPress, at);
  sendMouse(QEvent::MouseButtonRelease, at);
  sendMouse(QEvent::MouseButtonDblClick, at);
  sendMouse(QEvent::MouseButtonRelease, at);
  runFramesUntilNoEvent();
}

std::uint32_t pictureColour(int, int) { return 0x3366CC; }

class Mouse : public testing::Test {
 protected:
  void SetUp() override {
    resetProgram();
    currentSlot = 2;
  }
  TempFolder folder;
};

struct ClickCase {
  const char* name;
  QPointF at;
  Qt::MouseButton button;
  int slotAfter;
};

// The strip lies at rows 32 to 63 of the frame, slot n at columns 32n to 32n + 31.
const ClickCase clickCases[] = {
    {"OnSlotSixMovesThere", {5 * 32 + 10, 40}, Qt::LeftButton, 5},
    {"FirstPixelOfTheStrip", {0, 32}, Qt::LeftButton, 0},
    {"LastPixelOfTheLastSlot", {447.9, 63.9}, Qt::LeftButton, 13},
    {"RightHalfOfAPixelStaysInIt", {31.6, 50}, Qt::LeftButton, 0},
    {"OnTheHelpLineDoesNothing", {100, 10}, Qt::LeftButton, 2},
    {"BelowTheStripDoesNothing", {100, 64}, Qt::LeftButton, 2},
    {"RightOfTheStripDoesNothing", {448, 40}, Qt::LeftButton, 2},
    {"RightButtonDoesNothing", {5 * 32 + 10, 40}, Qt::RightButton, 2},
};

class MouseClick : public Mouse, public testing::WithParamInterface<ClickCase> {};

TEST_P(MouseClick, MovesTheCursorOnlyOnASlot) {
  click(GetParam().at, GetParam().button);
  EXPECT_EQ(currentSlot, GetParam().slotAfter);
  EXPECT_TRUE(dialogRequests().empty());
  EXPECT_EQ(keyLatch, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MouseClick, testing::ValuesIn(clickCases),
                         [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(Mouse, CursorBoxIsDrawnWhereTheClickWent) {
  click({6 * 32 + 3, 60});
  EXPECT_EQ(surfacePixel(6 * 32, 40), 0x00FF00u);
  EXPECT_EQ(surfacePixel(2 * 32, 40), 0u);
}

TEST_F(Mouse, DoubleClickOpensTheDialogForThatSlot) {
  const std::string picture = (folder / "blue.png").string();
  writePngPicture(picture, 3, 2, pictureColour);
  answerDialogs({{platform::DialogOutcome::chosen, picture}});
  doubleClick({2 * 32 + 16, 48});
  ASSERT_EQ(dialogRequests().size(), 1u);
  EXPECT_EQ(dialogRequests()[0].kind, platform::DialogKind::open);
  EXPECT_EQ(dialogRequests()[0].title, "Open picture");
  EXPECT_EQ(currentSlot, 2);
  EXPECT_EQ(stripPixel(2 * 32 + 5, 5), 0x3366CCu);
  EXPECT_EQ(stripPixel(1 * 32 + 5, 5), 0u);
}

TEST_F(Mouse, DoubleClickOnAnotherSlotMovesThereFirst) {
  answerDialogs({{platform::DialogOutcome::cancelled, ""}});
  doubleClick({9 * 32 + 1, 33});
  ASSERT_EQ(dialogRequests().size(), 1u);
  EXPECT_EQ(currentSlot, 9);
}

TEST_F(Mouse, DoubleClickOffTheStripOpensNothing) {
  doubleClick({500, 40});
  EXPECT_TRUE(dialogRequests().empty());
  EXPECT_EQ(currentSlot, 2);
}

// A click leaves the key latch as the keys left it: a key still held keeps it set.
TEST_F(Mouse, ClickKeepsTheKeyLatch) {
  runFrameWithKeys({x11Key::right});
  ASSERT_EQ(currentSlot, 3);
  sendMouse(QEvent::MouseButtonPress, {10 * 32 + 5, 40});
  runFramesUntilNoEvent({x11Key::right});
  EXPECT_EQ(currentSlot, 10);
  EXPECT_EQ(keyLatch, 1);
  runFrameWithKeys({});
  runFrameWithKeys({x11Key::right});
  EXPECT_EQ(currentSlot, 11);
}

// Qt asks for a tooltip with a help event where the pointer rests.
void restPointerAt(QPoint at) {
  QHelpEvent event(QEvent::ToolTip, at, mainWindow()->mapToGlobal(at));
  QCoreApplication::sendEvent(mainWindow(), &event);
  QCoreApplication::processEvents();
}

// A tooltip fades out over a moment once hidden: true when it has gone within 2 s.
bool tooltipGoes() {
  QElapsedTimer timer;
  timer.start();
  while (QToolTip::isVisible() && timer.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return !QToolTip::isVisible();
}

TEST_F(Mouse, TooltipNamesTheSlotsButtonAndLeavesTheFrameAlone) {
  runFramesUntilNoEvent();
  const QImage before = surface().copy();
  restPointerAt({3 * 32 + 20, 45});
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "4 Kad");
  restPointerAt({7 * 32, 63});
  EXPECT_EQ(QToolTip::text().toStdString(), "8 Shared files");
  runFramesUntilNoEvent();
  EXPECT_TRUE(surface() == before) << "the tooltip changed the frame's pixels";
  restPointerAt({13 * 32 + 31, 32});
  EXPECT_EQ(QToolTip::text().toStdString(), "14 Help");
}

TEST_F(Mouse, NoTooltipOffTheStrip) {
  restPointerAt({3 * 32 + 20, 45});
  ASSERT_TRUE(QToolTip::isVisible());
  for (QPoint off : {QPoint(100, 10), QPoint(470, 40), QPoint(100, 64)}) {
    restPointerAt(off);
    EXPECT_TRUE(tooltipGoes()) << off.x() << "," << off.y();
    restPointerAt({3 * 32 + 20, 45});
  }
}

}  // namespace
