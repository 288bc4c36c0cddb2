// Counting the occurrences of words while discovery walks the texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/ordered_map.h"
#include "analysis/core/word_record.h"

namespace boravin {

// A new word goes into the table at once; the further occurrences of a word already there are
// added up in a small array of its own and given to the word's record by Flush. The records of a
// whole Bible's words are large and far apart, the array is four bytes a word: counting then
// reads only the table's index and the array. Nobody may read the counts between Add and Flush.
class WordTally {
 public:
  void Add(OrderedMap<std::string, WordRecord>& words, std::string_view word);
  void Flush(OrderedMap<std::string, WordRecord>& words);

 private:
  std::vector<uint32_t> pending_;  // per word index, the occurrences not yet in its record
  std::vector<uint32_t> touched_;  // the indices whose pending count is above zero
};

}  // namespace boravin
