// Windows by number as Qt widgets, and the event queue: the widgets queue codes for what happens to
// them (a close request only queues code 16; the window stays until it is released), and the frame
// loop takes one code per frame. Also the one-off drawing of every window that the credits hold.
#include "platform/windows.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <thread>

#include "platform/internal/exact_window_size.h"
#include "platform/internal/frame_fonts.h"
#include "platform/internal/qt_images.h"
#include "platform/internal/screen_scale.h"
#include "platform/internal/window_drops.h"
#include "platform/internal/window_events.h"
#include "platform/internal/window_pointer.h"
#include "platform/internal/window_widgets.h"

// The icon is compiled into the platform archive; naming it here links it with the windows. The
// macro must be used outside any namespace. Read by Qt's own PNG reader alone: a picture is
// otherwise offered to every image plugin first, even one named as PNG, which loads them all (the
// SVG one with its library).
static QIcon programIcon() {
  Q_INIT_RESOURCE(icon);
  QImageReader reader(QStringLiteral(":/vantrel-toolbar.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

namespace platform {
namespace {

class PlatformWindow;

// Another X client may destroy the main window without asking (xdotool windowclose); Qt would
// go on drawing into nothing. The loss of the main window is taken as a close request.
class WindowLossFilter final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;
};

struct WindowState {
  std::map<int, std::unique_ptr<PlatformWindow>> windows;
  std::deque<int> queuedEvents;
  WindowLossFilter lossFilter;
  bool watchingForLoss = false;
};

// Never destroyed: Qt objects must not outlive the application in static destructors at exit.
WindowState& state() {
  static WindowState* windowState = new WindowState;
  return *windowState;
}

void queueEvent(int code) { state().queuedEvents.push_back(code); }

bool WindowLossFilter::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
  const QWidget* main = windowWidget(mainWindowNumber);
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (main && main->internalWinId() == destroyed->window) queueEvent(eventClose);
  return false;
}

void watchForWindowLoss() {
  if (state().watchingForLoss) return;
  QCoreApplication::instance()->installNativeEventFilter(&state().lossFilter);
  state().watchingForLoss = true;
}

// A window manager may report the frame a little after the expose; without one there is none to
// wait for. The wait ends as soon as it is known: Qt's margins, or a frame the window manager says
// is none. One that says nothing of it is given at most 150 ms.
void waitForFrame(QWidget& window) {
  if (!windowManagerRuns()) return;
  QElapsedTimer timer;
  timer.start();
  while (window.windowHandle()->frameMargins().isNull() && !frameExtentsSet(window) && timer.elapsed() < 150)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

// The outer size is limited to the screen, then centred; each quotient truncates toward zero.
void centreOnPrimaryScreen(QWindow& window, const QMargins& frame) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int outerWidth = std::min(window.width() + frame.left() + frame.right(), screen.width());
  const int outerHeight = std::min(window.height() + frame.top() + frame.bottom(), screen.height());
  window.setPosition(screen.x() + (screen.width() - outerWidth) / 2 + frame.left(),
                     screen.y() + (screen.height() - outerHeight) / 2 + frame.top());
}

class PlatformWindow : public QWidget {
 public:
  explicit PlatformWindow(int number) : number_(number) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(number == mainWindowNumber);
  }

  // The icon is read once the window shows what the program drew, so that the first frame does
  // not wait for it; it is set at the next round of events.
  void giveIconOnce() {
    if (iconGiven_) return;
    iconGiven_ = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
  }

  // Centres the window for the frame it has now. A busy window manager may report the frame only
  // after this; the move that comes with it centres the window again for the real frame.
  // In screen pixels where the window system allows: a logical pixel may be two of them.
  void centre() {
    centredFor_ = windowHandle()->frameMargins();
    if (!centreExactly(*this, screenSize_)) centreOnPrimaryScreen(*windowHandle(), centredFor_);
  }

  // The client size in screen pixels, set exactly when no whole number of logical pixels gives it.
  void useScreenSize(const QSize& screenPixels, bool exactSizeNeeded) {
    screenSize_ = screenPixels;
    if (exactSizeNeeded) setExactClientSize(*this, screenPixels);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    queueEvent(eventClose);
  }
  void moveEvent(QMoveEvent*) override {
    queueEvent(eventMove);
    if (windowHandle() && windowHandle()->frameMargins() != centredFor_) centre();
  }
  void resizeEvent(QResizeEvent*) override { queueEvent(eventSize); }
  void changeEvent(QEvent* event) override {
    if (event->type() != QEvent::ActivationChange) return;
    queueEvent(eventActivate);
    if (number_ == mainWindowNumber && !isActiveWindow()) takeActivationLoss();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintSurface(number_, painter);
    paintLabelsOf(*this, painter);
    if (presentingFrame()) giveIconOnce();
    else queueEvent(eventRepaint);
  }
  void dragEnterEvent(QDragEnterEvent* event) override { takeDragOver(*event); }
  void dragMoveEvent(QDragMoveEvent* event) override { takeDragOver(*event); }
  void dropEvent(QDropEvent* event) override {
    if (takeDrop(*event)) queueEvent(eventDrop);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (number_ == mainWindowNumber && takeMousePress(*event)) queueEvent(eventClick);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (number_ == mainWindowNumber && takeMousePress(*event)) queueEvent(eventDoubleClick);
  }
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip || number_ != mainWindowNumber) return QWidget::event(event);
    showPointerTip(*static_cast<QHelpEvent*>(event), *this);
    return true;
  }
  void keyPressEvent(QKeyEvent* event) override { takeKey(event, KeyChange::pressed); }
  void keyReleaseEvent(QKeyEvent* event) override { takeKey(event, KeyChange::released); }

 private:
  void takeKey(QKeyEvent* event, KeyChange change) {
    if (number_ == mainWindowNumber && !event->isAutoRepeat()) takeKeyEvent(event->nativeScanCode(), change);
  }
  int number_;
  bool iconGiven_ = false;
  QMargins centredFor_;
  QSize screenSize_;  // the client area in screen pixels
};

