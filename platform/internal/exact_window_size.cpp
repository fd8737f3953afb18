// Exact client sizes on X11: the window configured and its WM_NORMAL_HINTS set in screen pixels.
// Qt takes the size the server reports back, rounded to logical pixels, as the window's own; it
// sets the hints again only when its window's geometry is set, which it is not after this.
#include "platform/internal/exact_window_size.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// WM_SIZE_HINTS (ICCCM 4.1.2.3): 18 words; flags first, the minimum size at 5 and 6, the maximum at
// 7 and 8.
constexpr int sizeHintWords = 18;
constexpr std::uint32_t minimumSizeGiven = 16, maximumSizeGiven = 32;

xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The hints Qt set, or none.
std::array<std::uint32_t, sizeHintWords> currentSizeHints(xcb_connection_t* connection, xcb_window_t window) {
  std::array<std::uint32_t, sizeHintWords> hints{};
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, false, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, sizeHintWords);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (reply && reply->format == 32 && reply->value_len == sizeHintWords)
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
  return hints;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom, as the window manager draws the frame; zero
// without a window manager.
std::array<std::uint32_t, 4> frameExtents(xcb_connection_t* connection, xcb_window_t window) {
  std::array<std::uint32_t, 4> extents{};
  static const char name[] = "_NET_FRAME_EXTENTS";
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, sizeof name - 1, name), nullptr), &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return extents;
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, false, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                             nullptr),
      &std::free);
  if (reply && reply->format == 32 && reply->value_len == 4)
    std::memcpy(extents.data(), xcb_get_property_value(reply.get()), sizeof extents);
  return extents;
}

// The primary screen in screen pixels. Qt's logical screen is rounded to whole logical pixels, so
// a lone screen is taken from the server: the root window. Beside others, its logical place and
// size times Qt's factor, within a screen pixel or two.
QRect primaryScreenPixels(xcb_connection_t* connection) {
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (root && QGuiApplication::screens().size() == 1) return QRect(0, 0, root->width_in_pixels, root->height_in_pixels);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect logical = screen->geometry();
  const double factor = screen->devicePixelRatio();
  return QRectF(logical.x() * factor, logical.y() * factor, logical.width() * factor, logical.height() * factor)
      .toRect();
}

}  // namespace

bool setExactClientSize(QWidget& window, const QSize& screenPixels) {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  std::array<std::uint32_t, sizeHintWords> hints = currentSizeHints(connection, id);
  hints[0] |= minimumSizeGiven | maximumSizeGiven;
  hints[5] = hints[7] = static_cast<std::uint32_t>(screenPixels.width());
  hints[6] = hints[8] = static_cast<std::uint32_t>(screenPixels.height());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                      sizeHintWords, hints.data());
  const std::uint32_t size[] = {hints[5], hints[6]};
  xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
  xcb_flush(connection);
  return true;
}

// As centring in logical pixels: the outer size limited to the screen, each quotient truncated.
bool centreExactly(QWidget& window, const QSize& screenPixels) {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::array<std::uint32_t, 4> frame = frameExtents(connection, id);
  const QRect screen = primaryScreenPixels(connection);
  const int outerWidth = std::min(screenPixels.width() + static_cast<int>(frame[0] + frame[1]), screen.width());
  const int outerHeight = std::min(screenPixels.height() + static_cast<int>(frame[2] + frame[3]), screen.height());
  const std::int32_t place[] = {screen.x() + (screen.width() - outerWidth) / 2 + static_cast<int>(frame[0]),
                                screen.y() + (screen.height() - outerHeight) / 2 + static_cast<int>(frame[2])};
  xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
  xcb_flush(connection);
  return true;
}

}  // namespace platform
