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
#include <vector>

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

xcb_atom_t existingAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, true, std::strlen(name), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The property's 32-bit values, at most that many; none when it is not set.
std::vector<std::uint32_t> propertyWords(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                     xcb_atom_t type, std::uint32_t most) {
  const xcb_atom_t atom = existingAtom(connection, name);
  if (atom == XCB_ATOM_NONE) return {};
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, false, window, atom, type, 0, most), nullptr),
      &std::free);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<std::uint32_t>(values, values + reply->value_len);
}

// _NET_FRAME_EXTENTS: left, right, top, bottom, as the window manager draws the frame; zero
// without a window manager.
std::array<std::uint32_t, 4> frameExtents(xcb_connection_t* connection, xcb_window_t window) {
  std::array<std::uint32_t, 4> extents{};
  const std::vector<std::uint32_t> set = propertyWords(connection, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
  if (set.size() == extents.size()) std::copy(set.begin(), set.end(), extents.begin());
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

// The first screen's, as everywhere here. The check window names itself, so that one left behind
// by a window manager that has ended is not taken for a running one.
bool windowManagerRuns() {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return true;
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const std::vector<std::uint32_t> check =
      propertyWords(connection, root->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1);
  if (!check.empty() && propertyWords(connection, check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1) == check)
    return true;
  const xcb_atom_t atom = existingAtom(connection, "WM_S0");
  if (atom == XCB_ATOM_NONE) return false;
  std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom), nullptr), &std::free);
  return owner && owner->owner != XCB_WINDOW_NONE;
}

bool frameExtentsSet(QWidget& window) {
  xcb_connection_t* connection = x11Connection();
  return connection &&
         propertyWords(connection, static_cast<xcb_window_t>(window.winId()), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4)
                 .size() == 4;
}

}  // namespace platform
