// Counting the running words: each piece is lower-cased once, when first met as written.
#include "insight/core/running_words.h"

#include "analysis/core/unicode_text.h"

namespace boravin {

RunningWords::RunningWords(const std::vector<std::vector<std::string>>& fileLines, const BreakClass& breaks) {
  std::vector<size_t> bounds;
  for (const std::vector<std::string>& lines : fileLines) {
    for (const std::string_view line : lines) {
      SplitKeepingSeparators(line, breaks, bounds);
      for (size_t e = 0; e + 1 < bounds.size(); e += 2) {
        if (bounds[e] == bounds[e + 1]) continue;  // the empty word before a leading separator, or after a trailing one
        const std::string_view piece = line.substr(bounds[e], bounds[e + 1] - bounds[e]);
        ++counts_[IdOfPiece(piece, KeyOf(piece))];
        ++total_;
      }
    }
  }
}

uint32_t RunningWords::IdOfPiece(std::string_view piece, const PieceKey& pieceKey) {
  if (const std::optional<uint32_t> id = asWritten_.Find(piece, pieceKey)) return *id;
  const uint32_t id = IdOfLowerCased(ToLowerFull(piece));
  asWritten_.Insert(piece, pieceKey, id);
  return id;
}

uint32_t RunningWords::IdOfLowerCased(const std::string& lower) {
  const PieceKey key = KeyOf(lower);
  if (const std::optional<uint32_t> id = lowerCased_.Find(lower, key)) return *id;
  const auto id = static_cast<uint32_t>(words_.size());
  lowerCased_.Insert(lower, key, id);
  words_.push_back(lower);
  counts_.push_back(0);
  return id;
}

std::optional<size_t> RunningWords::Find(std::string_view lowerCased) const {
  return lowerCased_.Find(lowerCased);
}

}  // namespace boravin
