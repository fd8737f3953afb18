// Inside the platform layer: the Qt widgets behind window numbers, for the facilities that parent
// or own things on them (the surface, dialogs, labels, the keyboard).
#pragma once

class QWidget;

namespace platform {

QWidget* windowWidget(int number);  // null when there is no such window

// Called when a modal dialog closes: without a window manager nothing else hands activation back.
void reactivateMainWindow();

// True while the main window is the active window.
bool mainWindowIsActive();

}  // namespace platform
