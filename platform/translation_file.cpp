// The .qm reader. A file is a 16-byte magic number and tagged sections: the hashes (pairs of a
// sentence's hash and its message's offset, sorted by hash), the messages (tagged fields: the
// translations, one per plural form, in UTF-16, and the comment, source and context they belong
// to) and the plural rule, compiled into a few opcodes. The lookup and the plural rule follow
// QTranslator step by step, so that every sentence comes out as it did when Qt looked it up; every
// length and offset is checked against the bytes, which may be damaged.
#include "platform/translation_file.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_file.h"

namespace platform {
namespace {

constexpr std::array<unsigned char, 16> magic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

enum SectionTag : unsigned char { hashesTag = 0x42, messagesTag = 0x69, pluralRulesTag = 0x88 };
enum FieldTag : unsigned char {
  endField = 1,
  translationField = 3,
  obsoleteField = 5,
  sourceField = 6,
  contextField = 7,
  commentField = 8
};
// The plural rule's opcodes: a comparison of the count (or its last digits) with operands, joined
// by "and" and "or"; the rules for forms 0, 1, ... follow one another, the last form has none.
enum PluralOpcode : unsigned char {
  equalTo = 0x01,
  lessThan = 0x02,
  atMost = 0x03,
  between = 0x04,
  comparisonMask = 0x07,
  negated = 0x08,
  lastDigit = 0x10,
  lastTwoDigits = 0x20,
  leadingGroup = 0x40,
  andNext = 0xfd,
  orNext = 0xfe,
  nextRule = 0xff
};

std::uint32_t read32(const unsigned char* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

// Qt's hash of a sentence: the ELF hash of its English and its comment, never 0.
std::uint32_t sentenceHash(const char* english, const char* comment) {
  std::uint32_t hash = 0;
  for (const char* text : {english, comment}) {
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at; ++at) {
      hash = (hash << 4) + *at;
      const std::uint32_t high = hash & 0xf0000000u;
      if (high) hash ^= high >> 24;
      hash &= ~high;
    }
  }
  return hash ? hash : 1;
}

// A stored text equals the looked-up one; a stored text may end in a 0 byte.
bool sameText(const unsigned char* stored, std::uint32_t length, const char* text) {
  if (length > 0 && stored[length - 1] == 0) --length;
  return std::strlen(text) == length && std::memcmp(stored, text, length) == 0;
}

// lrelease writes only rules QTranslator accepts: each comparison has its operands, and they are
// joined by "and", "or" or the start of the next form's rule.
bool wellFormedPluralRules(const unsigned char* rules, std::size_t size) {
  std::size_t at = 0;
  while (at < size) {
    const unsigned char opcode = rules[at];
    const unsigned char comparison = opcode & comparisonMask;
    if (opcode & 0x80 || comparison == 0 || comparison > between) return false;
    at += comparison == between ? 3 : 2;
    if (at > size) return false;
    if (at == size) return true;
    if (rules[at] != andNext && rules[at] != orNext && rules[at] != nextRule) return false;
    if (++at == size) return false;
  }
  return true;
}

void appendUtf8(std::string& text, std::uint32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xc0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xe0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    text += static_cast<char>(0xf0 | code >> 18);
    text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
    text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// A translation's big-endian UTF-16 in UTF-8; a surrogate without its pair becomes U+FFFD.
std::string utf8FromUtf16(const unsigned char* units, std::size_t count) {
  std::string text;
  for (std::size_t at = 0; at < count; ++at) {
    std::uint32_t code = std::uint32_t{units[2 * at]} << 8 | units[2 * at + 1];
    const bool high = code >= 0xd800 && code < 0xdc00;
    const std::uint32_t next = at + 1 < count ? std::uint32_t{units[2 * at + 2]} << 8 | units[2 * at + 3] : 0;
    if (high && next >= 0xdc00 && next < 0xe000) {
      code = 0x10000 + ((code - 0xd800) << 10) + (next - 0xdc00);
      ++at;
    } else if (code >= 0xd800 && code < 0xe000) {
      code = 0xfffd;
    }
    appendUtf8(text, code);
  }
  return text;
}

// Far above any translation of the program's few hundred sentences.
constexpr std::uint64_t largestTranslation = 16 << 20;

enum class Presence { absent, unreadable };

// The whole of a regular file, opened and read as the picture library reads its files (never
// waiting on a pipe or a device); else what stands in the way.
std::optional<std::string> readTranslationFile(const std::string& path, Presence& presence) {
  PictureFile file;
  presence = Presence::absent;
  if (openPictureFile(path, file) != PictureError::none) return std::nullopt;
  presence = Presence::unreadable;
  std::vector<std::uint8_t> bytes;
  if (readWholeFile(file, largestTranslation, bytes) != PictureError::none || bytes.size() != file.size)
    return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

// Whether the count meets the comparison at rules[at] (well-formed), which `at` is moved past.
bool comparisonHolds(const unsigned char* rules, std::size_t& at, int count) {
  const unsigned char opcode = rules[at++];
  int left = count;
  if (opcode & lastDigit) {
    left %= 10;
  } else if (opcode & lastTwoDigits) {
    left %= 100;
  } else if (opcode & leadingGroup) {
    while (left >= 1000) left /= 1000;
  }
  const int right = rules[at++];
  bool holds = false;
  switch (opcode & comparisonMask) {
    case equalTo: holds = left == right; break;
    case lessThan: holds = left < right; break;
    case atMost: holds = left <= right; break;
    case between: {
      const int top = rules[at++];
      holds = left >= right && left <= top;
      break;
    }
  }
  return (opcode & negated) ? !holds : holds;
}

}  // namespace

std::optional<FoundTranslation> firstTranslationIn(const std::string& folder, const std::string& name,
                                                   const std::vector<std::string>& languages) {
  for (const std::string& language : languages) {
    const std::string path = folder + "/" + name + "_" + language + ".qm";
    Presence presence;
    std::optional<std::string> bytes = readTranslationFile(path, presence);
    if (presence == Presence::absent) continue;
    std::optional<TranslationFile> file = bytes ? TranslationFile::fromBytes(std::move(*bytes)) : std::nullopt;
    if (!file) return std::nullopt;
    return FoundTranslation{path, std::move(*file)};
  }
  return std::nullopt;
}

std::optional<TranslationFile> TranslationFile::fromBytes(std::string bytes) {
  TranslationFile file(std::move(bytes));
  if (!file.readSections()) return std::nullopt;
  return file;
}

bool TranslationFile::readSections() {
  if (bytes_.size() < magic.size() || std::memcmp(bytes_.data(), magic.data(), magic.size()) != 0) return false;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
  std::size_t at = magic.size();
  while (bytes_.size() - at >= 5) {
    const unsigned char tag = data[at];
    const std::uint32_t size = read32(data + at + 1);
    at += 5;
    if (tag == 0 || size == 0) break;
    if (size > bytes_.size() - at) return false;
    const Section section{at, size};
    if (tag == hashesTag) hashes_ = section;
    if (tag == messagesTag) messages_ = section;
    if (tag == pluralRulesTag) pluralRules_ = section;
    at += size;
  }
  return wellFormedPluralRules(start(pluralRules_), pluralRules_.size);
}

const unsigned char* TranslationFile::start(Section section) const {
  return reinterpret_cast<const unsigned char*>(bytes_.data()) + section.at;
}

// The plural form for the count: the first form whose rule holds, or the last form.
unsigned TranslationFile::pluralForm(int count) const {
  const unsigned char* rules = start(pluralRules_);
  const std::size_t size = pluralRules_.size;
  unsigned form = 0;
  std::size_t at = 0;
  if (size == 0) return 0;
  for (;;) {
    bool anyHolds = false;
    for (;;) {
      bool allHold = true;
      for (;;) {
        const bool holds = comparisonHolds(rules, at, count);
        allHold = allHold && holds;
        if (at == size || rules[at] != andNext) break;
        ++at;
      }
      anyHolds = anyHolds || allHold;
      if (at == size || rules[at] != orNext) break;
      ++at;
    }
    if (anyHolds) return form;
    ++form;
    if (at == size) return form;
    ++at;  // the next form's rule (well-formed rules have nothing else here)
  }
}

std::optional<std::string> TranslationFile::messageAt(std::size_t offset, const char* context, const char* english,
                                                      const char* comment, unsigned form) const {
  if (offset > messages_.size) return std::nullopt;
  const unsigned char* at = start(messages_) + offset;
  const unsigned char* end = start(messages_) + messages_.size;
  const unsigned char* translation = nullptr;
  std::uint32_t translationSize = 0;
  for (;;) {
    const unsigned char tag = at < end ? *at++ : 0;
    if (tag == endField) break;
    if (end - at < 4) return std::nullopt;
    const std::uint32_t size = tag == obsoleteField ? 0 : read32(at);
    at += 4;
    if (size > static_cast<std::size_t>(end - at)) return std::nullopt;
    switch (tag) {
      case translationField:
        if (size & 1) return std::nullopt;
        if (form-- == 0) {
          translation = at;
          translationSize = size;
        }
        break;
      case obsoleteField:
        break;
      case sourceField:
        if (!sameText(at, size, english)) return std::nullopt;
        break;
      case contextField:
        if (!sameText(at, size, context)) return std::nullopt;
        break;
      case commentField: {
        // As Qt: a comment that starts with a 0 byte matches any.
        const unsigned char first = size > 0 ? *at : (at < end ? *at : 0);
        if (first && !sameText(at, size, comment)) return std::nullopt;
        break;
      }
      default:
        return std::nullopt;
    }
    at += size;
  }
  if (!translation) return std::nullopt;
  return utf8FromUtf16(translation, translationSize / 2);
}

std::string TranslationFile::find(const char* context, const char* english, const char* comment, int count) const {
  const unsigned form = count >= 0 ? pluralForm(count) : 0;
  const unsigned char* hashes = start(hashes_);
  const std::size_t entries = hashes_.size / 8;
  for (;;) {
    const std::uint32_t hash = sentenceHash(english, comment);
    std::size_t low = 0, high = entries;
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (read32(hashes + 8 * middle) < hash) low = middle + 1;
      else high = middle;
    }
    for (std::size_t entry = low; entry < entries && read32(hashes + 8 * entry) == hash; ++entry) {
      if (auto found = messageAt(read32(hashes + 8 * entry + 4), context, english, comment, form)) return *found;
    }
    if (!comment[0]) return {};
    comment = "";
  }
}

}  // namespace platform
