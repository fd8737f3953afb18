// Existing skins: a 448 x 32 or 224 x 16 skin file loaded into the strip (its pixels copied one to
// one, or scaled exactly to the other size), and the strip's slots written as pictures. Nothing
// here needs a window; the window's own opening of a skin is opened_skin.h.
#pragma once

#include <string>

#include "platform/image_writer.h"

// The slot size of a skin that large: largeSlotSize for 448 x 32, smallSlotSize for 224 x 16,
// else 0.
int skinSlotSize(int width, int height);

// Asked of loadSkinIntoStrip: slots of the skin's own size.
constexpr int skinOwnSize = 0;

// The skin's pixels into the whole strip, which is made anew with slots of that size when its own
// differ. At the skin's own size the pixels are copied one to one; to the other size each pixel is
// the mean of a 2 x 2 block, or each is doubled. A file that does not load, or is neither 448 x 32
// nor 224 x 16, leaves the strip as it was: false with the reason.
bool loadSkinIntoStrip(const std::string& path, std::string& whyNot, int size = skinOwnSize);

// True for a picture of 448 x 32 or 224 x 16, whatever its name (a damaged one too, so that opening
// it says why).
bool isSkinPicture(const std::string& path);

// True for a file named NAME.emuletoolbar.kad02.png whose picture is 448 x 32 or 224 x 16.
bool isSkinFile(const std::string& path);

// Where writing the slots stopped, if it did.
struct SlotSaving {
  platform::SaveStatus status;
  std::string path;  // the file that could not be written
};

// Writes slot n as FOLDER/slot-NN-BUTTON.png (NN = n + 1, two digits; BUTTON its button's name in
// lower case, a hyphen for each space: slot-04-kad.png), a truecolour PNG of the slot's size (with
// alpha, every slot, when the strip holds transparency), for every slot, all or none: on failure
// FOLDER is as it was. Makes the folder when only its last part is missing.
SlotSaving saveSlotsAsPictures(const std::string& folder);
