// The feedback and assistant addresses.
#include "app/core/help_links.h"

#include <algorithm>
#include <cctype>

#include "app/core/config_file.h"

namespace boravin {

namespace {

// Takes a help link's configured address and passes it on only when it begins with one of three
// schemes, compared in lower case, and has text after it.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lowered;
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
  const std::string lowered = Lowered(address);
  for (std::string_view scheme : {"https://", "http://", "mailto:"}) {
    // The size test refuses a bare scheme: "mailto:" has 7 characters, not more than 7, so the
    // loop ends in false.
    if (lowered.size() > scheme.size() && lowered.starts_with(scheme)) {
      // The unsigned type keeps UTF-8 bytes from 0x80 up from comparing as negative and failing as
      // blanks.
      return std::none_of(address.begin(), address.end(), [](unsigned char ch) { return ch <= ' ' || ch == 0x7f; });
    }
  }
  return false;
}

std::optional<std::string> ConfiguredAddress(const ConfigFile& config, const HelpLink& link) {
  std::string address = config.Option(link.key);
  if (!IsOpenableAddress(address)) return std::nullopt;
  return address;
}

}  // namespace boravin
