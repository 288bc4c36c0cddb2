// The filter, orders, display names and summary of the Word Discovery page.
#include "analysis/core/word_list_rows.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "analysis/core/markup.h"
#include "analysis/core/unicode_text.h"
#include "base/core/translation.h"

namespace boravin {

std::vector<size_t> WordListStoreOrder(const OrderedMap<std::string, WordRecord>& words) {
  // Counts copied beside the positions, and the position deciding ties: a plain sort of small pairs
  // instead of a stable one reaching into the records.
  std::vector<std::pair<int64_t, size_t>> byCount(words.size());
  for (size_t i = 0; i < words.size(); ++i) byCount[i] = {-static_cast<int64_t>(words.at_index(i).second.count), i};
  std::sort(byCount.begin(), byCount.end());
  std::vector<size_t> order(byCount.size());
  std::transform(byCount.begin(), byCount.end(), order.begin(), [](const auto& entry) { return entry.second; });
  return order;
}

WordRowKey MakeWordRowKey(std::string_view rowMarkup, int64_t count) {
  WordRowKey key{VisibleText(rowMarkup), {}, count};
  key.filterText = ToLowerFull(key.visibleText);
  return key;
}

std::string WordFilterKey(std::string_view typed) { return ToNFD(ToLowerFull(typed)); }

bool WordRowVisible(std::string_view filterKey, const WordRowKey& row) {
  return filterKey.empty() || row.filterText.find(filterKey) != std::string::npos;
}

int CompareWordRows(const WordRowKey& a, const WordRowKey& b) {
  // UTF-8 byte order is code-point order.
  return a.visibleText < b.visibleText ? -1 : 1;
}

int CompareFreqRows(const WordRowKey& a, const WordRowKey& b) {
  if (a.count != b.count) return a.count < b.count ? -1 : 1;
  return a.visibleText < b.visibleText ? 1 : -1;
}

namespace {

bool Ascends(const WordRowKey& a, const WordRowKey& b, int sortId) {
  if (sortId == kWordSortId) return CompareWordRows(a, b) < 0;
  // By the rule two rows with equal counts and equal texts each go first; a sort needs neither to,
  // and then keeps them in their given order.
  return CompareFreqRows(a, b) < 0 && (a.count != b.count || a.visibleText != b.visibleText);
}

}  // namespace

bool GoesBefore(const WordRowKey& a, const WordRowKey& b, int sortId, bool descending) {
  return descending ? Ascends(b, a, sortId) : Ascends(a, b, sortId);
}

std::vector<size_t> HeaderSortOrder(const std::vector<WordRowKey>& keys, int sortId, bool descending) {
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys, sortId](size_t a, size_t b) { return Ascends(keys[a], keys[b], sortId); });
  if (descending) std::reverse(order.begin(), order.end());
  return order;
}

std::string ShownWordMarkup(std::string_view rowMarkup, bool selected) {
  if (rowMarkup.starts_with(kListMarkupPrefix)) rowMarkup.remove_prefix(kListMarkupPrefix.size());
  std::string shown(rowMarkup);
  if (!selected) return shown;
  for (size_t at = shown.find(kGrayOpen); at != std::string::npos; at = shown.find(kGrayOpen, at)) {
    shown.replace(at, kGrayOpen.size(), "<span>");
  }
  return shown;
}

std::string FileDisplayName(std::string_view path, bool fullPath) {
  if (fullPath) return std::string(path);
#ifdef _WIN32
  const size_t cut = path.find_last_of("\\/");
#else
  const size_t cut = path.find_last_of('/');
#endif
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string SummaryStatusText(int numFiles, int numWords, int shownWords) {
  std::string text =
      Tr("Texts") + ": " + std::to_string(numFiles) + "  " + Tr("Unique words") + ": " + std::to_string(numWords);
  if (shownWords < numWords) text += "  (" + std::to_string(shownWords) + " " + Tr("filtered") + ")";
  return text;
}

}  // namespace boravin
