// Finding, ordering and writing the phrases of a lesson.
#include "teaching/core/phrase_concordance.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "teaching/core/break_class.h"

namespace boravin {

namespace {

constexpr size_t kContextElements = 6;  // three words, each with its separator

using WordSet = std::unordered_set<std::string_view>;

// Views into the state's lists, which outlive the search.
WordSet PossibleWords(const WordAnalysis& state, size_t lessonIndex) {
  WordSet words;
  if (!state.teachingOrder) return words;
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
    if (list) words.insert(list->begin(), list->end());
  }
  return words;
}

// Whether a piece of text, lower-cased, is a possible word. The same pieces recur all through a
// text, so each is lower-cased once and remembered as it stands in the text.
class ReadableTest {
 public:
  explicit ReadableTest(const WordSet& words) : words_(words) {}

  bool operator()(std::string_view piece) {
    auto [it, inserted] = known_.try_emplace(piece, false);
    if (inserted) it->second = words_.contains(ToLowerFull(piece));
    return it->second;
  }

 private:
  const WordSet& words_;
  std::unordered_map<std::string_view, bool> known_;
};

struct PhraseLine {
  size_t length;  // of the phrase, in code points
  std::string text;
};

size_t CodePoints(std::string_view s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char b) { return (b & 0xC0) != 0x80; }));
}

// A tab of the text shows as a space, so that the three fields stay apart.
void AppendField(std::string& out, std::string_view field) {
  for (char ch : field) out += ch == '\t' ? ' ' : ch;
}

// Elements i to j - 2 form the phrase; the walk has checked that they are at least two words.
PhraseLine MakeLine(std::string_view line, const std::vector<size_t>& bounds, size_t i, size_t j) {
  const size_t count = bounds.size() - 1;
  const size_t beforeStart = bounds[i > kContextElements ? i - kContextElements : 0];
  const size_t afterEnd = bounds[std::min(j + kContextElements, count)];
  const std::string_view before = line.substr(beforeStart, bounds[i] - beforeStart);
  const std::string_view phrase = line.substr(bounds[i], bounds[j - 1] - bounds[i]);
  const std::string_view after = line.substr(bounds[j - 1], afterEnd - bounds[j - 1]);
  PhraseLine out{CodePoints(phrase), {}};
  out.text.reserve(afterEnd - beforeStart + 3);
  AppendField(out.text, before);
  out.text += '\t';
  AppendField(out.text, phrase);
  out.text += '\t';
  AppendField(out.text, after);
  out.text += '\n';
  return out;
}

// Every phrase line of the texts, each ending in a line feed, in display order.
std::string SortedPhraseLines(const WordAnalysis& state, size_t lessonIndex) {
  const WordSet words = PossibleWords(state, lessonIndex);
  if (words.empty()) return {};
  const BreakClass breaks(state.wordBreakChars);
  ReadableTest readable(words);

  std::vector<PhraseLine> found;
  std::vector<size_t> bounds;
  for (const std::vector<std::string>& lines : state.fileLines) {
    for (const std::string& line : lines) {
      SplitKeepingSeparators(line, breaks, bounds);
      const size_t count = bounds.size() - 1;
      const auto element = [&](size_t e) {
        return std::string_view(line).substr(bounds[e], bounds[e + 1] - bounds[e]);
      };
      // Separators are tested too: a sight word may be made of word-breaking characters.
      for (size_t i = 0; i < count;) {
        if (readable(element(i))) {
          size_t j = i + 2;
          while (j < count && readable(element(j))) j += 2;
          if (j > i + 2) {
            found.push_back(MakeLine(line, bounds, i, j));
            i = j + 1;
            continue;
          }
        }
        ++i;
      }
    }
  }

  std::sort(found.begin(), found.end(), [](const PhraseLine& a, const PhraseLine& b) {
    if (a.length != b.length) return a.length > b.length;
    return a.text > b.text;  // UTF-8 byte order is code-point order
  });
  size_t total = 0;
  for (const PhraseLine& line : found) total += line.text.size();
  std::string out;
  out.reserve(total);
  for (const PhraseLine& line : found) out += line.text;
  return out;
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
