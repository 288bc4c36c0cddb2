// Checking interface-language codes before they become part of a path.
#include "app/core/language_code.h"

namespace boravin {

bool IsPlainLanguageCode(std::string_view code) {
  if (code.empty()) return false;
  for (const char c : code) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

InvalidLanguageCode::InvalidLanguageCode(std::string_view code)
    : std::runtime_error("not a plain language code: \"" + std::string(code) + "\"") {}

}  // namespace boravin
