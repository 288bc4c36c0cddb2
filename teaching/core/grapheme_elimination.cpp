// The elimination with incrementally kept frequencies.
#include "teaching/core/grapheme_elimination.h"

namespace boravin {

void GraphemeElimination::AddDistinct(Lists& lists, std::span<const int> graphemes) {
  if (stamp_.size() < graphemeCount_) stamp_.assign(graphemeCount_, 0);
  const size_t item = ++items_;
  for (int g : graphemes) {
    if (g < 0 || stamp_[static_cast<size_t>(g)] == item) continue;
    stamp_[static_cast<size_t>(g)] = item;
    lists.items.push_back(g);
  }
  lists.starts.push_back(lists.items.size());
}

void GraphemeElimination::AddMorph(int64_t weight, std::span<const int> graphemes) {
  morphWeights_.push_back(weight);
  AddDistinct(morphGraphemes_, graphemes);
}

void GraphemeElimination::AddWord(std::span<const int> graphemes) { AddDistinct(wordGraphemes_, graphemes); }

GraphemeElimination::Lists GraphemeElimination::Inverted(const Lists& lists, size_t keyCount) {
  Lists inverted;
  inverted.starts.assign(keyCount + 1, 0);
  for (int key : lists.items) ++inverted.starts[static_cast<size_t>(key) + 1];
  for (size_t k = 0; k < keyCount; ++k) inverted.starts[k + 1] += inverted.starts[k];
  inverted.items.resize(lists.items.size());
  std::vector<size_t> next(inverted.starts.begin(), inverted.starts.end() - 1);
  for (size_t item = 0; item < lists.size(); ++item)
    for (int key : lists.Of(item)) inverted.items[next[static_cast<size_t>(key)]++] = static_cast<int>(item);
  return inverted;
}

std::vector<GraphemeElimination::Round> GraphemeElimination::Run() const {
  const size_t wordCount = wordGraphemes_.size();
  const Lists wordsOfGrapheme = Inverted(wordGraphemes_, graphemeCount_);
  Lists removalsOfWord;
  removalsOfWord.starts.assign(wordCount + 1, 0);
  for (const auto& [word, morph] : removals_) ++removalsOfWord.starts[static_cast<size_t>(word) + 1];
  for (size_t w = 0; w < wordCount; ++w) removalsOfWord.starts[w + 1] += removalsOfWord.starts[w];
  removalsOfWord.items.resize(removals_.size());
  std::vector<size_t> next(removalsOfWord.starts.begin(), removalsOfWord.starts.end() - 1);
  for (const auto& [word, morph] : removals_) removalsOfWord.items[next[static_cast<size_t>(word)]++] = morph;

  std::vector<int64_t> frequency(graphemeCount_, 0);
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
