// The client's toolbar buttons, one per slot in the strip's order: what each slot's picture is
// shown for.
#pragma once

#include <string>

// The button of slot 0 .. 13 in the user's language: "Connect", "Disconnect", ... "Help".
std::string slotButtonName(int slot);
