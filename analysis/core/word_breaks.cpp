// The word-breaking and word-forming lists of the word-break dialog.
#include "analysis/core/word_breaks.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "base/core/translation.h"

namespace boravin {

namespace {
// These two clusters never reach the dialog, so they are handled in pairs: the WordBreakLists
// constructor drops both from the breaking list, and ConfirmWordBreaks writes both back in front
// of the list it is given. A change to the one place needs the same change in the other.
const std::string kSpace = " ";
const std::string kNoBreakSpace = "\u00A0";

// Takes a copy, so the caller's list keeps its own order. Repeated clusters stay, so lists that
// differ only in how often a cluster occurs still compare as different.
std::vector<std::string> Sorted(std::vector<std::string> list) {
  std::sort(list.begin(), list.end());
  return list;
}
}  // namespace

std::string DisplayedCluster(std::string_view cluster) {
  // Only the first code point decides: a lone U+0301 gets the circle to sit on, while "a" followed
  // by U+0301 already has its base letter.
  if (IsNonspacingMark(FirstCodePoint(cluster))) return std::string(kDottedCircleUtf8) + std::string(cluster);
  return std::string(cluster);
}

namespace {

// Drawn as nothing, or as blank space: white space, controls, format characters and the code
// points Unicode says to ignore by default.
bool IsInvisible(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  const int8_t category = u_charType(code);
  // The last test catches code points whose category looks ordinary, such as U+034F, a nonspacing
  // mark, or U+3164, a letter.
  return IsWhiteSpace(c) || category == U_CONTROL_CHAR || category == U_FORMAT_CHAR ||
         u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::string CodePointName(char32_t c) {
  // The longest text, "U+10FFFF", takes eight characters and the terminator; short values are
  // padded to four digits, so a tab gives "U+0009".
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  // Controls have no Unicode name; the extended name ("<control-0009>") still says what they are.
  int32_t length = u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
  if (U_SUCCESS(status) && length == 0) {
    status = U_ZERO_ERROR;
    length = u_charName(static_cast<UChar32>(c), U_EXTENDED_CHAR_NAME, name, sizeof name, &status);
  }
  // A name too long for the buffer also counts as a failure and leaves just the number. The string
  // below is built from the length, so it does not depend on a terminator.
  if (U_FAILURE(status) || length <= 0) return hex;
  return std::string(hex) + " " + std::string(name, static_cast<size_t>(length));
}

}  // namespace

std::string WordBreakRowLabel(std::string_view shown) {
  const std::u32string codePoints = ToU32(shown);
  // One visible code point is enough to keep the text as it is. The dotted circle is visible, so a
  // mark shown on it is not replaced by its name.
  if (codePoints.empty() || !std::all_of(codePoints.begin(), codePoints.end(), IsInvisible)) {
    return std::string(shown);
  }
  std::string label;
  for (const char32_t c : codePoints) {
    // A tab followed by U+200E becomes "U+0009 <control-0009> + U+200E LEFT-TO-RIGHT MARK".
    if (!label.empty()) label += " + ";
    label += CodePointName(c);
  }
  return label;
}

void SortAsDialogList(std::vector<WordBreakEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const WordBreakEntry& a, const WordBreakEntry& b) {
    // Follows the collation locale in force at the time of the call. Different texts may collate
    // as equal, so the bytes of the shown text and then the cluster break the tie; rows thus do
    // not depend on the order in which they were added.
    const int order = std::strcoll(a.shown.c_str(), b.shown.c_str());
    if (order != 0) return order < 0;
    return a.shown != b.shown ? a.shown < b.shown : a.cluster < b.cluster;
  });
}

static WordBreakEntry EntryOf(const std::string& cluster) { return {cluster, DisplayedCluster(cluster)}; }

WordBreakLists::WordBreakLists(const WordAnalysis& state) : WordBreakLists(state.wordBreakChars, state.wordFormChars) {}

WordBreakLists::WordBreakLists(const std::vector<std::string>& breaking, const std::vector<std::string>& forming) {
  for (const std::string& cluster : breaking)
    if (cluster != kSpace && cluster != kNoBreakSpace) breaking_.push_back(EntryOf(cluster));
  // Unlike the breaking list, this one is not filtered: a space among the forming clusters would
  // get a row.
  for (const std::string& cluster : forming) forming_.push_back(EntryOf(cluster));
  SortAsDialogList(breaking_);
  SortAsDialogList(forming_);
}

