// Files dropped on the window: pictures into the slots from the one they were dropped on, a skin
// into the whole strip.
#pragma once

// Takes the drop the frame's event announced. Pictures fill slots n, n+1, ... up to the last slot,
// n being the slot under the drop (the current slot when dropped elsewhere), each imported as
// Return imports it, and the cursor moves to n; a box says how many files were left over, and
// how many entries named no local file. A skin among them is opened first, as a skin on the
// command line is.
void importDroppedFiles();
