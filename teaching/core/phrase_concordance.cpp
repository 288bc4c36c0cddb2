// Finding, ordering and writing the phrases of a lesson.
//
// The search runs over every line of every text on each request, so each element of a line is
// looked up once, in a small open-addressing table.
#include "teaching/core/phrase_concordance.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "analysis/core/break_class.h"
#include "analysis/core/piece_table.h"
#include "teaching/core/possible_words.h"

namespace boravin {

namespace {

constexpr size_t kContextElements = 6;  // three words, each with its separator

using WordLists = std::vector<const std::vector<std::string>*>;

// The word lists of lesson 0 to lessonIndex: views into the state, which outlives the search.
WordLists PossibleWordLists(const WordAnalysis& state, size_t lessonIndex) {
  WordLists lists;
  const size_t end = state.teachingOrder ? std::min(lessonIndex + 1, state.teachingOrder->size()) : 0;
  for (size_t e = 0; e < end; ++e)
    if (const std::vector<std::string>* list = LessonWords(state, e); list && !list->empty()) lists.push_back(list);
  return lists;
}

bool AllSeparators(std::string_view word, const BreakClass& breaks) {
  for (size_t i = 0; i < word.size();)
    if (!breaks.Contains(DecodeAt(word, i))) return false;
  return true;
}

// Code points of valid UTF-8: the bytes that do not continue a sequence, eight at a time.
size_t CodePoints(std::string_view s) {
  size_t continuations = 0;
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    const uint64_t x = piece_table_detail::Load64(s.data() + i);
    const uint64_t marks = (x & ~(x << 1) & 0x8080808080808080ull) >> 7;  // one bit per continuation byte
    continuations += static_cast<size_t>((marks * 0x0101010101010101ull) >> 56);
  }
  for (; i < s.size(); ++i) continuations += (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
  return s.size() - continuations;
}

// Whether a piece of text, lower-cased, is a possible word. Every possible word is known from
// the start (words are stored lower-cased, so each stands for itself); any other piece is
// lower-cased once, when first met, and remembered as it stands in the text.
class ReadableTest {
 public:
  explicit ReadableTest(const WordLists& words) : table_(TotalSize(words)) {
    for (const auto* list : words) {
      for (std::string_view word : *list) {
        const PieceKey key = KeyOf(word);
        if (!table_.Find(word, key)) table_.Insert(word, key, true);
      }
    }
  }

  bool operator()(std::string_view piece) {
    return table_.FindOrInsert(piece, [this](std::string_view unknown) {
      const std::string lower = ToLowerFull(unknown);
      if (lower == unknown) return false;
      return table_.Find(lower).value_or(false);
    });
  }

 private:
  static size_t TotalSize(const WordLists& words) {
    size_t count = 0;
    for (const auto* list : words) count += list->size();
    return count;
  }

  PieceTable<bool> table_;
};

// The phrase lines, written one after another into one buffer and sorted as references into it.
class PhraseLines {
 public:
  // At a late lesson nearly every line is a phrase, with its context: room for the whole text is
  // taken at once, and costs nothing where it is not written.
  explicit PhraseLines(size_t textBytes) { buffer_.reserve(textBytes + textBytes / 4); }

  // Elements i to j - 2 of the line form the phrase; the walk has checked that they are at least
  // two words.
  void Add(std::string_view line, const std::vector<size_t>& bounds, size_t i, size_t j) {
    const size_t count = bounds.size() - 1;
    const size_t beforeStart = bounds[i > kContextElements ? i - kContextElements : 0];
    const size_t phraseStart = bounds[i];
    const size_t phraseEnd = bounds[j - 1];
    const size_t afterEnd = bounds[std::min(j + kContextElements, count)];
    // The three fields lie side by side in the text line: copied at once, the two tabs and the
    // line feed put between and after them.
    const size_t start = buffer_.size();
    buffer_.resize(start + afterEnd - beforeStart + 3);
    char* out = buffer_.data() + start;
    const auto copy = [&](size_t from, size_t to) {
      std::memcpy(out, line.data() + from, to - from);
      out += to - from;
    };
    copy(beforeStart, phraseStart);
    *out++ = '\t';
    copy(phraseStart, phraseEnd);
    *out++ = '\t';
    copy(phraseEnd, afterEnd);
    *out = '\n';
    // A tab of the text shows as a space, so that the three fields stay apart.
    if (line.substr(beforeStart, afterEnd - beforeStart).find('\t') != std::string_view::npos) {
      std::replace(buffer_.begin() + static_cast<std::ptrdiff_t>(start), buffer_.end(), '\t', ' ');
      buffer_[start + phraseStart - beforeStart] = '\t';
      buffer_[start + phraseEnd - beforeStart + 1] = '\t';
    }
    const size_t length = CodePoints(line.substr(phraseStart, phraseEnd - phraseStart));
    lines_.push_back({length, Prefix(std::string_view(buffer_).substr(start)), start, buffer_.size() - start});
    longest_ = std::max(longest_, length);
  }

