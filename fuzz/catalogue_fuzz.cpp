// Fuzzes reading compiled message catalogues of either byte order.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/message_catalogue.h"

// Parses the input as a catalogue and looks up two messages if that succeeds. CatalogueError is an
// accepted refusal; any other exception escapes and ends the run as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const boravin::MessageCatalogue catalogue = boravin::MessageCatalogue::Parse(std::string(bytes));
    (void)catalogue.Translate("Warning");
    (void)catalogue.Translate("");
  } catch (const boravin::CatalogueError&) {
  }
  return 0;
}
