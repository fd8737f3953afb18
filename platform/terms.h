// The words the program and the platform share: a colour, a key's scan code and the numbers with a
// meaning of their own. They are global, like the program's own values, so that the program's
// routines and every platform signature name them alike.
#pragma once

#include <cstdint>

// red + 256 * green + 65536 * blue; bits 24-31 are zero.
using RgbColor = std::uint32_t;

// Set-1 make code of a physical key, plus 128 for keys with the extended prefix.
using ScanCode = int;

// Asked of isKeyDown: is any key at all down?
constexpr ScanCode anyKey = -1;

// What a key with no set-1 code (a media key, say) maps to. Such keys are kept apart from the
// scan code table and count only for anyKey, so the two never meet although both are -1.
constexpr ScanCode noScanCode = -1;

// The window that holds the surface, takes the keys and the drops, and owns the dialogs.
constexpr int mainWindowNumber = 0;
