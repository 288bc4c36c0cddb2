// Counting the occurrences of words while discovery walks the texts.
#include "analysis/core/word_tally.h"

#include <limits>

#include "analysis/core/markup.h"
#include "base/core/count_sum.h"

namespace boravin {

void WordTally::Add(OrderedMap<std::string, WordRecord>& words, std::string_view word) {
  const size_t index = words.index_of(word);
  if (index == words.size()) {
    WordRecord record;
    record.affixForm = std::string(word);
    record.markupForm = BoldMarkup(word);
    words.try_emplace(std::string(word), std::move(record));
    return;
  }
  if (index >= pending_.size()) pending_.resize(words.size());
  uint32_t& pending = pending_[index];
  if (pending == 0) touched_.push_back(static_cast<uint32_t>(index));
  if (++pending == std::numeric_limits<uint32_t>::max()) {
    // Given to the record before the small count overflows; the index stays touched.
    int64_t& count = words.at_index(index).second.count;
    count = AddCounts(count, pending);
    pending = 0;
  }
}

void WordTally::Flush(OrderedMap<std::string, WordRecord>& words) {
  for (const uint32_t index : touched_) {
    int64_t& count = words.at_index(index).second.count;
    count = AddCounts(count, pending_[index]);
    pending_[index] = 0;
  }
  touched_.clear();
}

}  // namespace boravin
