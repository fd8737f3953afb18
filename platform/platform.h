// Bringing the platform layer up before the first window, and the release steps the program calls
// in its own order at the end. Nothing here is Qt-typed: the program sees only plain values.
#pragma once

#include <string>

namespace platform {

// Starts the toolkit: X11 preferred over Wayland (a Wayland client cannot place its own window),
// the dialogs scaled by Qt, the program's windows by the program's whole factor. Returns
// false, with a one-line reason, when no display can be opened, a platform plugin is missing or
// the screen has fewer than 16 bits per pixel.
bool startUp(std::string& whyNot);

// Destroys the toolkit after every window is gone; the last release step.
void shutDown();

}  // namespace platform
