// Writing a user's file so that a failure never leaves it half written, and never replaces what
// the path is.
#pragma once

#include <string>
#include <string_view>

namespace boravin {

// Writes the bytes to the file the path names:
// - a regular file (or a new one) through a temporary file beside it, flushed and renamed over
//   it; the file keeps its permission bits, a new one gets 0666 less the umask;
// - a symbolic link through to the file it points to, the link staying as it is;
// - a device, a named pipe or a socket directly, without a temporary file; a pipe that nobody
//   reads is refused at once.
// A regular file without any write permission bit is refused, for root too. False, with the
// target untouched and no temporary file left, when any step fails; then reason (when given)
// holds the system's words for the failure. A successful write removes temporary files that an
// earlier, interrupted write of the same target left.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

// The name of a temporary file for the target name, without its random part: "." + the name cut
// to fit a 255-byte file name. The full name adds "." + six random characters + ".tmp".
std::string TemporaryNameStem(std::string_view targetName);

}  // namespace boravin
