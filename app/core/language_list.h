// The list of installed interface languages beyond the built-in two (translations/langs.json).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

class LanguageListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LanguageListing {
  std::string code;
  std::string title;      // label of the language's menu item, never translated
  std::string font;       // Pango font name; empty for the default interface font
  std::string direction;  // "RTL" for right to left
};

// A JSON object whose members map a code to an array of at least three texts (title, font,
// direction; more elements are ignored). The result is in ascending code-point order of the codes,
// without "en_US" and "fr_FR", which are built in. Throws LanguageListError for text that is not
// such an object, and for a code that is not plain, since each code names a catalogue folder.
std::vector<LanguageListing> ParseLanguageList(std::string_view json);

// The same for a file; one that cannot be read is an error too.
std::vector<LanguageListing> ReadLanguageListFile(const std::filesystem::path& path);

}  // namespace boravin
