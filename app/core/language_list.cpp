// Reading translations/langs.json.
#include "app/core/language_list.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "base/core/file_reader.h"
#include "app/core/language_code.h"

namespace boravin {

// Turns the JSON text into listings, refusing the whole list at the first bad entry rather than
// returning part of it. Parser errors are rethrown as LanguageListError, so callers have one type
// to catch, and the file variant adds the path to the same errors.
std::vector<LanguageListing> ParseLanguageList(std::string_view json) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    throw LanguageListError(std::string("not valid JSON: ") + error.what());
  }
  if (!document.is_object()) throw LanguageListError("not a JSON object");

  // A parsed object holds its members sorted by the bytes of their names, which for UTF-8 is the
  // code-point order the menu follows.
  std::vector<LanguageListing> languages;
  for (const auto& [code, fields] : document.items()) {
    // Skipped before any check, so the entries of the built-in languages may have any shape.
    if (code == "en_US" || code == "fr_FR") continue;
    if (!IsPlainLanguageCode(code)) throw LanguageListError("not a plain language code: \"" + code + "\"");
    // The order matters: the elements are looked at only once the value is known to be an array of
    // at least three.
    if (!fields.is_array() || fields.size() < 3 || !fields[0].is_string() || !fields[1].is_string() ||
        !fields[2].is_string()) {
      throw LanguageListError("the entry of " + code + " is not an array of title, font and direction");
    }
    languages.push_back(LanguageListing{code, fields[0].get<std::string>(), fields[1].get<std::string>(),
                                        fields[2].get<std::string>()});
  }
  return languages;
}

std::vector<LanguageListing> ReadLanguageListFile(const std::filesystem::path& path) {
  const std::optional<std::string> json = ReadFileBytes(path.string());
  if (!json) throw LanguageListError("cannot read " + path.string());
  try {
    return ParseLanguageList(*json);
  } catch (const LanguageListError& error) {
    // Rethrown with the path in front, because the parser sees only text and cannot tell which
    // file was wrong.
    throw LanguageListError(path.string() + ": " + error.what());
  }
}

}  // namespace boravin
