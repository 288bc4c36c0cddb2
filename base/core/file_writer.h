// Writing a user's file so that a failure never leaves it half written.
#pragma once

#include <string>
#include <string_view>

namespace boravin {

// Writes the bytes to a temporary file beside the target, flushes it, and renames it over the
// target. False, with the target untouched, when any step fails; then reason (when given) holds
// the system's message.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

}  // namespace boravin
