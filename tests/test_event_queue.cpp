// The window event queue: one event per frame, oldest first; a close request only queues its code,
// and the frame that takes it runs to its end.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMoveEvent>
#include <QWidget>

#include "app/program.h"
#include "platform/windows.h"
#include "support/program_driver.h"

using namespace testing_support;

namespace {

// Takes whatever the start-up and earlier tests left queued, so a test sees only its own events.
void drainEvents() {
  for (int i = 0; i < 1000 && platform::pollWindowEvent() != platform::eventNone; ++i) {
  }
  ASSERT_EQ(platform::pollWindowEvent(), platform::eventNone);
}

TEST(EventQueue, QueuedEventsAreTakenOnePerFrameAndCloseOnlyQueues) {
  resetProgram();
  drainEvents();
  QMoveEvent move(QPoint(10, 10), QPoint(0, 0));
  QCloseEvent close;
  QCoreApplication::sendEvent(mainWindow(), &move);
  QCoreApplication::sendEvent(mainWindow(), &move);
  QCoreApplication::sendEvent(mainWindow(), &close);
  EXPECT_TRUE(mainWindow()->isVisible()) << "a close request does not close the window";

  std::vector<int> events;
  for (int frame = 0; frame < 3; ++frame) {
    runFrames(1);
    events.push_back(lastEvent);
  }
  EXPECT_EQ(events, (std::vector<int>{platform::eventMove, platform::eventMove, platform::eventClose}));
  EXPECT_TRUE(platform::windowExistsForTesting(mainWindowNumber));
}

TEST(EventQueue, FrameThatTakesTheCloseRequestStillRunsTheSaveTest) {
  resetProgram();
  drainEvents();
  QCloseEvent close;
  QCoreApplication::sendEvent(mainWindow(), &close);
  runFrameWithKeys({x11Key::s});
  EXPECT_EQ(lastEvent, platform::eventClose);
  ASSERT_EQ(dialogRequests().size(), 1u) << "the save dialog opened in the closing frame";
  EXPECT_EQ(dialogRequests()[0].kind, platform::DialogKind::save);
  EXPECT_EQ(keyLatch, 1);
}

}  // namespace
