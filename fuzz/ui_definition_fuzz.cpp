// Fuzzes parsing the UI definition, listing the properties the translation pass sets, and cutting
// it into parts whose definition must read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "toolkit/core/ui_definition.h"
#include "toolkit/core/ui_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  try {
    const boravin::UiDefinition definition = boravin::UiDefinition::Parse(xml);
    (void)boravin::UiDefinition::TranslatableProperties(definition.root());
    const boravin::UiParts parts(definition.root());
    std::vector<size_t> all;
    for (size_t part = 0; part < parts.size(); ++part) {
      (void)parts.WithUnbuiltNeeds(part, std::vector<bool>(parts.size(), false));
      all.push_back(part);
    }
    try {
      (void)boravin::UiDefinition::Parse(parts.Definition(all));
    } catch (const boravin::UiDefinitionError&) {
      std::abort();  // what the parts write must always read back
    }
  } catch (const boravin::UiDefinitionError&) {
  }
  return 0;
}
