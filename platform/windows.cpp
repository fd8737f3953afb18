// Windows by number as Qt widgets, and the event queue: the widgets queue codes for what happens to
// them (a close request only queues code 16; the window stays until it is released), and the frame
// loop takes one code per frame.
#include "platform/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <map>
#include <memory>

#include "platform/drops.h"
#include "platform/pixel_format.h"
#include "platform/window_drops.h"
#include "platform/screen_scale.h"
#include "platform/window_events.h"
#include "platform/window_widgets.h"

// The icon is compiled into the platform archive; naming it here links it with the windows. The
// macro must be used outside any namespace.
static QIcon programIcon() {
  Q_INIT_RESOURCE(icon);
  return QIcon(QStringLiteral(":/vantrel-toolbar.png"));
}

namespace platform {
namespace {

class PlatformWindow;

struct WindowState {
  std::map<int, std::unique_ptr<PlatformWindow>> windows;
  std::deque<int> queuedEvents;
};

// Never destroyed: Qt objects must not outlive the application in static destructors at exit.
WindowState& state() {
  static WindowState* windowState = new WindowState;
  return *windowState;
}

void queueEvent(int code) { state().queuedEvents.push_back(code); }

// A window manager reports the frame a little after the expose; without one there is none.
void waitForFrame(QWindow& window) {
  QElapsedTimer timer;
  timer.start();
  while (window.frameMargins().isNull() && timer.elapsed() < 150)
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
    setAcceptDrops(number == 0);
  }

  // Centres the window for the frame it has now. A busy window manager may report the frame only
  // after this; the move that comes with it centres the window again for the real frame.
  void centre() {
    centredFor_ = windowHandle()->frameMargins();
    centreOnPrimaryScreen(*windowHandle(), centredFor_);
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
    if (number_ == 0 && !isActiveWindow()) takeActivationLoss();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintSurface(number_, painter);
    if (!presentingFrame()) queueEvent(eventRepaint);
  }
  void dragEnterEvent(QDragEnterEvent* event) override { takeDragOver(*event); }
  void dragMoveEvent(QDragMoveEvent* event) override { takeDragOver(*event); }
  void dropEvent(QDropEvent* event) override {
    if (takeDrop(*event)) queueEvent(eventDrop);
  }
  void keyPressEvent(QKeyEvent* event) override { takeKey(event, true); }
  void keyReleaseEvent(QKeyEvent* event) override { takeKey(event, false); }

 private:
  void takeKey(QKeyEvent* event, bool pressed) {
    if (number_ == 0 && !event->isAutoRepeat()) takeKeyEvent(event->nativeScanCode(), pressed);
  }
  int number_;
  QMargins centredFor_;
};

Qt::WindowFlags flagsFor(WindowStyle style) {
  if (style == WindowStyle::borderless) return Qt::Window | Qt::FramelessWindowHint;
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

}  // namespace

// The frame is known only once the window manager has mapped the window, and a paint before the
// expose never reaches the screen.
void waitUntilExposed(QWidget& window) {
  QElapsedTimer timer;
  timer.start();
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && timer.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

bool openWindow(int number, int, int, int clientWidth, int clientHeight, const std::string& title,
                WindowStyle style) {
  auto window = std::make_unique<PlatformWindow>(number);
  window->setWindowFlags(flagsFor(style));
  window->setWindowTitle(QString::fromStdString(title));
  window->setWindowIcon(programIcon());
  window->setFixedSize(clientWidth * windowScale(), clientHeight * windowScale());
  window->show();
  waitUntilExposed(*window);
  if (!window->windowHandle()) return false;
  if (style == WindowStyle::captioned) waitForFrame(*window->windowHandle());
  window->centre();
  window->raise();
  window->activateWindow();
  state().windows[number] = std::move(window);
  return true;
}

bool windowExists(int number) { return state().windows.count(number) != 0; }

QWidget* windowWidget(int number) {
  auto found = state().windows.find(number);
  return found == state().windows.end() ? nullptr : found->second.get();
}

void reactivateMainWindow() {
  if (QWidget* main = windowWidget(0)) {
    main->raise();
    main->activateWindow();
  }
}

bool mainWindowIsActive() {
  QWidget* main = windowWidget(0);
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

void setWindowBackground(int number, std::uint32_t rgb) {
  QWidget* window = windowWidget(number);
  if (!window) return;
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, colourOf(rgb));
  window->setPalette(palette);
  window->setAttribute(Qt::WA_OpaquePaintEvent, false);
  window->setAutoFillBackground(true);
}

void releaseWindows() {
  WindowState& windows = state();
  for (auto& entry : windows.windows) entry.second->hide();
  windows.windows.clear();
  windows.queuedEvents.clear();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace platform
