// The CSS rule of the style class "vernacular", built from a Pango font name and its family.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace boravin {

inline constexpr const char* kFallbackSerifFirst = "Charis SIL";
inline constexpr const char* kFallbackSerifSecond = "Gentium Plus";

// The rule for a name ending in a blank and an integer size ("Ubuntu 14"), with that family first;
// nothing for a fractional size or no size, so the class keeps its previous rule.
std::optional<std::string> VernacularCssRule(std::string_view fontName, std::string_view family);

}  // namespace boravin
