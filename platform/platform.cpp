// Bringing the toolkit up and down. Qt reports a display it cannot open, or a platform plugin it
// cannot find, with a fatal message that aborts; start-up turns that into one clear line and exit
// code 1. It also refuses a screen of too few colours and settles the window scale.
#include "platform/platform.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/codecs/sentences.h"
#include "platform/internal/held_keys.h"
#include "platform/internal/screen_scale.h"
#include "platform/internal/toolkit_translations.h"

namespace platform {
namespace {

// The surface holds 16- or 32-bit pixels; a palette screen would show a black window.
constexpr int fewestBitsPerPixel = 16;

struct PlatformState {
  int argc = 1;
  char name[16] = "vantrel-toolbar";
  char* argv[2] = {name, nullptr};
  // Deleted by shutDown only: a process that ends without it must not run Qt's teardown from
  // static destructors, after the widgets' own state is gone.
  QApplication* application = nullptr;
  QString missingPlugin;  // the first platform plugin that Qt could not find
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

// Debian ships the X11 and headless plugins with Qt's GUI library, the Wayland ones on their own.
std::string packageOfPlugin(const QString& plugin) {
  if (plugin.startsWith(QLatin1String("wayland"))) return "qt6-wayland";
  static const QStringList inGuiLibrary = {"xcb", "offscreen", "minimal", "minimalegl", "eglfs", "linuxfb", "vnc", "vkkhrdisplay"};
  return inGuiLibrary.contains(plugin) ? "libqt6gui6" : "";
}

std::string missingPluginReason(const QString& plugin) {
  const std::string package = packageOfPlugin(plugin);
  const std::string name = plugin.toStdString();
  if (package.empty()) return fillIn(sentence("start-up", "cannot start: the Qt platform plugin \"%1\" is not installed."), {name});
  return fillIn(
      sentence("start-up", "cannot start: the Qt platform plugin \"%1\" is not installed (install the package %2)."),
      {name, package});
}

// Only in effect while the QApplication is being made: the toolkit's own start-up chatter is
// replaced by the one line below. Qt says 'Could not find the Qt platform plugin "NAME" in ...'.
void startUpMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
  if (message.startsWith(notFound)) {
    const QString plugin = message.mid(notFound.size()).section('"', 0, 0);
    if (state().missingPlugin.isEmpty()) state().missingPlugin = plugin;
  }
  if (type != QtFatalMsg) return;
  const std::string reason = state().missingPlugin.isEmpty()
                                 ? fillIn(sentence("start-up", "cannot start: the display %1 cannot be opened."),
                                          {displayName()})
                                 : missingPluginReason(state().missingPlugin);
  std::fprintf(stderr, "vantrel-toolbar: %s\n", reason.c_str());
  std::_Exit(1);
}

bool screenHasEnoughColours(std::string& whyNot) {
  const int depth = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->depth() : 0;
  if (depth >= fewestBitsPerPixel) return true;
  whyNot = fillIn(sentence("start-up", "cannot start: the display has %1 bits per pixel; at least %2 are needed."),
                  {std::to_string(depth), std::to_string(fewestBitsPerPixel)});
  return false;
}

}  // namespace

bool startUp(std::string& whyNot) {
  PlatformState& platform = state();
  const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && !wayland) {
    whyNot = sentence("start-up", "cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).");
    return false;
  }
  // X11 first: a Wayland client cannot place its own window, and the window is centred. Wayland
  // only in a Wayland session: tried elsewhere, its library complains on standard error.
  if (!platformChosen) qputenv("QT_QPA_PLATFORM", wayland ? "xcb;wayland" : "xcb");
  // Qt scales the dialogs as any Qt program's; the program's own windows keep a whole factor.
  ScaleSettings scale = readScaleSettings();
  // fontconfig's set-up, its configuration files and caches read, is the longest step before the
  // first frame, whose help line needs it; it needs no toolkit, so a thread does it while the
  // toolkit connects to the display, and Qt's font database then finds it done.
  std::jthread fontconfig([] { FcInit(); });
  qInstallMessageHandler(startUpMessages);
  platform.application = new QApplication(platform.argc, platform.argv);
  qInstallMessageHandler(nullptr);
  fontconfig.join();
  installToolkitTranslations();
  watchHeldKeys();
  if (!screenHasEnoughColours(whyNot)) return false;
  // Qt takes the font dpi as its factor (144 dpi: 1.5) and gives logical sizes at 96 dpi.
  const QScreen* screen = QGuiApplication::primaryScreen();
  scale.fontDpi = screen->logicalDotsPerInchY() * screen->devicePixelRatio();
  useWindowScale(scaleFor(scale), screen->devicePixelRatio());
  return true;
}

void shutDown() {
  delete state().application;
  state().application = nullptr;
}

}  // namespace platform
