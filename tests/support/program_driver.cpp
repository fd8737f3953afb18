// Runs the program headless, frame by frame, for the tests.
#include "support/program_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <deque>
#include <memory>

#include "app/program.h"
#include "platform/drawing.h"
#include "platform/internal/qt_images.h"
#include "platform/surface.h"
#include "platform/internal/surface_images.h"
#include "platform/internal/window_widgets.h"

namespace testing_support {
namespace {

// Shared by the functions below and the two handlers that startOnce installs. resetProgram empties
// the key, answer, request and message records, while started and otherWindow last for the whole
// process.
struct DriverState {
  bool started = false;
  std::set<std::uint32_t> keysDown;
  std::deque<platform::DialogResult> answers;
  std::vector<platform::DialogRequest> requests;
  std::vector<ShownMessage> messages;
  std::unique_ptr<QWidget> otherWindow;
};

// Never destroyed: Qt objects must not outlive the application in static destructors at exit.
DriverState& state() {
  static DriverState* driverState = new DriverState;
  return *driverState;
}

// Only the scan code identifies the key, since the Qt key value is sent as 0. sendEvent delivers
// directly, so the window has handled the event when this returns.
void sendKey(std::uint32_t code, bool pressed) {
  QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, 0, Qt::NoModifier, code, 0, 0);
  QCoreApplication::sendEvent(mainWindow(), &event);
}

// started is set only after startProgram succeeds, so a failed start is tried again at the next
// reset.
void startOnce() {
  if (state().started) return;
  std::string whyNot;
  ASSERT_TRUE(startProgram(whyNot)) << whyNot;
  state().started = true;
  activateMainWindow();
  // The handlers look up state() at each call, so installing them once is enough: answers queued
  // later are found without installing them again.
  platform::answerDialogsForTesting([](const platform::DialogRequest& request) {
    state().requests.push_back(request);
    // With one answer queued and two dialogs opened, the first takes the answer and the second
    // gets a default result; both requests are recorded.
    if (state().answers.empty()) return platform::DialogResult{};
    platform::DialogResult answer = state().answers.front();
    state().answers.pop_front();
    return answer;
  });
  platform::answerMessagesForTesting([](const std::string& title, const std::string& text) {
    state().messages.push_back({title, text});
  });
}

// Reopens the surface and the strip as a screen of that depth would make them.
void useDepth(int depth) {
  if (platform::surfaceDepthForTesting() == depth) return;
  platform::useScreenDepthForTesting(depth);
  platform::openSurface(mainWindowNumber, 0, 0, mainWindow()->width(), mainWindow()->height(), true, 0, 0);
}

}  // namespace

void resetProgram(int depth) {
  startOnce();
  useDepth(depth);
  // Runs before keysDown is cleared, because that set is the only record of which keys still need
  // a release event.
  for (std::uint32_t code : state().keysDown) sendKey(code, false);
  state().keysDown.clear();
  // An answer left unused by one test would otherwise go to the first dialog of the next.
  state().answers.clear();
  state().requests.clear();
  state().messages.clear();
  // The temporary QSettings is destroyed at the end of this statement, which writes the emptied
  // settings to the file.
  keptSettings()->clear();
  platform::forgetDialogFoldersForTesting();
  activateMainWindow();
  currentSlot = 0;
  keyLatch = 0;
  importsKeepTransparency = false;
  createStrip(largeSlotSize);
  runFrames(1);
}

std::unique_ptr<QSettings> keptSettings() {
  // The tests' own XDG_CONFIG_HOME (tests/CMakeLists.txt).
  const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::make_unique<QSettings>(configHome + "/vantrel-toolbar/dialogs.ini", QSettings::IniFormat);
}

// Sends events only for changes, releases first. With 38 and 50 held and 38 and 39 asked for, 50
// is released, 39 is pressed and 38 gets no event. An empty set releases everything.
void runFrameWithKeys(const std::set<std::uint32_t>& keysDown) {
  for (std::uint32_t code : state().keysDown)
    if (!keysDown.count(code)) sendKey(code, false);
  for (std::uint32_t code : keysDown)
    if (!state().keysDown.count(code)) sendKey(code, true);
  // Stored after both loops, which compare against the previous set.
  state().keysDown = keysDown;
  runFrame();
}

void runFrames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

void activateOtherWindow() {
  if (!state().otherWindow) {
    state().otherWindow = std::make_unique<QWidget>();
    state().otherWindow->resize(50, 50);
  }
  state().otherWindow->show();
  QApplication::setActiveWindow(state().otherWindow.get());
  // Lets Qt deliver the pending activation events before the check below.
  QCoreApplication::processEvents();
  ASSERT_FALSE(mainWindow()->isActiveWindow());
}

void activateMainWindow() {
  platform::reactivateMainWindow();
  QApplication::setActiveWindow(mainWindow());
  QCoreApplication::processEvents();
  ASSERT_TRUE(mainWindow()->isActiveWindow());
}

// Replaces the queue: answers not yet used are dropped.
void answerDialogs(std::vector<platform::DialogResult> answers) {
  state().answers.assign(answers.begin(), answers.end());
}

// Refers to the live record, which grows with each dialog and is emptied by resetProgram; copy it
// to keep it longer.
const std::vector<platform::DialogRequest>& dialogRequests() { return state().requests; }
const std::vector<ShownMessage>& shownMessages() { return state().messages; }

// The deep copy keeps the image unchanged when later frames draw.
QImage surface() { return platform::shownImage(*platform::surfaceBuffer()).copy(); }

std::uint32_t surfacePixel(int x, int y) { return platform::pixelAsRgb(*platform::surfaceBuffer(), x, y); }

std::uint32_t stripPixel(int x, int y) {
  return platform::pixelAsRgb(*platform::surfaceImage(toolbarStripImage), x, y);
}

// One byte per pixel, row by row: in a strip 100 wide, x 3 and y 2 give index 203. Coordinates
// must lie inside the strip.
std::uint8_t stripAlpha(int x, int y) {
  const std::vector<std::uint8_t>& alpha = platform::surfaceImage(toolbarStripImage)->alpha;
  return alpha.empty() ? 255 : alpha[static_cast<std::size_t>(y) * stripWidth() + x];
}

void fillStrip(std::uint32_t (*colourAt)(int x, int y)) {
  // plotPixel names no image, so the strip must be chosen here before the loop draws.
  platform::beginImageDrawing(toolbarStripImage);
  for (int y = 0; y < stripHeight(); ++y)
    for (int x = 0; x < stripWidth(); ++x) platform::plotPixel(x, y, colourAt(x, y));
  platform::endDrawing();
}

QWidget* mainWindow() { return platform::windowWidget(mainWindowNumber); }

}  // namespace testing_support
