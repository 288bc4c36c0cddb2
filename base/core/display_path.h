// A file path as a person reads it, whatever bytes the system gave it.
#pragma once

#include <string>
#include <string_view>

namespace boravin {

// The path with every byte that is not part of valid UTF-8 shown as U+FFFD, so that it can go
// into a message, a list or a project file. The system still opens the path by its own bytes.
std::string DisplayPath(std::string_view path);

}  // namespace boravin
