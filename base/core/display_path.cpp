// Shows a path's bytes as UTF-8 text.
#include "base/core/display_path.h"

namespace boravin {

namespace {

// Walks the path from the front, copying each valid UTF-8 sequence whole and putting U+FFFD in
// place of a byte that starts none.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at the start of the bytes, or 0.
size_t ValidSequenceLength(std::string_view bytes) {
  // Reads the first byte unchecked, so bytes must not be empty; DisplayPath's loop condition sees
  // to that.
  const auto b = static_cast<unsigned char>(bytes[0]);
  if (b < 0x80) return 1;
  size_t length;
  char32_t c;
  char32_t smallest;
  if ((b & 0xE0) == 0xC0) {
    length = 2, c = b & 0x1F, smallest = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3, c = b & 0x0F, smallest = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4, c = b & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return 0;
    c = c << 6 | (next & 0x3F);
  }
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  // C0 AF decodes to 0x2F, below the 0x80 that two bytes must reach, so it gives 0.
  return c < smallest || c > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string DisplayPath(std::string_view path) {
  std::string shown;
  shown.reserve(path.size());
  while (!path.empty()) {
    const size_t length = ValidSequenceLength(path);
    if (length == 0) {
      shown += kReplacement;
      // Dropping one byte only lets a valid character right after it still be found.
      path.remove_prefix(1);
    } else {
      shown.append(path.substr(0, length));
      path.remove_prefix(length);
    }
  }
  return shown;
}

}  // namespace boravin
