// Bringing the toolkit up and down. Qt reports a display it cannot open with a fatal message that
// aborts; start-up turns that into one clear line and exit code 1.
#include "platform/platform.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

struct PlatformState {
  int argc = 1;
  char name[16] = "vantrel-toolbar";
  char* argv[2] = {name, nullptr};
  // Deleted by shutDown only: a process that ends without it must not run Qt's teardown from
  // static destructors, after the widgets' own state is gone.
  QApplication* application = nullptr;
};

PlatformState& state() {
  static PlatformState platformState;
  return platformState;
}

std::string displayName() {
  const QByteArray x11 = qgetenv("DISPLAY");
  if (!x11.isEmpty()) return "\"" + x11.toStdString() + "\"";
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  return "\"" + (wayland.isEmpty() ? std::string("wayland-0") : wayland.toStdString()) + "\"";
}

// Only in effect while the QApplication is being made: the toolkit's own start-up chatter about a
// missing display is replaced by the one line below.
void startUpMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "vantrel-toolbar: cannot start: the display %s cannot be opened.\n", displayName().c_str());
  std::_Exit(1);
}

}  // namespace

bool startUp(std::string& whyNot) {
  const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    whyNot = "cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).";
    return false;
  }
  // X11 first: a Wayland client cannot place its own window, and the window is centred.
  if (!platformChosen) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  // Sizes are in screen pixels: without this, Qt enlarges windows on screens that are not 96 dpi.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qInstallMessageHandler(startUpMessages);
  state().application = new QApplication(state().argc, state().argv);
  qInstallMessageHandler(nullptr);
  return true;
}

void shutDown() {
  delete state().application;
  state().application = nullptr;
}

}  // namespace platform
