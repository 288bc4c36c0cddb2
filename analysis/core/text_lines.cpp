// Reading text files and cutting them into lines.
#include "analysis/core/text_lines.h"

#include <cstdint>
#include <cstring>

namespace boravin {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// Whether any of the eight bytes can begin a line end: one below 0x1F, 0xC2 or 0xE2.
bool MayHoldLineEnd(uint64_t chunk) {
  const auto has = [chunk](unsigned char b) {
    const uint64_t x = chunk ^ (kOnes * b);
    return ((x - kOnes) & ~x & kHighs) != 0;
  };
  return ((chunk - kOnes * 0x1F) & ~chunk & kHighs) != 0 || has(0xC2) || has(0xE2);
}

}  // namespace

bool IsLineEnd(char32_t c) {
  return (c >= 0x0A && c <= 0x0D) || (c >= 0x1C && c <= 0x1E) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The byte length of a line end starting at text[i], or 0.
static size_t LineEndAt(std::string_view text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b == '\r') return (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
  if ((b >= 0x0A && b <= 0x0C) || (b >= 0x1C && b <= 0x1E)) return 1;
  if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) return 2;
  if (b == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80) {
    const auto c = static_cast<unsigned char>(text[i + 2]);
    if (c == 0xA8 || c == 0xA9) return 3;
  }
  return 0;
}

std::vector<std::string_view> SplitLinesKeepEnds(std::string_view text, size_t maxLines) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size() && lines.size() < maxLines) {
    // Most of a text is eight bytes at a time that hold no possible line end.
    while (i + 8 <= text.size()) {
      uint64_t chunk;
      std::memcpy(&chunk, text.data() + i, 8);
      if (MayHoldLineEnd(chunk)) break;
      i += 8;
    }
    if (i >= text.size()) break;
    const auto b = static_cast<unsigned char>(text[i]);
    // Only these lead bytes can begin a line end.
    if (b > 0x1E && b != 0xC2 && b != 0xE2) {
      ++i;
      continue;
    }
    const size_t end = LineEndAt(text, i);
    if (end == 0) {
      ++i;
      continue;
    }
    i += end;
    lines.push_back(text.substr(start, i - start));
    start = i;
  }
  if (start < text.size() && lines.size() < maxLines) lines.push_back(text.substr(start));
  return lines;
}

size_t LineEndLength(std::string_view line) {
  if (line.empty()) return 0;
  const size_t n = line.size();
  if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') return 2;
  if (n >= 3 && LineEndAt(line, n - 3) == 3) return 3;
  if (n >= 2 && LineEndAt(line, n - 2) == 2) return 2;
  return LineEndAt(line, n - 1) == 1 ? 1 : 0;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace boravin
