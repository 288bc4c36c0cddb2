// The phrase search against a literal, slow reading of its rules, on real texts in many scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "analysis/core/sfm_text.h"
#include "analysis/core/unicode_text.h"
#include "base/core/user_messages.h"
#include "teaching/core/phrase_concordance.h"
#include "teaching/tests/frequency_order.h"

namespace boravin {
namespace {

// Checks GetPhrases against LiteralPhrases, a slow search that follows the rules step by step. For
// each text found in the corpus folders, the test loads the words, gives them a teaching order by
// frequency, adds one sight-word lesson and compares the two outputs at several lessons. The
// dialog's empty Run lets a file load without anyone answering. The order must be set before the
// sight-word lesson is added, since SetFrequencyOrder creates both the order and the sight-word
// table.
class AcceptingSfmDialog : public SfmDialog {
 public:
  void Run(const std::string&) override {}
};

// Each step as the rules state it: words in an ordered set, lines cut into strings, every
// element lower-cased where it is tested, a stable sort of whole lines.
std::string LiteralPhrases(const WordAnalysis& state, size_t lessonIndex) {
  std::set<std::string> possible;
  // The lesson asked for counts as already taught, and an index past the end means the whole
  // order.
  for (size_t e = 0; e <= lessonIndex && e < state.teachingOrder->size(); ++e) {
    const LessonKey& entry = (*state.teachingOrder)[e];
    // A number in the order is a sight-word lesson counted from 1, so lesson 1 has its words at
    // index 0.
    const auto& words = std::holds_alternative<int>(entry)
                            ? (*state.sightWords)[static_cast<size_t>(std::get<int>(entry)) - 1]
                            : state.graphemeExampleWords->at(std::get<std::string>(entry));
    possible.insert(words.begin(), words.end());
  }
  // An entry may hold several code points; each of them breaks words on its own.
  std::set<char32_t> breakChars;
  for (const std::string& entry : state.wordBreakChars)
    for (char32_t c : ToU32(entry)) breakChars.insert(c);
  const auto separates = [&](char32_t c) { return IsWhiteSpace(c) || breakChars.contains(c); };
  const auto isPossible = [&](const std::u32string& element) {
    return possible.contains(ToLowerFull(ToUtf8(element)));
  };

  // The size is that of the UTF-32 phrase, so length is measured in code points and a script with
  // longer UTF-8 sequences gains no advantage in the sort.
  std::vector<std::pair<size_t, std::string>> recorded;
  for (const auto& lines : state.fileLines) {
    for (const std::string& text : lines) {
      std::u32string line = ToU32(text);
      std::replace(line.begin(), line.end(), U'\t', U' ');
      // Starting with one empty element keeps words at even indexes and separators at odd ones,
      // even when the line begins with a separator: ",ba" becomes "", ",", "ba".
      std::vector<std::u32string> elements(1);
      bool inSeparator = false;
      for (char32_t c : line) {
        if (separates(c) != inSeparator) {
          elements.emplace_back();
          inSeparator = !inSeparator;
        }
        elements.back() += c;
      }
      // A line ending in a separator gets an empty last word, so the number of elements is always
      // odd.
      if (inSeparator) elements.emplace_back();
      const size_t n = elements.size();
      const auto join = [&](size_t from, size_t to) {  // elements [from, to)
        std::u32string out;
        for (size_t k = from; k < to; ++k) out += elements[k];
        return out;
      };
      size_t i = 0;
      while (i < n) {
        if (isPossible(elements[i])) {
          // Steps of two stay on elements of the same kind, so a run consists of words, or of
          // separators when a separator is itself a possible word.
          size_t j = i + 2;
          while (j < n && isPossible(elements[j])) j += 2;
          // j is now the first element of the run's kind that failed, so this asks for at least
          // two possible elements. In "ba ta, ka." with comma and full stop as breaks, i is 0 and
          // j stops at 6, the empty last word; the phrase is elements 0 to 4, "ba ta, ka".
          if (j > i + 2) {
            const std::u32string phrase = join(i, j - 1);
            // Up to six elements before the phrase give three words with their separators. After
            // it come up to seven, because the context starts with the separator that follows the
            // phrase.
            recorded.emplace_back(phrase.size(), ToUtf8(join(i >= 6 ? i - 6 : 0, i)) + "\t" + ToUtf8(phrase) + "\t" +
                                                     ToUtf8(join(j - 1, std::min(j + 6, n))) + "\n");
            // Element j has already failed, so the search goes on just behind it.
            i = j + 1;
            continue;
          }
        }
        ++i;
      }
    }
  }
  // Longest phrase first, then the whole line in descending byte order.
  std::stable_sort(recorded.begin(), recorded.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second > b.second;
  });
  std::string out;
  for (const auto& [key, text] : recorded) out += text;
  // GetPhrases puts no line feed after its last line.
  if (!out.empty()) out.pop_back();
  return out;
}

std::vector<std::filesystem::path> CorpusTexts() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path corpus(BORAVIN_CORPUS_DIR);
  for (const char* folder : {"text/udhr", "usfm/arop-sissano-aps"}) {
    if (!std::filesystem::is_directory(corpus / folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(corpus / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".txt" || extension == ".SFM") files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes runs go through the files in the same
  // sequence.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(PhraseCorpus, SameLinesAsTheLiteralRulesAtEveryStageOfTheOrder) {
  const auto files = CorpusTexts();
  if (files.empty()) GTEST_SKIP() << "the shared corpus is missing: " << BORAVIN_CORPUS_DIR;
  AcceptingSfmDialog dialog;
  SilentMessages messages;
  for (const auto& file : files) {
    WordAnalysis state;
    ASSERT_TRUE(state.AddWordsFromFile(file.string(), dialog, messages)) << file;
    testing::SetFrequencyOrder(state);
    // Taken before the sight-word lesson is inserted, so afterwards this number is the index of
    // the last lesson.
    const size_t lessons = state.teachingOrder->size();
    if (lessons == 0) continue;
    // A sight-word lesson early on, holding a capitalised word's lower case and a punctuation mark.
    state.sightWords->push_back({state.words.at_index(0).first, ","});
    // The number 1 refers to the list just added at index 0. Inserting at the second place needs
    // at least one lesson, which the check above ensures.
    state.teachingOrder->insert(state.teachingOrder->begin() + 1, 1);
    for (size_t lesson : {size_t{0}, size_t{1}, lessons / 3, lessons / 2, lessons})
      EXPECT_EQ(GetPhrases(state, lesson), LiteralPhrases(state, lesson)) << file << " lesson " << lesson;
  }
}

}  // namespace
}  // namespace boravin
