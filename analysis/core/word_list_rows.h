// The pure rules of the Word Discovery page's lists: the word filter, the two word orders, the file
// list's display name and the status bar summary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/ordered_map.h"
#include "analysis/core/word_record.h"

namespace boravin {

// The order of the word list store's rows, as positions in words: highest count first, equal counts
// in their order of discovery (the stable order a sort of the store by count gives them).
std::vector<size_t> WordListStoreOrder(const OrderedMap<std::string, WordRecord>& words);

// What the filter and the two orders read of a word row, worked out once from the row's values.
struct WordRowKey {
  std::string visibleText;  // the row's markup with the tags removed and the escapes undone
  std::string filterText;   // the visible text lower-cased, as the filter compares it
  int64_t count = 0;
};
WordRowKey MakeWordRowKey(std::string_view rowMarkup, int64_t count);

// The filter text as the filter compares it: lower-cased and in NFD like the stored words, so a
// letter typed precomposed finds the same letter stored decomposed; not stripped.
std::string WordFilterKey(std::string_view typed);
// Whether a word row shows under a filter key; an empty key shows every row.
bool WordRowVisible(std::string_view filterKey, const WordRowKey& row);

// -1 when row a goes first: visible texts in code-point order, equal texts counting as "after".
int CompareWordRows(const WordRowKey& a, const WordRowKey& b);
// -1 when row a goes first: smaller count first; for equal counts the larger visible text first,
// so that a descending sort lists equal counts in ascending text order.
int CompareFreqRows(const WordRowKey& a, const WordRowKey& b);

// The sort ids of the two column headers: the word column's and the count column's.
inline constexpr int kWordSortId = 0;
inline constexpr int kFreqSortId = 1;
// Whether row a goes before row b under a header's sort, ascending or descending; a descending
// sort lists exactly the reverse of the ascending one.
bool GoesBefore(const WordRowKey& a, const WordRowKey& b, int sortId, bool descending);
// The positions of keys in the order of a header's sort; rows that neither order puts first keep
// their given order, which a descending sort reverses with the rest.
std::vector<size_t> HeaderSortOrder(const std::vector<WordRowKey>& keys, int sortId, bool descending);

// The markup a word cell draws from its row's markup: without the leading U+200B, which screen
// readers would read out, and on the selected row without the gray of affixes and excluded words,
// which is unreadable on the selection colour: they take the theme's selected text colour.
std::string ShownWordMarkup(std::string_view rowMarkup, bool selected);

// The file list's text for a path: the whole path, or what follows the last directory separator.
std::string FileDisplayName(std::string_view path, bool fullPath);

// "Texts: N  Unique words: M", with "  (K filtered)" when the filter hides some words.
std::string SummaryStatusText(int numFiles, int numWords, int shownWords);

}  // namespace boravin
