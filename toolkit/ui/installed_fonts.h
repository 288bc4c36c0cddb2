// Whether a font family is installed, asked of the fonts the interface draws with.
#pragma once

#include <string_view>

namespace boravin {

// True when the default font map holds the family (names compared without regard to ASCII case).
// A missing family would fall back to whatever the system picks, different for each widget kind.
bool FontFamilyInstalled(std::string_view family);

}  // namespace boravin
