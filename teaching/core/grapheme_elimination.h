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

  // The lists are taken over, not copied: they are the largest tables of a calculation. Morph m
  // has weights[m] and the graphemes of list m, word w those of list w. A grapheme may be listed
  // more than once; a negative number stands for a grapheme that is not eliminated.
  void SetMorphs(std::vector<int64_t> weights, NumberLists graphemes);
  void SetWords(NumberLists graphemes);
  // (word, morph): when the word is used, the morph leaves.
  void SetRemovals(std::vector<std::pair<int, int>> removals) { removals_ = std::move(removals); }

  struct Round {
    int grapheme;
    std::vector<int> words;  // the words it took, in number order
  };
  // Every grapheme once, in the order they are taken out (the last lesson first). Runs once: the
  // word lists and removals are let go as soon as they are indexed.
  std::vector<Round> Run();

 private:
  // Keeps the first occurrence of each eliminated grapheme of every list, in place.
  void KeepDistinct(NumberLists& lists) const;
  // For every key below keyCount, the numbers of the lists that hold it, in list order.
  static NumberLists Inverted(size_t keyCount, const NumberLists& lists);
  // For every key below keyCount, the items paired with it, in pair order.
  static NumberLists Grouped(size_t keyCount, const std::vector<std::pair<int, int>>& keyItemPairs);

  size_t graphemeCount_;
  std::vector<int64_t> morphWeights_;
  NumberLists morphGraphemes_;
  NumberLists wordGraphemes_;
  std::vector<std::pair<int, int>> removals_;  // (word, morph)
};

}  // namespace boravin
