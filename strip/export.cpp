// Saving the strip as a toolbar skin file: the skin suffix on the chosen name, and the strip, only
// read, written to it.
#include "strip/export.h"

#include <algorithm>
#include <string_view>

#include "platform/image_writer.h"
#include "strip/toolbar.h"

bool hasSkinSuffix(const std::string& name) {
  const std::string_view suffix = skinSuffix;
  if (name.size() < suffix.size()) return false;
  const std::string_view end = std::string_view(name).substr(name.size() - suffix.size());
  // ASCII letters only: the suffix has no others, and a byte of a longer UTF-8 letter must not match.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(end.begin(), end.end(), suffix.begin(), [&](char a, char b) { return lower(a) == b; });
}

std::string skinFileName(const std::string& chosen) {
  return hasSkinSuffix(chosen) ? chosen : chosen + skinSuffix;
}

platform::SaveStatus saveStripTo(const std::string& path) {
  return platform::saveImage(toolbarStripImage, path, platform::pngFormat);
}
