// The text of Help > About.
#pragma once

#include <string>

namespace boravin {

// The version line (never translated), the credits line, an empty line and the description.
std::string AboutText();

}  // namespace boravin
