// The usage and version texts of Boravin.
#include "app/core/information_text.h"

#include "base/core/program_constants.h"

namespace boravin {

// Compares only the first argument, and only with the two exact spellings, so "x --help" yields
// nothing. The empty check must come first, because front() needs an element.
std::optional<std::string> InformationText(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  if (arguments.front() == "--version") return std::string("Boravin ") + kProgVersion + "\n";
  if (arguments.front() == "--help") {
    return "Usage: boravin [PROJECT.bvdata]\n"
           "Prepares a literacy primer: the words and letters of your texts and a teaching order.\n"
           "  PROJECT.bvdata  a project to open once the window is shown\n"
           "  --help          this text\n"
           "  --version       the program's version\n";
  }
  return std::nullopt;
}

}  // namespace boravin
