// Finding a language's message catalogue in the translations folder, as GNU gettext lays them out.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace boravin {

inline constexpr std::string_view kCatalogueDomain = "Boravin";

// "<code>/LC_MESSAGES/Boravin.mo" when that file exists, else the same under the language part of
// the code (the text before "_"), else nothing. Throws InvalidLanguageCode for a code that is not
// plain, before any path is formed from it.
std::optional<std::filesystem::path> FindCatalogue(const std::filesystem::path& translationsFolder,
                                                   std::string_view code);

}  // namespace boravin
