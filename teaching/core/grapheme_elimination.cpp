// The elimination with incrementally kept frequencies.
#include "teaching/core/grapheme_elimination.h"

namespace boravin {

namespace {

// Takes out one grapheme per round, lowest frequency first, and reports the words that go with it.
// The setters store the input, with grapheme lists reduced to distinct, non-negative numbers; Run
// indexes words by grapheme and morphs by word, then lowers the frequencies as words leave. The
// setters must come before Run, which empties the word lists and removals. Grapheme numbers index
// vectors, so they must be below graphemeCount_.
__extension__ typedef __int128 WideSum;

}  // namespace

void GraphemeElimination::KeepDistinct(NumberLists& lists) const {
  std::vector<size_t> keptBy(graphemeCount_, 0);  // per grapheme, 1 + the last list that kept it
  size_t kept = 0;
  for (size_t i = 0; i < lists.size(); ++i) {
    // Both bounds are read before starts[i] is overwritten, and kept never passes k, so no unread
    // entry is lost. Lists {2, 2, -1} and {2} become {2} and {2}, with starts 0, 1, 2.
    const size_t begin = lists.starts[i];
    const size_t end = lists.starts[i + 1];
    lists.starts[i] = kept;
    for (size_t k = begin; k < end; ++k) {
      const int g = lists.items[k];
      // Marks hold the list number plus one, so 0 means not kept yet and the next list needs no
      // clearing.
      if (g < 0 || keptBy[static_cast<size_t>(g)] == i + 1) continue;
      keptBy[static_cast<size_t>(g)] = i + 1;
      lists.items[kept++] = g;
    }
  }
  lists.starts.back() = kept;
  lists.items.resize(kept);
}

void GraphemeElimination::SetMorphs(std::vector<int64_t> weights, NumberLists graphemes) {
  morphWeights_ = std::move(weights);
  morphGraphemes_ = std::move(graphemes);
  KeepDistinct(morphGraphemes_);
}

void GraphemeElimination::SetWords(NumberLists graphemes) {
  wordGraphemes_ = std::move(graphemes);
  KeepDistinct(wordGraphemes_);
}

NumberLists GraphemeElimination::Grouped(size_t keyCount, const std::vector<std::pair<int, int>>& keyItemPairs) {
  NumberLists grouped;
  grouped.starts.assign(keyCount + 1, 0);
  // Counts go in one place higher so that the running sum turns them into starts: keys 0, 2, 2 of
  // three give 0, 1, 0, 2 and then 0, 1, 1, 3.
  for (const auto& [key, item] : keyItemPairs) ++grouped.starts[static_cast<size_t>(key) + 1];
  for (size_t k = 0; k < keyCount; ++k) grouped.starts[k + 1] += grouped.starts[k];
  grouped.items.resize(keyItemPairs.size());
  std::vector<size_t> next(grouped.starts.begin(), grouped.starts.end() - 1);
  for (const auto& [key, item] : keyItemPairs) grouped.items[next[static_cast<size_t>(key)]++] = item;
  return grouped;
}

NumberLists GraphemeElimination::Inverted(size_t keyCount, const NumberLists& lists) {
  NumberLists inverted;
  inverted.starts.assign(keyCount + 1, 0);
  // The entries serve as indexes here, so negative numbers must already be gone; KeepDistinct sees
  // to that.
  for (int key : lists.items) ++inverted.starts[static_cast<size_t>(key) + 1];
  for (size_t k = 0; k < keyCount; ++k) inverted.starts[k + 1] += inverted.starts[k];
  inverted.items.resize(lists.items.size());
  std::vector<size_t> next(inverted.starts.begin(), inverted.starts.end() - 1);
  for (size_t i = 0; i < lists.size(); ++i)
    for (int key : lists.Of(i)) inverted.items[next[static_cast<size_t>(key)]++] = static_cast<int>(i);
  return inverted;
}

std::vector<GraphemeElimination::Round> GraphemeElimination::Run() {
  const size_t wordCount = wordGraphemes_.size();
  const NumberLists wordsOfGrapheme = Inverted(graphemeCount_, wordGraphemes_);
  wordGraphemes_ = NumberLists();
  const NumberLists removalsOfWord = Grouped(wordCount, removals_);
  removals_ = std::vector<std::pair<int, int>>();

  // Exact for any weights: 2^63 per morph times fewer than 2^64 morphs fits in 128 bits.
  std::vector<WideSum> frequency(graphemeCount_, 0);
  // A grapheme repeated within a morph would add the weight twice, hence the distinct lists.
  for (size_t m = 0; m < morphWeights_.size(); ++m)
    for (int g : morphGraphemes_.Of(m)) frequency[static_cast<size_t>(g)] += morphWeights_[m];

  std::vector<bool> graphemeLeft(graphemeCount_, true);
  std::vector<bool> wordLeft(wordCount, true);
  std::vector<bool> morphLeft(morphWeights_.size(), true);
  std::vector<Round> rounds;
  rounds.reserve(graphemeCount_);
  for (size_t round = 0; round < graphemeCount_; ++round) {
    // The value graphemeCount_ means none chosen yet; the strict comparison keeps the lower number
    // on a tie.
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
        // Several words may remove the same morph; the flag takes its weight off only once.
        if (!morphLeft[m]) continue;
        morphLeft[m] = false;
        for (int g : morphGraphemes_.Of(m)) frequency[static_cast<size_t>(g)] -= morphWeights_[m];
      }
    }
  }
  return rounds;
}

}  // namespace boravin
