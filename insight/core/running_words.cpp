// Counting the running words: each piece is lower-cased once, when first met as written.
#include "insight/core/running_words.h"

#include "analysis/core/unicode_text.h"

namespace boravin {

RunningWords::RunningWords(const std::vector<std::vector<std::string>>& fileLines, const BreakClass& breaks) {
  std::vector<size_t> bounds;
  uint64_t total = 0;  // kept apart from the counts, so that their stores cannot touch it
  for (const std::vector<std::string>& lines : fileLines) {
    for (const std::string_view line : lines) {
      SplitKeepingSeparators(line, breaks, bounds);
      for (size_t e = 0; e + 1 < bounds.size(); e += 2) {
        if (bounds[e] == bounds[e + 1]) continue;  // the empty word before a leading separator, or after a trailing one
        const std::string_view piece = line.substr(bounds[e], bounds[e + 1] - bounds[e]);
        const PieceKey key = KeyOfWithin(line, bounds[e], piece.size());
        const std::optional<uint32_t> known = asWritten_.Find(piece, key);
        ++counts_[known ? *known : AddPiece(piece, key)];
        ++total;
      }
    }
  }
  total_ = total;
}

uint32_t RunningWords::AddPiece(std::string_view piece, const PieceKey& pieceKey) {
  std::string lower = ToLowerFull(piece);
  const PieceKey key = lower == piece ? pieceKey : KeyOf(lower);
  uint32_t id = 0;
  if (const std::optional<uint32_t> known = lowerCased_.Find(lower, key)) {
    id = *known;
  } else {
    id = static_cast<uint32_t>(words_.size());
    lowerCased_.Insert(lower, key, id);
    words_.push_back(std::move(lower));
    counts_.push_back(0);
  }
  asWritten_.Insert(piece, pieceKey, id);
  return id;
}

std::optional<size_t> RunningWords::Find(std::string_view lowerCased) const { return lowerCased_.Find(lowerCased); }

}  // namespace boravin
