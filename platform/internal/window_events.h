// Inside the platform layer: what the window widgets tell the other facilities.
#pragma once

#include <cstdint>

class QPainter;
class QWidget;

namespace platform {

// Keyboard: a key of the main window went down or up; activation of the main window ended.
enum class KeyChange { pressed, released };
void takeKeyEvent(std::uint32_t nativeScanCode, KeyChange change);
void takeActivationLoss();

// Surface: paints the buffer into a window being repainted, when the surface is on that window.
void paintSurface(int windowNumber, QPainter& painter);

// Labels: draws the window's labels under a Qt factor other than 1, where they do not draw
// themselves.
void paintLabelsOf(QWidget& window, QPainter& painter);

// Surface: true while presentFrame repaints, so that its own paint is not queued as an event.
bool presentingFrame();

}  // namespace platform
