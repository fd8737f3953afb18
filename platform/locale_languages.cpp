// From locale names to translation names, as Qt does it: each name ("pt_BR.UTF-8@euro",
// "zh-Hans-CN") is split into its language, script and territory; it asks for its own name and
// each shorter one ("zh_Hans_CN", "zh_Hans", "zh"), then for the locale Qt's data make of it, so
// that "pt" or "pt_DE" asks for Brazilian Portuguese and "zh" or "zh_Hans_TW" for Simplified
// Chinese of China.
#include "platform/locale_languages.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform {
namespace {

struct LocaleName {
  std::string language;
  std::string script;
  std::string territory;
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLetterOrDigit(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }
bool allLetters(std::string_view text) { return std::all_of(text.begin(), text.end(), isLetter); }

std::string lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}
std::string uppercase(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return text;
}

// "language[_script][_territory]" with "_" or "-" between and anything after "." or "@" a
// codeset or a modifier, which Qt reads as the next part; a language of two or three letters.
std::optional<LocaleName> splitLocaleName(std::string_view name) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0; at <= name.size() && parts.size() < 3;) {
    const std::size_t end = std::min(name.find_first_of("_-.@", at), name.size());
    if (end == at) break;
    parts.push_back(name.substr(at, end - at));
    at = end + 1;
  }
  if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !allLetters(parts[0])) return std::nullopt;
  LocaleName split{std::string(parts[0]), {}, {}};
  std::size_t next = 1;
  if (parts.size() > next && parts[next].size() == 4 && allLetters(parts[next])) split.script = parts[next++];
  // As Qt, a territory of other characters than letters and digits is dropped: none can lead the
  // file name out of the translations folder.
  if (parts.size() > next && std::all_of(parts[next].begin(), parts[next].end(), isLetterOrDigit))
    split.territory = parts[next];
  return split;
}

// The locale Qt's data hold for the name, for the languages whose translations are made for a
// territory (Portuguese of Brazil, Chinese of China): the script the name asks for if Qt knows it
// for the language, else the one usual in the territory; the territory if Qt has the language's
// locale for it in that script, else the script's usual territory.
struct KnownLocale {
  const char* language;
  const char* script;
  const char* territories;  // the first is the script's usual territory
  const char* usualIn;      // the territories where this is the usual script, not the first one's
};
constexpr KnownLocale knownLocales[] = {
    {"pt", "Latn", "BR AO CH CV GQ GW LU MO MZ PT ST TL", ""},
    {"zh", "Hans", "CN HK MO SG", ""},
    {"zh", "Hant", "TW HK MO", "TW HK MO"},
};

bool listed(std::string_view list, std::string_view territory) {
  for (std::size_t at = 0; territory.size() == 2 && at < list.size(); at += 3)
    if (list.substr(at, 2) == territory) return true;
  return false;
}

const KnownLocale* knownScriptFor(const std::string& language, const std::string& script, const std::string& territory) {
  const KnownLocale* usual = nullptr;
  for (const KnownLocale& known : knownLocales) {
    if (known.language != language) continue;
    if (known.script == script) return &known;
    if (!usual || listed(known.usualIn, territory)) usual = &known;
  }
  return usual;
}

std::optional<LocaleName> knownLocaleFor(const LocaleName& name) {
  const std::string language = lowercase(name.language), territory = uppercase(name.territory);
  const KnownLocale* known = knownScriptFor(language, name.script, territory);
  if (!known) return std::nullopt;
  const bool held = listed(known->territories, territory);
  return LocaleName{language, known->script, held ? territory : std::string(known->territories, 2)};
}

void askFor(std::vector<std::string>& languages, const std::string& language) {
  if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
}

// The name and each shorter one, as written and in lowercase.
void askForNameAndShorter(std::vector<std::string>& languages, const LocaleName& name) {
  std::string joined = name.language;
  for (const std::string& part : {name.script, name.territory})
    if (!part.empty()) joined += "_" + part;
  for (std::string written : {joined, lowercase(joined)}) {
    for (;;) {
      askFor(languages, written);
      const std::size_t last = written.rfind('_');
      if (last == std::string::npos) break;
      written.resize(last);
    }
  }
}

std::vector<std::string> localeNamesAskedFor() {
  std::vector<std::string> names;
  const char* list = std::getenv("LANGUAGE");
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(':'), rest.size());
    if (end > 0) names.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  if (!names.empty()) return names;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return {value};
  }
  return {};
}

}  // namespace

std::vector<std::string> languagesAskedFor() {
  std::vector<std::string> languages;
  for (const std::string& localeName : localeNamesAskedFor()) {
    const std::optional<LocaleName> name = splitLocaleName(localeName);
    if (!name) continue;
    askForNameAndShorter(languages, *name);
    if (const std::optional<LocaleName> known = knownLocaleFor(*name)) {
      askForNameAndShorter(languages, *known);
      askFor(languages, known->language + "_" + known->territory);
    }
  }
  return languages;
}

}  // namespace platform
