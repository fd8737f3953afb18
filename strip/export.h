// Saving the strip as a toolbar skin file.
#pragma once

// Asks for a name in the save dialog and writes the strip as NAME.emuletoolbar.kad02.png.
void exportStrip();
