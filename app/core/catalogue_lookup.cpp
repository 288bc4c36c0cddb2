// Looking up catalogue files by language code.
#include "app/core/catalogue_lookup.h"

#include <string>
#include <system_error>

#include "app/core/language_code.h"

namespace boravin {

namespace {

// Turns a language code into at most two candidate paths, the full code's first and then its
// language part's, and returns the first that is a regular file.
std::filesystem::path CataloguePath(const std::filesystem::path& folder, std::string_view locale) {
  return folder / std::string(locale) / "LC_MESSAGES" / (std::string(kCatalogueDomain) + ".mo");
}

bool IsFile(const std::filesystem::path& path) {
  // With the error_code overload, a path that cannot be examined counts as no file instead of
  // throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> FindCatalogue(const std::filesystem::path& translationsFolder,
                                                   std::string_view code) {
  if (!IsPlainLanguageCode(code)) throw InvalidLanguageCode(code);
  const std::filesystem::path full = CataloguePath(translationsFolder, code);
  if (IsFile(full)) return full;
  const std::string_view language = code.substr(0, code.find('_'));
  // Without an underscore, substr returns the whole code, so "pt" ends here, while "pt_BR" goes on
  // to try "pt".
  if (language.empty() || language == code) return std::nullopt;
  const std::filesystem::path general = CataloguePath(translationsFolder, language);
  if (IsFile(general)) return general;
  return std::nullopt;
}

}  // namespace boravin
