// The elimination with incrementally kept frequencies.
#include "teaching/core/grapheme_elimination.h"

namespace boravin {

namespace {

// A compressed index from each of `count` keys to the items that list it, items in order.
struct Index {
  std::vector<size_t> starts;
  std::vector<int> items;

  Index(size_t count, const std::vector<size_t>& itemStarts, const std::vector<int>& itemKeys) : starts(count + 1, 0) {
    for (int key : itemKeys) ++starts[static_cast<size_t>(key) + 1];
    for (size_t k = 0; k < count; ++k) starts[k + 1] += starts[k];
    items.resize(itemKeys.size());
    std::vector<size_t> next(starts.begin(), starts.end() - 1);
    for (size_t item = 0; item + 1 < itemStarts.size(); ++item)
      for (size_t i = itemStarts[item]; i < itemStarts[item + 1]; ++i)
        items[next[static_cast<size_t>(itemKeys[i])]++] = static_cast<int>(item);
  }
  std::span<const int> Of(size_t key) const { return {items.data() + starts[key], starts[key + 1] - starts[key]}; }
};

}  // namespace

void GraphemeElimination::AddMorph(int64_t weight, std::span<const int> distinctGraphemes) {
  morphWeights_.push_back(weight);
  morphGraphemes_.insert(morphGraphemes_.end(), distinctGraphemes.begin(), distinctGraphemes.end());
  morphStarts_.push_back(morphGraphemes_.size());
}

void GraphemeElimination::AddWord(std::span<const int> distinctGraphemes, std::span<const int> removedMorphs) {
  wordGraphemes_.insert(wordGraphemes_.end(), distinctGraphemes.begin(), distinctGraphemes.end());
  wordGraphemeStarts_.push_back(wordGraphemes_.size());
  wordMorphs_.insert(wordMorphs_.end(), removedMorphs.begin(), removedMorphs.end());
  wordMorphStarts_.push_back(wordMorphs_.size());
}

std::vector<GraphemeElimination::Round> GraphemeElimination::Run() const {
  const Index wordsOfGrapheme(graphemeCount_, wordGraphemeStarts_, wordGraphemes_);
  std::vector<int64_t> frequency(graphemeCount_, 0);
  for (size_t m = 0; m < morphWeights_.size(); ++m)
    for (size_t i = morphStarts_[m]; i < morphStarts_[m + 1]; ++i)
      frequency[static_cast<size_t>(morphGraphemes_[i])] += morphWeights_[m];

  std::vector<bool> graphemeLeft(graphemeCount_, true);
  std::vector<bool> wordLeft(wordGraphemeStarts_.size() - 1, true);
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
      for (size_t i = wordMorphStarts_[w]; i < wordMorphStarts_[w + 1]; ++i) {
        const auto m = static_cast<size_t>(wordMorphs_[i]);
        if (!morphLeft[m]) continue;
        morphLeft[m] = false;
        for (size_t k = morphStarts_[m]; k < morphStarts_[m + 1]; ++k)
          frequency[static_cast<size_t>(morphGraphemes_[k])] -= morphWeights_[m];
      }
    }
  }
  return rounds;
}

}  // namespace boravin
