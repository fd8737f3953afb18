// Inside the platform layer: a key whose press opens a dialog (Return, S, or Return in a file
// dialog bringing up a box) is still down when the dialog takes the keyboard, and its auto-repeats
// would type into it. The dialog gets nothing of that press: its key events are dropped until it
// is released.
#pragma once

namespace platform {

// Follows which keys are down in any of the program's windows; once, after the application is made.
void watchHeldKeys();

// Just before a dialog opens: the keys down now send nothing more until each is released.
void dropKeysHeldNow();

}  // namespace platform
