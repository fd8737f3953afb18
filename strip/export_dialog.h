// Saving the strip from the window: the save dialog, and a box when the file cannot be written.
#pragma once

// Asks for a name in the save dialog and writes the strip as NAME.emuletoolbar.kad02.png. After a
// skin was opened the dialog offers that skin's folder and name.
void exportStrip();
