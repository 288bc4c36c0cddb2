// Reading a whole file, telling a file that cannot be opened from one that fails while it is read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace boravin {

// Nothing when there is no readable file at the path (a folder counts as none); throws
// std::runtime_error when the file opened but could not be read to its end, so that a caller never
// mistakes half a file for all of it.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Nothing as well when the read breaks off, for callers to whom both failures are the same.
std::optional<std::string> ReadWholeFileOrNothing(const std::filesystem::path& path);

}  // namespace boravin
