// A compiled translation as Qt's lrelease writes it (.qm): the translated sentences looked up by
// context, English source and comment, and the language's plural rule, found exactly as Qt's own
// QTranslator finds them. Read without Qt, so that the command line needs no toolkit.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

class TranslationFile {
 public:
  // The translation held in those bytes; nothing for bytes that are not a whole, well-formed one.
  static std::optional<TranslationFile> fromBytes(std::string bytes);

  // The translation, in UTF-8, of the English sentence in that context with that comment (the
  // English singular, for a sentence with a count), in the form for the count (none: a count of
  // -1); an empty string when there is none.
  std::string find(const char* context, const char* english, const char* comment, int count) const;

 private:
  struct Section {
    std::size_t at = 0;
    std::size_t size = 0;
  };
  explicit TranslationFile(std::string bytes) : bytes_(std::move(bytes)) {}
  bool readSections();
  const unsigned char* start(Section section) const;
  unsigned pluralForm(int count) const;
  std::optional<std::string> messageAt(std::size_t offset, const char* context, const char* english,
                                       const char* comment, unsigned form) const;

  std::string bytes_;
  Section hashes_;
  Section messages_;
  Section pluralRules_;
};

struct FoundTranslation {
  std::string path;
  TranslationFile file;
};

// The translation FOLDER/NAME_LANGUAGE.qm for the first of the languages that has a readable file
// there, as QTranslator chooses it; nothing when none has, or when that one is not a whole
// translation (damaged, truncated, or too large to be one).
std::optional<FoundTranslation> firstTranslationIn(const std::string& folder, const std::string& name,
                                                   const std::vector<std::string>& languages);

}  // namespace platform
