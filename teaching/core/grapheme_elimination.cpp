// The elimination with incrementally kept frequencies.
#include "teaching/core/grapheme_elimination.h"

namespace boravin {

namespace {

__extension__ typedef __int128 WideSum;

}  // namespace

void GraphemeElimination::AddDistinct(NumberLists& lists, std::span<const int> graphemes) {
  if (stamp_.size() < graphemeCount_) stamp_.assign(graphemeCount_, 0);
  const size_t item = ++items_;
  for (int g : graphemes) {
    if (g < 0 || stamp_[static_cast<size_t>(g)] == item) continue;
    stamp_[static_cast<size_t>(g)] = item;
    lists.items.push_back(g);
  }
  lists.EndList();
}

void GraphemeElimination::AddMorph(int64_t weight, std::span<const int> graphemes) {
  morphWeights_.push_back(weight);
  AddDistinct(morphGraphemes_, graphemes);
}

void GraphemeElimination::AddWord(std::span<const int> graphemes) { AddDistinct(wordGraphemes_, graphemes); }

NumberLists GraphemeElimination::Grouped(size_t keyCount, const std::vector<std::pair<int, int>>& keyItemPairs) {
  NumberLists grouped;
  grouped.starts.assign(keyCount + 1, 0);
  for (const auto& [key, item] : keyItemPairs) ++grouped.starts[static_cast<size_t>(key) + 1];
  for (size_t k = 0; k < keyCount; ++k) grouped.starts[k + 1] += grouped.starts[k];
  grouped.items.resize(keyItemPairs.size());
  std::vector<size_t> next(grouped.starts.begin(), grouped.starts.end() - 1);
  for (const auto& [key, item] : keyItemPairs) grouped.items[next[static_cast<size_t>(key)]++] = item;
  return grouped;
}

std::vector<GraphemeElimination::Round> GraphemeElimination::Run() const {
  const size_t wordCount = wordGraphemes_.size();
  std::vector<std::pair<int, int>> graphemeWordPairs;
  graphemeWordPairs.reserve(wordGraphemes_.items.size());
  for (size_t w = 0; w < wordCount; ++w)
    for (int g : wordGraphemes_.Of(w)) graphemeWordPairs.emplace_back(g, static_cast<int>(w));
  const NumberLists wordsOfGrapheme = Grouped(graphemeCount_, graphemeWordPairs);
  graphemeWordPairs = std::vector<std::pair<int, int>>();  // grouped now; the rounds need the room
  const NumberLists removalsOfWord = Grouped(wordCount, removals_);

  // Exact for any weights: 2^63 per morph times fewer than 2^64 morphs fits in 128 bits.
  std::vector<WideSum> frequency(graphemeCount_, 0);
  for (size_t m = 0; m < morphWeights_.size(); ++m)
    for (int g : morphGraphemes_.Of(m)) frequency[static_cast<size_t>(g)] += morphWeights_[m];

  std::vector<bool> graphemeLeft(graphemeCount_, true);
  std::vector<bool> wordLeft(wordCount, true);
  std::vector<bool> morphLeft(morphWeights_.size(), true);
  std::vector<Round> rounds;
  rounds.reserve(graphemeCount_);
  for (size_t round = 0; round < graphemeCount_; ++round) {
    size_t taken = graphemeCount_;
    for (size_t g = 0; g < graphemeCount_; ++g)
      if (graphemeLeft[g] && (taken == graphemeCount_ || frequency[g] < frequency[taken])) taken = g;
    graphemeLeft[taken] = false;

    Round& out = rounds.emplace_back(Round{static_cast<int>(taken), {}});
    for (int word : wordsOfGrapheme.Of(taken)) {
      const auto w = static_cast<size_t>(word);
      if (!wordLeft[w]) continue;
      wordLeft[w] = false;
      out.words.push_back(word);
      for (int morph : removalsOfWord.Of(w)) {
        const auto m = static_cast<size_t>(morph);
        if (!morphLeft[m]) continue;
        morphLeft[m] = false;
        for (int g : morphGraphemes_.Of(m)) frequency[static_cast<size_t>(g)] -= morphWeights_[m];
      }
    }
  }
  return rounds;
}

}  // namespace boravin
