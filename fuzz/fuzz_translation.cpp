// The .qm reader on any bytes: refused, or every sentence of the program's kinds looked up, with
// and without a count, without reading outside the bytes.
#include <cstdint>
#include <string>

#include "platform/translation_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto translation = platform::TranslationFile::fromBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (!translation) return 0;
  translation->find("command line", "unknown option \"%1\"", "", -1);
  for (int count : {0, 1, 2, 5, 22, 101, 1000000})
    translation->find("drop", "%n files were left out: the strip has no slot after the last one.",
                      "1 file was left out: the strip has no slot after the last one.", count);
  return 0;
}
