// The credits window shown for a moment as the program ends.
#pragma once

// Shows the credits window, fully drawn, for 1100 ms. The window and its fonts stay until the
// release steps after it. Returns 0, whether the window opened or not; the program ends the same
// either way and does not look at it.
int showCredits();