  // Longest phrase first; equal lengths by the whole line, descending code-point order (which is
  // UTF-8 byte order). The lengths are few, so the lines are first dealt out by length.
  std::string Sorted() {
    std::vector<size_t> firstOfLength(longest_ + 2, 0);
    for (const Line& line : lines_) ++firstOfLength[longest_ - line.length + 1];
    for (size_t k = 1; k < firstOfLength.size(); ++k) firstOfLength[k] += firstOfLength[k - 1];
    std::vector<Line> byLength(lines_.size());
    std::vector<size_t> next(firstOfLength.begin(), firstOfLength.end() - 1);
    for (const Line& line : lines_) byLength[next[longest_ - line.length]++] = line;

    const std::string_view all = buffer_;
    const auto descending = [all](const Line& a, const Line& b) {
      if (a.prefix != b.prefix) return a.prefix > b.prefix;
      return all.substr(a.start, a.size) > all.substr(b.start, b.size);
    };
    for (size_t k = 0; k + 1 < firstOfLength.size(); ++k)
      std::sort(byLength.begin() + static_cast<std::ptrdiff_t>(firstOfLength[k]),
                byLength.begin() + static_cast<std::ptrdiff_t>(firstOfLength[k + 1]), descending);

    std::string out;
    out.reserve(buffer_.size());
    for (const Line& line : byLength) out.append(all.substr(line.start, line.size));
    return out;
  }

 private:
  struct Line {
    size_t length;    // of the phrase, in code points
    uint64_t prefix;  // the first bytes of the line, so that most ties need no look at the buffer
    size_t start;
    size_t size;
  };

  // Compares as the line's first eight bytes do; a shorter line is padded with the lowest byte.
  static uint64_t Prefix(std::string_view line) {
    uint64_t prefix = 0;
    for (size_t k = 0; k < 8; ++k) prefix = prefix << 8 | (k < line.size() ? static_cast<unsigned char>(line[k]) : 0u);
    return prefix;
  }

  std::string buffer_;
  std::vector<Line> lines_;
  size_t longest_ = 0;
};

// Every phrase line of the texts, each ending in a line feed, in display order.
std::string SortedPhraseLines(const WordAnalysis& state, size_t lessonIndex) {
  const WordLists words = PossibleWordLists(state, lessonIndex);
  if (words.empty()) return {};
  const BreakClass breaks(state.wordBreakChars);
  // Separators are tested like words, but only a possible word made of separators can match one.
  const bool separatorsCanMatch = std::any_of(words.begin(), words.end(), [&](const auto* list) {
    return std::any_of(list->begin(), list->end(), [&](std::string_view w) { return AllSeparators(w, breaks); });
  });
  const size_t step = separatorsCanMatch ? 1 : 2;
  ReadableTest readableTest(words);

  size_t textBytes = 0;
  for (const std::vector<std::string>& lines : state.fileLines)
    for (const std::string& line : lines) textBytes += line.size() + 3;
  PhraseLines found(textBytes);
  std::vector<size_t> bounds;
  std::vector<uint8_t> readable;  // bytes, not bits: read in the walk's inner loop
  for (const std::vector<std::string>& lines : state.fileLines) {
    for (const std::string_view line : lines) {
      SplitKeepingSeparators(line, breaks, bounds);
      const size_t count = bounds.size() - 1;
      const auto element = [&](size_t e) { return line.substr(bounds[e], bounds[e + 1] - bounds[e]); };
      readable.assign(count, 0);
      for (size_t e = 0; e < count; e += step) readable[e] = readableTest(element(e));

      for (size_t i = 0; i < count;) {
        if (readable[i]) {
          size_t j = i + 2;
          while (j < count && readable[j]) j += 2;
          if (j > i + 2) {
            found.Add(line, bounds, i, j);
            i = j + 1;
            continue;
          }
        }
        ++i;
      }
    }
  }
  return found.Sorted();
}

}  // namespace

std::string GetPhrases(const WordAnalysis& state, size_t lessonIndex) {
  std::string text = SortedPhraseLines(state, lessonIndex);
  if (!text.empty()) text.pop_back();
  return text;
}

std::string GetPhraseLines(const WordAnalysis& state, size_t lessonIndex) {
  return SortedPhraseLines(state, lessonIndex);
}

}  // namespace boravin
