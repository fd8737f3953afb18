// How a picture's transparency is taken: a word the store's callers and the scaler below it share.
#pragma once

namespace platform {

// What a resize does with the transparency a picture holds (an alpha channel, a transparent colour
// or palette index, an icon's mask).
enum class Transparency {
  ignored,  // every pixel opaque, in the colour it stores
  kept,     // each pixel's alpha the mean of the alpha it covers, its colour weighted by that alpha
  keptAndKeyed,  // as kept, and in a picture without alpha, (255, 0, 255) is fully transparent
};

}  // namespace platform