// Assistive technology sees each of the program's windows as a window (a frame), named by its
// title, rather than as an unnamed part of another.
QAccessibleInterface* accessibleWindow(const QString&, QObject* object) {
  auto* window = dynamic_cast<PlatformWindow*>(object);
  return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

void reportWindowsAsWindows() {
  static bool installed = false;
  if (!installed) QAccessible::installFactory(accessibleWindow);
  installed = true;
}

Qt::WindowFlags flagsFor(WindowStyle style) {
  if (style == WindowStyle::borderless) return Qt::Window | Qt::FramelessWindowHint;
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

// Handles everything but user input until the window is on the screen, for at most a second: the
// frame is known only once the window manager has mapped the window, and a paint before the expose
// never reaches the screen.
void waitUntilExposed(QWidget& window) {
  QElapsedTimer timer;
  timer.start();
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && timer.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

}  // namespace

bool openWindow(int number, int, int, int clientWidth, int clientHeight, const std::string& title,
                WindowStyle style) {
  reportWindowsAsWindows();
  auto window = std::make_unique<PlatformWindow>(number);
  window->setWindowFlags(flagsFor(style));
  window->setWindowTitle(QString::fromStdString(title));
  const QSizeF logical = QSizeF(clientWidth, clientHeight) * logicalPixelsPerProgramPixel();
  window->setFixedSize(logical.toSize());
  window->show();
  if (number == mainWindowNumber) prepareFrameTextFont();
  waitUntilExposed(*window);
  if (!window->windowHandle()) return false;
  window->useScreenSize(QSize(clientWidth, clientHeight) * windowScale(), logical != QSizeF(logical.toSize()));
  if (style == WindowStyle::captioned) waitForFrame(*window);
  window->centre();
  window->raise();
  window->activateWindow();
  state().windows[number] = std::move(window);
  if (number == mainWindowNumber) watchForWindowLoss();
  return true;
}

bool windowExistsForTesting(int number) { return state().windows.count(number) != 0; }

QWidget* windowWidget(int number) {
  auto found = state().windows.find(number);
  return found == state().windows.end() ? nullptr : found->second.get();
}

void reactivateMainWindow() {
  if (QWidget* main = windowWidget(mainWindowNumber)) {
    main->raise();
    main->activateWindow();
  }
}

bool mainWindowIsActive() {
  QWidget* main = windowWidget(mainWindowNumber);
  return main && main->isActiveWindow();
}

int pollWindowEvent() {
  WindowState& windows = state();
  if (windows.queuedEvents.empty()) QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (windows.queuedEvents.empty()) return eventNone;
  const int code = windows.queuedEvents.front();
  windows.queuedEvents.pop_front();
  return code;
}

void setWindowDescription(int number, const std::string& description) {
  QWidget* window = windowWidget(number);
  const QString text = QString::fromStdString(description);
  if (window && window->accessibleDescription() != text) window->setAccessibleDescription(text);
}

void setWindowBackground(int number, RgbColor rgb) {
  QWidget* window = windowWidget(number);
  if (!window) return;
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, colourOf(rgb));
  window->setPalette(palette);
  window->setAttribute(Qt::WA_OpaquePaintEvent, false);
  window->setAutoFillBackground(true);
}

// A window painted before it is exposed stays blank, so each waits for its expose first; a
// minimised one never comes, and is skipped. The last round of event handling sends what the
// paints queued to the display.
void drawWindowsNow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->isMinimized()) continue;
    waitUntilExposed(*window);
    window->repaint();
    if (auto* drawn = dynamic_cast<PlatformWindow*>(window)) drawn->giveIconOnce();
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void sleepMilliseconds(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void releaseWindows() {
  WindowState& windows = state();
  for (auto& entry : windows.windows) entry.second->hide();
  windows.windows.clear();
  windows.queuedEvents.clear();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace platform
