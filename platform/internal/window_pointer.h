// Inside the platform layer: what the main window's mouse and tooltip handlers hand to the pointer.
#pragma once

class QHelpEvent;
class QMouseEvent;
class QWidget;

namespace platform {

// Keeps a left-button press; true when it is one, and a click is to be queued as an event.
bool takeMousePress(const QMouseEvent& event);

// Shows the tooltip of the area under the help event's point on the window, or hides any tooltip
// when no area holds it.
void showPointerTip(const QHelpEvent& event, QWidget& window);

}  // namespace platform
