// Help-page lookup by language code.
#include "app/core/help_page.h"

#include <string>
#include <system_error>

#include "app/core/language_code.h"

namespace boravin {

// Builds the page's path only once the code has passed the plain-code check, then asks whether it
// exists.
std::optional<std::filesystem::path> FindHelpPage(const std::filesystem::path& programFolder, std::string_view code) {
  if (!IsPlainLanguageCode(code)) return std::nullopt;
  std::filesystem::path page = programFolder / "Help" / ("BoravinHelp-" + std::string(code) + ".htm");
  // With an error code passed in, a failed lookup yields false instead of throwing.
  std::error_code error;
  if (!std::filesystem::exists(page, error)) return std::nullopt;
  return page;
}

}  // namespace boravin
