// The editor keys frame by frame, through the real keyboard path: key events with their X11 scan
// codes go to the main window, and each frame samples them once.
#include <gtest/gtest.h>

#include "support/program_driver.h"

using namespace testing_support;
namespace key = testing_support::x11Key;

namespace {

// With keep no activation call is made, so a change from an earlier frame lasts until a frame
// names the other window.
enum class Focus { keep, otherWindow, mainWindow };

// The keys are the full set held in this frame, not a change from the one before: a key left out
// counts as released, and an empty set is what lets the latch fall to 0.
struct Frame {
  std::set<std::uint32_t> keysDown;
  int slotAfter;
  int latchAfter;
  Focus focusBefore = Focus::keep;
};

struct KeyCase {
  const char* name;
  int startSlot;
  std::vector<Frame> frames;
};

// In the Shift case, Shift alone leaves the latch at 0, and Right then moves 3 to 4 and sets it.
// Shift still down keeps it at 1, so the second Right does nothing until an empty frame clears it.
const KeyCase keyCases[] = {
    {"HeldRightMovesOnce", 0,
     {{{key::right}, 1, 1}, {{key::right}, 1, 1}, {{key::right}, 1, 1}, {{}, 1, 0}, {{key::right}, 2, 1}, {{}, 2, 0}}},
    {"RightOnLastSlotIsUsedUp", 13, {{{key::right}, 13, 1}, {{key::right}, 13, 1}, {{}, 13, 0}, {{key::left}, 12, 1}}},
    {"LeftOnFirstSlotIsUsedUp", 0, {{{key::left}, 0, 1}, {{}, 0, 0}, {{key::right}, 1, 1}}},
    {"RightWithLeftMovesRight", 5, {{{key::right, key::left}, 6, 1}, {{}, 6, 0}}},
    {"LeftWhileRightHeldDoesNothing", 5,
     {{{key::right}, 6, 1}, {{key::right, key::left}, 6, 1}, {{key::left}, 6, 1}, {{}, 6, 0}, {{key::left}, 5, 1}}},
    {"ShiftHeldKeepsLatchAcrossPresses", 3,
     {{{key::leftShift}, 3, 0},
      {{key::leftShift, key::right}, 4, 1},
      {{key::leftShift}, 4, 1},
      {{key::leftShift, key::right}, 4, 1},
      {{}, 4, 0},
      {{key::right}, 5, 1}}},
    {"KeypadKeysDoNothingButHoldLatch", 3,
     {{{key::right}, 4, 1},
      {{key::keypadEnter}, 4, 1},
      {{key::keypad6}, 4, 1},
      {{key::keypad4}, 4, 1},
      {{}, 4, 0},
      {{key::keypad6}, 4, 0},
      {{key::keypad6, key::right}, 5, 1}}},
    {"LostActivationClearsLatch", 2,
     {{{key::right}, 3, 1},
      {{key::right}, 3, 0, Focus::otherWindow},
      {{key::right}, 3, 0, Focus::mainWindow},
      {{}, 3, 0},
      {{key::right}, 4, 1}}},
    {"KeysIgnoredWhileAnotherWindowIsActive", 2,
     {{{}, 2, 0, Focus::otherWindow}, {{key::right}, 2, 0}, {{}, 2, 0}, {{key::right}, 2, 0}, {{}, 2, 0, Focus::mainWindow},
      {{key::right}, 3, 1}}},
    {"OtherLetterHoldsLatch", 7, {{{key::right}, 8, 1}, {{key::right, key::a}, 8, 1}, {{key::a}, 8, 1}, {{key::a, key::left}, 8, 1},
                                   {{}, 8, 0}, {{key::left}, 7, 1}}},
};

class EditorKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(EditorKeys, SlotAndLatchAfterEachFrame) {
  const KeyCase& keyCase = GetParam();
  resetProgram();
  currentSlot = keyCase.startSlot;
  for (std::size_t i = 0; i < keyCase.frames.size(); ++i) {
    const Frame& frame = keyCase.frames[i];
    // Activation changes before the frame's keys are sent, so in LostActivationClearsLatch the
    // second frame expects latch 0 although Right is still held.
    if (frame.focusBefore == Focus::otherWindow) activateOtherWindow();
    if (frame.focusBefore == Focus::mainWindow) activateMainWindow();
    runFrameWithKeys(frame.keysDown);
    // A mismatch does not stop the case, and later frames build on the actual state, so the first
    // frame reported, counted from 0, is the one to look at.
    EXPECT_EQ(currentSlot, frame.slotAfter) << "after frame " << i;
    EXPECT_EQ(keyLatch, frame.latchAfter) << "after frame " << i;
  }
}

// GoogleTest takes these names as part of the test name: they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EditorKeys, testing::ValuesIn(keyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

}  // namespace
