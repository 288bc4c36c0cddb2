// Finding the local help page of an interface language.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace boravin {

// "Help/BoravinHelp-<code>.htm" in the program folder when something exists there. A code that is
// not plain names no page, so a hand-edited lang key cannot lead outside the Help folder.
std::optional<std::filesystem::path> FindHelpPage(const std::filesystem::path& programFolder, std::string_view code);

}  // namespace boravin
