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

namespace boravin {

namespace {

constexpr size_t kContextElements = 6;  // three words, each with its separator

using WordLists = std::vector<const std::vector<std::string>*>;

// The word lists of lesson 0 to lessonIndex: views into the state, which outlives the search.
WordLists PossibleWordLists(const WordAnalysis& state, size_t lessonIndex) {
  WordLists lists;
  if (!state.teachingOrder) return lists;
  const std::vector<LessonKey>& order = *state.teachingOrder;
  const size_t end = std::min(lessonIndex + 1, order.size());
  for (size_t e = 0; e < end; ++e) {
    const std::vector<std::string>* list = nullptr;
    if (const int* lessonNumber = std::get_if<int>(&order[e])) {
      if (state.sightWords && *lessonNumber >= 1 && static_cast<size_t>(*lessonNumber) <= state.sightWords->size())
        list = &(*state.sightWords)[static_cast<size_t>(*lessonNumber) - 1];
    } else if (state.graphemeExampleWords) {
      list = state.graphemeExampleWords->find(std::get<std::string>(order[e]));
    }
    if (list && !list->empty()) lists.push_back(list);
  }
  return lists;
}

bool AllSeparators(std::string_view word, const BreakClass& breaks) {
  for (size_t i = 0; i < word.size();)
    if (!breaks.Contains(DecodeAt(word, i))) return false;
  return true;
}

uint64_t Load64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

uint32_t Load32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Equality of two short byte ranges of the same length, by word-sized reads.
bool SameBytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    for (size_t i = 0; i + 8 <= n; i += 8)
      if (Load64(a + i) != Load64(b + i)) return false;
    return Load64(a + n - 8) == Load64(b + n - 8);
  }
  if (n >= 4) return Load32(a) == Load32(b) && Load32(a + n - 4) == Load32(b + n - 4);
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Code points of valid UTF-8: the bytes that do not continue a sequence, eight at a time.
size_t CodePoints(std::string_view s) {
  size_t continuations = 0;
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    const uint64_t x = Load64(s.data() + i);
    const uint64_t marks = (x & ~(x << 1) & 0x8080808080808080ull) >> 7;  // one bit per continuation byte
    continuations += static_cast<size_t>((marks * 0x0101010101010101ull) >> 56);
  }
  for (; i < s.size(); ++i) continuations += (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
  return s.size() - continuations;
}

uint8_t Byte(char c) { return static_cast<uint8_t>(c); }

// A piece's hash and its last (or only) one to eight bytes packed into a word: together with its
// length, the packed word of a piece of up to eight bytes tells it apart from every other.
struct PieceKey {
  uint64_t hash;
  uint64_t packed;
};

[[gnu::always_inline]] inline PieceKey KeyOf(std::string_view piece) {
  const char* p = piece.data();
  size_t n = piece.size();
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  for (; n > 8; p += 8, n -= 8) {
    h = (h ^ Load64(p)) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  // Overlapping reads cover every remaining byte without a loop over them.
  uint64_t packed = 0;
  if (n >= 4)
    packed = uint64_t{Load32(p + n - 4)} << 32 | Load32(p);
  else if (n > 0)
    packed = uint64_t{Byte(p[0])} << 16 | uint64_t{Byte(p[n / 2])} << 8 | Byte(p[n - 1]);
  h = (h ^ packed) * 0x94D049BB133111EBull;
  return {h ^ (h >> 29), packed};
}

// Whether a piece of text, lower-cased, is a possible word. Every possible word is known from
// the start (words are stored lower-cased, so each stands for itself); any other piece is
// lower-cased once, when first met, and remembered as it stands in the text. The slots are
// small and hold short pieces themselves, so that the look-ups of a whole Bible stay in the cache
// and most need no second read.
class ReadableTest {
 public:
  explicit ReadableTest(const WordLists& words) {
    size_t count = 0;
    for (const auto* list : words) count += list->size();
    size_t slots = 1024;
    while (2 * slots < 3 * count) slots *= 2;
    slots_.resize(slots);
    for (const auto* list : words) {
      for (std::string_view word : *list) {
        const PieceKey key = KeyOf(word);
        if (!Find(word, key)) Insert(word, key, true);
      }
    }
  }

  bool operator()(std::string_view piece) {
    const PieceKey key = KeyOf(piece);
    if (const Slot* slot = Find(piece, key)) return slot->Readable();
    const std::string lower = ToLowerFull(piece);
    bool readable = false;
    if (lower != piece)
      if (const Slot* slot = Find(lower, KeyOf(lower))) readable = slot->Readable();
    Insert(piece, key, readable);
    return readable;
  }

 private:
  struct Slot {
    uint32_t hash = 0;   // the hash's low bits: its home slot, and a first test
    uint32_t meta = 0;   // size << 2 | readable << 1 | used
    uint64_t bytes = 0;  // the packed piece when it has up to eight bytes, else its place in the arena

    bool Used() const { return (meta & 1) != 0; }
    bool Readable() const { return (meta & 2) != 0; }
    size_t Size() const { return meta >> 2; }
  };
  static constexpr size_t kInline = 8;

  const Slot* Find(std::string_view piece, const PieceKey& key) const {
    const size_t mask = slots_.size() - 1;
    const auto hash = static_cast<uint32_t>(key.hash);
    for (size_t s = hash & mask; slots_[s].Used(); s = (s + 1) & mask) {
      const Slot& slot = slots_[s];
      if (slot.hash != hash || slot.Size() != piece.size()) continue;
      if (piece.size() <= kInline ? slot.bytes == key.packed
                                  : SameBytes(arena_.data() + slot.bytes, piece.data(), piece.size()))
        return &slot;
    }
    return nullptr;
  }

  void Insert(std::string_view piece, const PieceKey& key, bool readable) {
    if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
    Slot slot{static_cast<uint32_t>(key.hash), static_cast<uint32_t>(piece.size() << 2 | size_t{readable} << 1 | 1),
              key.packed};
    if (piece.size() > kInline) {
      slot.bytes = arena_.size();
      arena_.append(piece);
    }
    Place(slot);
    ++used_;
  }

  void Place(const Slot& slot) {
    const size_t mask = slots_.size() - 1;
    size_t s = slot.hash & mask;
    while (slots_[s].Used()) s = (s + 1) & mask;
    slots_[s] = slot;
  }

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.Used()) Place(slot);
  }

  std::vector<Slot> slots_;
  std::string arena_;  // the pieces longer than a slot holds
  size_t used_ = 0;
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
