// The names of the client's toolbar buttons, in the order of the slots; marked for translation
// and looked up where they are shown.
#include "strip/slot_names.h"

#include <cassert>

#include "platform/codecs/sentences.h"
#include "strip/toolbar.h"

namespace {

using platform::markedSentence;

constexpr const char* slotButtonNames[slotCount] = {
    markedSentence("slots", "Connect"),
    markedSentence("slots", "Disconnect"),
    markedSentence("slots", "Stop connecting"),
    markedSentence("slots", "Kad"),
    markedSentence("slots", "Servers"),
    markedSentence("slots", "Transfers"),
    markedSentence("slots", "Search"),
    markedSentence("slots", "Shared files"),
    markedSentence("slots", "Messages"),
    markedSentence("slots", "IRC"),
    markedSentence("slots", "Statistics"),
    markedSentence("slots", "Options"),
    markedSentence("slots", "Tools"),
    markedSentence("slots", "Help"),
};

}  // namespace

std::string slotButtonName(int slot) {
  assert(slot >= 0 && slot < slotCount && "a slot outside the strip");
  return platform::sentence("slots", slotButtonNames[slot]);
}
