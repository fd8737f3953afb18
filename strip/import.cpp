// Importing a picture file into the current slot of the strip.
#include "strip/import.h"

void importPictureIntoSlot() {}
