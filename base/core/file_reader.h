// Reading a whole file into memory.
#pragma once

#include <optional>
#include <string>

namespace boravin {

// The whole file, or nothing when it is no regular file or cannot be opened or read to its end,
// so that a caller never mistakes half a file for all of it; then reason (when given) holds the
// system's words for the failure. A pipe, socket or device is refused at once, never waited for,
// with the reason "not a regular file".
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* reason = nullptr);

}  // namespace boravin
