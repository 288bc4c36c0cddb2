// The elimination from the end over numbered graphemes, morphs and words.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace boravin {

// Takes out, round by round, the grapheme with the lowest frequency (the first in number order
// on a tie) together with every word left that contains it. A grapheme's frequency is the summed
// weight of the morphs left that contain it; it is kept up to date as morphs leave, through a
// grapheme -> morphs index, instead of being recounted against every morph in every round.
class GraphemeElimination {
 public:
  explicit GraphemeElimination(size_t graphemeCount) : graphemeCount_(graphemeCount) {}

  // Morphs are numbered in the order they are added; graphemes must be distinct.
  void AddMorph(int64_t weight, std::span<const int> distinctGraphemes);
  // Words are numbered in the order they are added. graphemes: the distinct graphemes of the
  // whole word (only those being eliminated); removedMorphs: the morphs that leave when the word
  // is used.
  void AddWord(std::span<const int> distinctGraphemes, std::span<const int> removedMorphs);

  struct Round {
    int grapheme;
    std::vector<int> words;  // the words it took, in number order
  };
  // Every grapheme once, in the order they are taken out (the last lesson first).
  std::vector<Round> Run() const;

 private:
  size_t graphemeCount_;
  std::vector<int64_t> morphWeights_;
  std::vector<size_t> morphStarts_{0};
  std::vector<int> morphGraphemes_;
  std::vector<size_t> wordGraphemeStarts_{0};
  std::vector<int> wordGraphemes_;
  std::vector<size_t> wordMorphStarts_{0};
  std::vector<int> wordMorphs_;
};

}  // namespace boravin
