// Fuzzes parsing the UI definition and listing the properties the translation pass sets.
#include <cstdint>
#include <string_view>

#include "toolkit/core/ui_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  try {
    const boravin::UiDefinition definition = boravin::UiDefinition::Parse(xml);
    (void)boravin::UiDefinition::TranslatableProperties(definition.root());
  } catch (const boravin::UiDefinitionError&) {
  }
  return 0;
}
