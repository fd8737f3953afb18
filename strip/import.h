// Importing a picture file into the current slot of the strip.
#pragma once

// Asks for a picture in the open dialog and puts it, scaled to 32 x 32, into slot currentSlot.
void importPictureIntoSlot();
