// Reading text files and cutting them into lines at every line end the program knows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// LF, CR, CR LF, VT, FF, U+001C..U+001E, NEL, U+2028, U+2029.
bool IsLineEnd(char32_t c);

// The lines of a text, each keeping its line end; a text without a final line end still ends
// its last line. Works on bytes, so it also cuts text that is not valid UTF-8. Stops after
// maxLines lines.
std::vector<std::string_view> SplitLinesKeepEnds(std::string_view text, size_t maxLines = SIZE_MAX);

// The length in bytes of the line end that closes a line (0 when it has none).
size_t LineEndLength(std::string_view line);

// Removes one leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace boravin
