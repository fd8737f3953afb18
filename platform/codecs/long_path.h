// The sentence for a chosen path longer than the file dialogs take (Windows' 259 characters),
// shared by the load's and the save's errors so that both say it in the same words.
#pragma once

#include "platform/codecs/sentences.h"

namespace platform {

inline constexpr const char* pathTooLongSentence = markedSentence("paths", "The path is longer than 259 characters.");

}  // namespace platform
