// Cuts a word into graphemes: a letter or digraph with its combining marks and joiners.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

// A grapheme is an optional U+200D, then the longest digraph that starts there or else any single
// code point but U+200B and U+2060, then (unless diacritics are separate) every following
// combining mark U+0300..U+036F, then an optional U+200D. Code points at which no grapheme starts
// are skipped. A longest match over a table of digraphs keyed by their first byte.
class GraphemeSegmenter {
 public:
  // digraphs: tried in this order, so they must be sorted longest first.
  GraphemeSegmenter(const std::vector<std::string>& digraphs, bool separateDiacritics);

  // The graphemes of valid UTF-8 text, left to right, as views into it; out is cleared first.
  void Segment(std::string_view text, std::vector<std::string_view>& out) const;
  std::vector<std::string> Graphemes(std::string_view text) const;

 private:
  // Bytes taken by a digraph or a single code point at `at`; 0 when no grapheme starts there.
  size_t MatchBase(std::string_view text, size_t at) const;

  std::vector<std::string> digraphs_;
  std::array<std::vector<uint32_t>, 256> digraphsByFirstByte_;  // indexes into digraphs_, in order
  bool separateDiacritics_;
};

}  // namespace boravin
