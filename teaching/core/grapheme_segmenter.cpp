// Grapheme segmentation by longest digraph match, without a regular expression per word.
#include "teaching/core/grapheme_segmenter.h"

#include <algorithm>

namespace boravin {

namespace {

// Cuts UTF-8 text into views by trying, at each position, an optional joiner, a base found by
// MatchBase, then combining marks and a closing joiner. The constructor files digraphs under their
// first byte in the order given, and MatchBase takes the first one that fits, so only a
// longest-first list yields the longest match. The views from Segment point into the caller's text
// and must not outlive it, while Graphemes returns copies.
constexpr std::string_view kZwj = "\u200D";
constexpr std::string_view kZeroWidthSpace = "\u200B";
constexpr std::string_view kWordJoinerUtf8 = "\u2060";

// The lead byte alone decides: 0xE2 gives 3. Callers cap the result at the bytes left, so a
// sequence cut short cannot run past the text.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

// U+0300..U+036F are the two-byte sequences CC 80..CD AF.
bool IsCombiningDiacriticAt(std::string_view text, size_t at) {
  if (at + 1 >= text.size()) return false;
  const auto b0 = static_cast<unsigned char>(text[at]);
  const auto b1 = static_cast<unsigned char>(text[at + 1]);
  return (b0 == 0xCC && b1 >= 0x80 && b1 <= 0xBF) || (b0 == 0xCD && b1 >= 0x80 && b1 <= 0xAF);
}

// Needs at <= text.size(), or the unsigned subtraction wraps round.
bool StartsWithAt(std::string_view text, size_t at, std::string_view piece) {
  return text.size() - at >= piece.size() && text.compare(at, piece.size(), piece) == 0;
}

}  // namespace

GraphemeSegmenter::GraphemeSegmenter(const std::vector<std::string>& digraphs, bool separateDiacritics)
    : separateDiacritics_(separateDiacritics) {
  for (const std::string& digraph : digraphs) {
    // An empty entry would match nothing of its own; a valid list never holds one.
    if (digraph.empty()) continue;
    // The size before the push is the index this digraph is about to get, so the order of these
    // two steps matters.
    digraphsByFirstByte_[static_cast<unsigned char>(digraph[0])].push_back(static_cast<uint32_t>(digraphs_.size()));
    digraphs_.push_back(digraph);
  }
}

size_t GraphemeSegmenter::MatchBase(std::string_view text, size_t at) const {
  if (at >= text.size()) return 0;
  for (uint32_t index : digraphsByFirstByte_[static_cast<unsigned char>(text[at])])
    if (StartsWithAt(text, at, digraphs_[index])) return digraphs_[index].size();
  // Tested after the digraphs, so a listed digraph that begins with one of these characters still
  // matches.
  if (StartsWithAt(text, at, kZeroWidthSpace) || StartsWithAt(text, at, kWordJoinerUtf8)) return 0;
  return std::min(Utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
}

void GraphemeSegmenter::Segment(std::string_view text, std::vector<std::string_view>& out) const {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    size_t end = 0;
    if (StartsWithAt(text, i, kZwj)) {
      // The leading joiner belongs to the grapheme only when a base follows it.
      if (const size_t base = MatchBase(text, i + kZwj.size())) end = i + kZwj.size() + base;
    }
    // A joiner with no base after it is tried as a base itself and becomes a grapheme of its own.
    if (end == 0) {
      const size_t base = MatchBase(text, i);
      if (base == 0) {
        i += std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        continue;
      }
      end = i + base;
    }
    if (!separateDiacritics_)
      while (IsCombiningDiacriticAt(text, end)) end += 2;
    // A joiner between two letters goes to the left one: a, U+200D, b gives "a" with the joiner,
    // then "b".
    if (StartsWithAt(text, end, kZwj)) end += kZwj.size();
    out.push_back(text.substr(i, end - i));
    i = end;
  }
}

std::vector<std::string> GraphemeSegmenter::Graphemes(std::string_view text) const {
  std::vector<std::string_view> views;
  Segment(text, views);
  return {views.begin(), views.end()};
}

}  // namespace boravin
