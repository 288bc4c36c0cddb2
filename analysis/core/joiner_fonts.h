// The Arabic-script font families whose cursive letters need joiners where word markup changes colour.
#pragma once

#include <string>
#include <string_view>

namespace boravin {

struct JoinerFontFamilies {
  std::string first = "Scheherazade";
  std::string second = "Lateef";
};

// U+200D when the font's name contains either family name (case-sensitive), else empty.
inline std::string MarkupJoinerFor(std::string_view fontName, const JoinerFontFamilies& families = {}) {
  const bool joins = fontName.find(families.first) != std::string_view::npos ||
                     fontName.find(families.second) != std::string_view::npos;
  return joins ? "\u200D" : "";
}

}  // namespace boravin
