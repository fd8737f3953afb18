// Sentences for the user: written in English where they are made, shown in the user's language.
// The picture library has no toolkit, so the program hands it the lookup into its translations;
// without one every sentence stays English. The translation tools find the sentences by the names
// of these functions.
#pragma once

#include <initializer_list>
#include <string>

namespace platform {

// The sentence in the user's language; the English one when there is no translation.
std::string sentence(const char* context, const char* english);

// As sentence, for a count: "%n" in the form for that count is replaced by it. The English forms
// are the singular (count 1) and the plural.
std::string sentenceForCount(const char* context, const char* englishPlural, const char* englishSingular, int count);

// Marks an English sentence kept in a table for the translation tools; it is looked up with
// sentence() where it is shown.
constexpr const char* markedSentence(const char*, const char* english) { return english; }

// The sentence with "%1" ... "%9" replaced by the arguments in one pass, so that an argument holding
// "%2" (a file name may) stays as it is. A translation may put them in any order.
std::string fillIn(const std::string& sentence, std::initializer_list<std::string> arguments);

// What the lookup gives for a sentence without a translation, or for a count's: an empty string.
struct SentenceLookup {
  std::string (*find)(const char* context, const char* english) = nullptr;
  std::string (*findForCount)(const char* context, const char* englishPlural, const char* englishSingular,
                              int count) = nullptr;
};
void useSentenceLookup(SentenceLookup lookup);

}  // namespace platform
