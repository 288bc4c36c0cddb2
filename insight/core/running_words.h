// The words of the loaded texts as a reader meets them: every word of every line, lower-cased,
// counted per distinct word.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/break_class.h"
#include "analysis/core/piece_table.h"

namespace boravin {

class RunningWords {
 public:
  // Each line is cut at runs of the break class, as the phrase search cuts it (a tab is white
  // space, so it separates like the space it shows as); every non-empty word element, lower-cased
  // with the full mapping, is one running word. Lines are read file by file, in order.
  RunningWords(const std::vector<std::vector<std::string>>& fileLines, const BreakClass& breaks);

  uint64_t Total() const { return total_; }
  // Distinct words are numbered from 0 in order of first occurrence.
  size_t Distinct() const { return words_.size(); }
  const std::string& Word(size_t id) const { return words_[id]; }
  uint64_t Count(size_t id) const { return counts_[id]; }
  // The number of a lower-cased word, if the texts hold it.
  std::optional<size_t> Find(std::string_view lowerCased) const;

 private:
  // The number of the word of a piece not met before as written: lower-cased once, here.
  [[gnu::noinline]] uint32_t AddPiece(std::string_view piece, const PieceKey& pieceKey);

  std::vector<std::string> words_;
  std::vector<uint64_t> counts_;
  uint64_t total_ = 0;
  PieceTable<uint32_t> lowerCased_;  // word -> its number
  PieceTable<uint32_t> asWritten_;   // each piece as the text writes it -> its word's number
};

}  // namespace boravin
