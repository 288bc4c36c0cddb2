// The elimination from the end over numbered graphemes, morphs and words.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "teaching/core/number_lists.h"

namespace boravin {

// Takes out, round by round, the grapheme with the lowest frequency (the first in number order
// on a tie) together with every word left that contains it. A grapheme's frequency is the summed
// weight of the morphs left that contain it; it is kept up to date as morphs leave, through a
// grapheme -> morphs index, instead of being recounted against every morph in every round.
class GraphemeElimination {
 public:
  explicit GraphemeElimination(size_t graphemeCount) : graphemeCount_(graphemeCount) {}

  // Morphs and words are numbered in the order they are added. A grapheme may be listed more
  // than once; a negative number stands for a grapheme that is not eliminated.
  void AddMorph(int64_t weight, std::span<const int> graphemes);
  void AddWord(std::span<const int> graphemes);
  // When the word is used, the morph leaves.
  void AddRemoval(int word, int morph) { removals_.emplace_back(word, morph); }

  struct Round {
    int grapheme;
    std::vector<int> words;  // the words it took, in number order
  };
  // Every grapheme once, in the order they are taken out (the last lesson first).
  std::vector<Round> Run() const;

 private:
  // Adds the distinct eliminated graphemes of one item.
  void AddDistinct(NumberLists& lists, std::span<const int> graphemes);
  // For every key below keyCount, the items paired with it, in pair order.
  static NumberLists Grouped(size_t keyCount, const std::vector<std::pair<int, int>>& keyItemPairs);

  size_t graphemeCount_;
  std::vector<int64_t> morphWeights_;
  NumberLists morphGraphemes_;
  NumberLists wordGraphemes_;
  std::vector<std::pair<int, int>> removals_;  // (word, morph)
  std::vector<size_t> stamp_;                  // per grapheme, the item that last listed it
  size_t items_ = 0;
};

}  // namespace boravin