// The member pointer chooses which text is compared, so Move can run the same search first by
// cluster and then by shown text. The first match wins; the end iterator means none.
static std::vector<WordBreakEntry>::iterator FindEntry(std::vector<WordBreakEntry>& list, std::string_view text,
                                                       std::string WordBreakEntry::*field) {
  return std::find_if(list.begin(), list.end(), [&](const WordBreakEntry& e) { return e.*field == text; });
}

bool WordBreakLists::Move(std::string_view cluster, std::vector<WordBreakEntry>& to,
                          std::vector<WordBreakEntry>& from) {
  // The cluster itself before the text a row shows: a cluster that really begins with the dotted
  // circle shows the same text as a lone mark, and each must move as itself.
  for (std::string WordBreakEntry::*field : {&WordBreakEntry::cluster, &WordBreakEntry::shown}) {
    auto it = FindEntry(from, cluster, field);
    if (it != from.end()) {
      // The lists are two different vectors, so the iterator into the source survives the append
      // and can then be erased. Erasing keeps the source in order, which is why only the target is
      // sorted again.
      to.push_back(std::move(*it));
      from.erase(it);
      SortAsDialogList(to);
      return true;
    }
    // Must come before the round by shown text. If the target already holds a real "◌" plus U+0301
    // and the source a lone U+0301, asking for the former would otherwise carry the lone mark
    // across too.
    if (FindEntry(to, cluster, field) != to.end()) return true;
  }
  return false;
}

bool WordBreakLists::MoveToBreaking(std::string_view cluster) { return Move(cluster, breaking_, forming_); }
bool WordBreakLists::MoveToForming(std::string_view cluster) { return Move(cluster, forming_, breaking_); }

static std::vector<std::string> ClustersOf(const std::vector<WordBreakEntry>& entries) {
  std::vector<std::string> clusters;
  clusters.reserve(entries.size());
  for (const WordBreakEntry& entry : entries) clusters.push_back(entry.cluster);
  return clusters;
}

std::vector<std::string> WordBreakLists::BreakingClusters() const { return ClustersOf(breaking_); }
std::vector<std::string> WordBreakLists::FormingClusters() const { return ClustersOf(forming_); }

bool ConfirmWordBreaks(WordAnalysis& state, const std::vector<std::string>& breaking,
                       const std::vector<std::string>& forming) {
  // Taken before the list is overwritten below. The lists passed in must not be the state's own
  // breaking list, because that is replaced before they are copied from.
  const std::vector<std::string> before = Sorted(state.wordBreakChars);
  state.wordBreakChars = {kSpace, kNoBreakSpace};
  state.wordBreakChars.insert(state.wordBreakChars.end(), breaking.begin(), breaking.end());
  state.wordFormChars = forming;
  // With " ", U+00A0 and "-" stored, confirming "-" gives false and confirming nothing gives true.
  // A change to the forming list alone does not show in the result.
  return Sorted(state.wordBreakChars) != before;
}

std::string WordBreaksChangedText() {
  return Tr("The list of word-breaking characters changed, so all\nof the text data is being reprocessed.");
}

int HandMadeWordCount(const WordAnalysis& state) {
  int count = 0;
  for (const auto& [word, record] : state.words)
    if (record.manual || record.exclude) ++count;
  return count;
}

std::string DiscardHandMadeWordsQuestion(int handMadeWords) {
  return TrFormat("Reprocessing the texts discards the {} words you divided or excluded by hand. Continue?",
                  {std::to_string(handMadeWords)});
}

void SetSeparateCombiningDiacritics(WordAnalysis& state, bool separate) {
  // Stored before the reprocessing call, which therefore runs with the new value. The old value is
  // not compared, so setting the same one again also marks the data as changed and reprocesses.
  state.separateCombDiacritics = separate;
  state.dataChanged = true;
  state.teachingOrderChanged = true;
  state.ReprocessTextsForChars();
}

}  // namespace boravin
