// Inside the platform layer: a window whose client size in screen pixels Qt's logical sizes
// cannot give. Under a fractional Qt factor (1.5 at 144 dpi) 79 screen pixels are 52.67 logical
// ones, and Qt rounds every size to whole logical pixels; on X11 the window's size and its size
// hints are then set in screen pixels, and it is centred in screen pixels. Also what the window
// manager tells of the frame it puts around a window, which the centring counts in.
#pragma once

class QSize;
class QWidget;

namespace platform {

// The window's client area exactly that many screen pixels, fixed. False where this cannot be
// done (not X11); the window then keeps Qt's rounded size.
bool setExactClientSize(QWidget& window, const QSize& screenPixels);

// Centres the window, its client area that many screen pixels, with its frame on the primary
// screen in screen pixels, as centring in logical pixels does at a factor of 1. False where this
// cannot be done (not X11).
bool centreExactly(QWidget& window, const QSize& screenPixels);

// Whether a window manager runs that will frame the program's windows: one owns the screen's
// WM_Sn selection (ICCCM), or keeps the check window of _NET_SUPPORTING_WM_CHECK (EWMH). True
// where this cannot be told (not X11): there the compositor frames them.
bool windowManagerRuns();

// Whether the window manager has set the window's _NET_FRAME_EXTENTS, zero for a window it draws
// no frame around.
bool frameExtentsSet(QWidget& window);

}  // namespace platform
