// Finds the grapheme of a lesson's order that stands at a position of a word: longest first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace boravin {

class GraphemeMatcher {
 public:
  struct Match {
    size_t length = 0;            // in code points
    bool taught = false;          // one of the taught graphemes
    bool startsWithMark = false;  // its first code point is a nonspacing mark
  };

  // Graphemes are added in the lesson's order, taught ones first. A grapheme already added keeps
  // its first state, which is the one the longest-first, stable order would try first. An empty
  // grapheme is ignored: it would match everywhere without moving the walk on.
  void Add(std::string_view grapheme, bool taught);

  // The grapheme that matches at `pos` and ends no later than `end`: the longest one, since
  // graphemes of equal length that both match are the same grapheme.
  std::optional<Match> MatchAt(std::u32string_view text, size_t pos, size_t end) const;

 private:
  struct Candidate {
    std::u32string codePoints;
    Match match;
  };
  // By first code point; each list longest first.
  std::unordered_map<char32_t, std::vector<Candidate>> byFirst_;
};

}  // namespace boravin
