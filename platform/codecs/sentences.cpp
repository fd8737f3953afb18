// The sentences' lookup and the filling in of their arguments. The lookup is the program's: the
// library keeps only the English.
#include "platform/codecs/sentences.h"

namespace platform {
namespace {

// Holds the one installed lookup, which sentence() and sentenceForCount() consult on each call and
// useSentenceLookup() replaces. Being a local static, it is built on first use, so sentences work
// even during static initialisation.
SentenceLookup& lookup() {
  static SentenceLookup installed;
  return installed;
}

std::string withCount(std::string sentence, int count) {
  const std::string number = std::to_string(count);
  // Each search restarts at the front, yet ends, because a number never contains "%n".
  for (std::size_t at; (at = sentence.find("%n")) != std::string::npos;) sentence.replace(at, 2, number);
  return sentence;
}

}  // namespace

std::string sentence(const char* context, const char* english) {
  std::string found = lookup().find ? lookup().find(context, english) : std::string();
  return found.empty() ? english : found;
}

std::string sentenceForCount(const char* context, const char* englishPlural, const char* englishSingular, int count) {
  std::string found = lookup().findForCount ? lookup().findForCount(context, englishPlural, englishSingular, count)
                                            : std::string();
  // Only 1 takes the English singular; 0 takes the plural. A translation arrives in its own form,
  // with "%n" still to fill.
  return withCount(found.empty() ? (count == 1 ? englishSingular : englishPlural) : found, count);
}

std::string fillIn(const std::string& sentence, std::initializer_list<std::string> arguments) {
  std::string filled;
  for (std::size_t at = 0; at < sentence.size(); ++at) {
    const char next = at + 1 < sentence.size() ? sentence[at + 1] : '\0';
    // "%2" gives index 1; with two arguments "%3" gives 2 and stays as written.
    const std::size_t argument = static_cast<std::size_t>(next - '1');
    if (sentence[at] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
      filled += arguments.begin()[argument];
      ++at;
    } else {
      filled += sentence[at];
    }
  }
  return filled;
}

void useSentenceLookup(SentenceLookup installed) { lookup() = installed; }

}  // namespace platform
