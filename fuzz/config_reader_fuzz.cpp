// Fuzzes reading the preferences file; whatever is accepted must write back to text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/core/ini_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const boravin::IniDocument document = boravin::IniDocument::Parse(text);
    const std::string written = document.Serialize();
    if (boravin::IniDocument::Parse(written).Serialize() != written) std::abort();
    (void)document.Get("Option", "LANG");
  } catch (const boravin::IniSyntaxError&) {
  }
  return 0;
}
