// The two arguments that Boravin answers on standard output before it starts: --help and --version.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace boravin {

// The text to print when the first argument asks for one; nothing for any other command line,
// which start-up then checks as a project to open. Neither needs a display.
std::optional<std::string> InformationText(const std::vector<std::string>& arguments);

}  // namespace boravin
