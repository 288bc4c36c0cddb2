// The concordance of a word over the loaded texts, and the similarity of two strings.
#include <algorithm>
#include <vector>

#include "analysis/core/break_class.h"
#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"

namespace boravin {

namespace {

// Lists the whole-word occurrences of a word, ignoring case, as rows of three tab-separated
// fields: the text before, the match as written, and the text after. Lines are converted to UTF-32
// so that positions and the context limit count code points. Each context is first cut to the
// limit and then trimmed at a separator, since the cut may fall inside a word. The similarity
// ratio is independent of all this.
constexpr size_t kContextChars = 40;

// Drops the first word of the context before an occurrence, keeping at least its last character.
std::u32string_view TrimBefore(std::u32string_view before, const BreakClass& breaks) {
  if (before.size() < 2) return before;
  for (size_t i = 0; i + 1 < before.size(); ++i) {
    if (!breaks.Contains(before[i])) continue;
    size_t runEnd = i;
    while (runEnd < before.size() && breaks.Contains(before[runEnd])) ++runEnd;
    // "the big " becomes "big ". When separators run to the end, the last one is kept.
    return before.substr(std::min(runEnd, before.size() - 1));
  }
  return before;
}

// Drops the last word of the context after an occurrence.
std::u32string_view TrimAfter(std::u32string_view after, const BreakClass& breaks) {
  // Keeps the separator it cuts at, so " dog ran" becomes " dog ". Index 0 is not tried, so " dog"
  // stays whole.
  for (size_t i = after.size(); i-- > 1;)
    if (breaks.Contains(after[i])) return after.substr(0, i + 1);
  return after;
}

void AppendField(std::string& out, std::u32string_view field) {
  // A tab in the text would otherwise read as a field boundary.
  for (char32_t c : field) AppendUtf8(out, c == U'\t' ? U' ' : c);
}

}  // namespace

std::string WordAnalysis::GetConcordance(const std::string& word) const {
  const BreakClass breaks(wordBreakChars);
  std::u32string needle = ToU32(word);
  // An empty needle would match everywhere without moving i, and the scan would never end.
  if (needle.empty()) return {};
  // Simple folding maps one code point to one, so a match is exactly as long as the needle.
  for (char32_t& c : needle) c = FoldCaseSimple(c);

  std::string out;
  std::u32string line;
  for (const auto& lines : fileLines) {
    for (const std::string& utf8 : lines) {
      line = ToU32(utf8);
      size_t i = 0;
      while (i + needle.size() <= line.size()) {
        size_t k = 0;
        while (k < needle.size() && FoldCaseSimple(line[i + k]) == needle[k]) ++k;
        if (k < needle.size()) {
          ++i;
          continue;
        }
        const size_t end = i + needle.size();
        const std::u32string_view text = line;
        const bool wholeWord =
            (i == 0 || breaks.Contains(text[i - 1])) && (end == text.size() || breaks.Contains(text[end]));
        if (wholeWord) {
          std::u32string_view before = text.substr(0, i);
          std::u32string_view after = text.substr(end);
          if (before.size() > kContextChars) before = before.substr(before.size() - kContextChars);
          if (after.size() > kContextChars) after = after.substr(0, kContextChars);
          AppendField(out, TrimBefore(before, breaks));
          out += '\t';
          AppendField(out, text.substr(i, needle.size()));
          out += '\t';
          AppendField(out, TrimAfter(after, breaks));
          out += '\n';
        }
        i = end;
      }
    }
  }
  // Rows are separated by newlines, not ended by them.
  if (!out.empty()) out.pop_back();
  return out;
}

double WordAnalysis::LevenshteinRatio(std::u32string_view s, std::u32string_view t) {
  const size_t total = s.size() + t.size();
  if (total == 0) return 0.0;
  std::vector<size_t> row(t.size() + 1);
  for (size_t j = 0; j <= t.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= s.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= t.size(); ++j) {
      const size_t above = row[j];
      // A replacement costs 2, the same as a deletion plus an insertion. "cat" and "cut" are thus
      // 2 apart out of 6 characters, a ratio of 4/6.
      const size_t replace = diagonal + (s[i - 1] == t[j - 1] ? 0 : 2);
      row[j] = std::min({above + 1, row[j - 1] + 1, replace});
      diagonal = above;
    }
  }
  return static_cast<double>(total - row[t.size()]) / static_cast<double>(total);
}

}  // namespace boravin
