// The analysis state: every datum of a project, and the word-discovery pipeline that fills it.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/grapheme_list.h"
#include "analysis/core/lesson_key.h"
#include "analysis/core/ordered_map.h"
#include "analysis/core/word_record.h"
#include "analysis/core/word_tally.h"

namespace boravin {

class MessageSink;
class SfmDialog;

class WordAnalysis {
 public:
  // Fields in the order the constructor creates them; they are read and written directly.
  std::vector<std::string> fileNames;
  std::vector<std::vector<std::string>> fileLines;  // per file, the kept lines in NFD
  bool containsNFC = false;
  bool containsNFD = false;
  bool userInformedEncodingError = false;
  OrderedMap<std::string, int> chars;  // every classified cluster; the value is always 1
  std::vector<std::string> wordBreakChars;
  std::vector<std::string> wordFormChars;
  std::vector<std::string> digraphs;
  std::vector<std::string> affixes;
  OrderedMap<std::string, WordRecord> words;
  std::set<std::string> pos_tags;
  OrderedMap<std::string, std::vector<std::string>> words_with_pos;
  std::optional<std::set<std::string>> active_pos_filters;
  std::optional<std::array<bool, 6>> position_filters;
  std::string word_text_filter;
  bool syllable_vowels_together = false;
  bool syllable_consonants_together = false;
  std::optional<std::set<std::string>> user_defined_vowels;
  OrderedMap<LessonKey, std::string> lessonTexts;
  std::optional<LessonKey> selectedGrapheme;
  bool separateCombDiacritics = false;
  bool sfmProcessSFMs = false;
  std::string sfmIgnoreLines = kDefaultSfmIgnoreLines;
  std::string sfmProcessLines;
  bool dataChanged = false;
  bool teachingOrderChanged = false;

  // Fields that later operations add; absent until then.
  std::string sfmOnlyLines;
  std::optional<OrderedMap<std::string, GraphemeList>> wordsAsGraphemes;
  std::optional<OrderedMap<std::string, GraphemeList>> morphemesAsGraphemes;
  std::optional<OrderedMap<std::string, int64_t>> analysisWords;
  std::optional<OrderedMap<std::string, int64_t>> analysisMorphemes;
  std::optional<OrderedMap<std::string, int64_t>> graphemeUse;
  std::optional<std::vector<LessonKey>> teachingOrder;  // absent differs from empty
  std::optional<std::vector<std::vector<std::string>>> sightWords;
  std::optional<OrderedMap<std::string, std::vector<std::string>>> graphemeExampleWords;

  static constexpr const char* kDefaultSfmIgnoreLines = "id|rem|restore|h|toc1|toc2|toc3";

  WordAnalysis();

  // Loads one text file; false (after the "File error" message) when it cannot be read.
  bool AddWordsFromFile(const std::string& filename, SfmDialog& sfmDialog, MessageSink& messages);
  // Loads the bytes of a text file already read; false (after the message) when they are no UTF-8.
  bool AddWordsFromBytes(const std::string& filename, std::string_view bytes, SfmDialog& sfmDialog,
                         MessageSink& messages);
  // Runs the SFM check of one file, asking the dialog when it is an SFM file.
  bool CheckIfSFM(const std::string& filename, SfmDialog& sfmDialog);
  void CheckEncoding(const std::vector<std::string>& lines, MessageSink& messages);
  void FindChars(const std::vector<std::string>& lines);
  void FindWords(const std::vector<std::string>& lines);
  int GetNumFiles() const { return static_cast<int>(fileNames.size()); }
  int GetNumWords() const { return static_cast<int>(words.size()); }
  void ReprocessTextsForChars();
  void ReprocessTextsForWords();

  // Recomputes the affix and markup forms of every automatically marked word.
  void ProcessAffixes();
  // The concordance text of one word over every loaded line.
  std::string GetConcordance(const std::string& word) const;
  static double LevenshteinRatio(std::u32string_view s, std::u32string_view t);

  // The joiner put at affix boundaries of markup forms: U+200D for the joiner font families, else
  // empty. Follows the vernacular font; not part of the stored state.
  void SetMarkupJoiner(std::string joiner) { markupJoiner_ = std::move(joiner); }
  const std::string& MarkupJoiner() const { return markupJoiner_; }

 private:
  bool CheckSfmText(std::string_view fileBytes, SfmDialog& sfmDialog);
  static void ShowFileError(const std::string& filename, const std::string& reason, MessageSink& messages);
  // Marks the automatic words from this index on; earlier ones must be marked already.
  void MarkAffixesFrom(size_t firstWord);
  bool MarkingIsCurrent() const;

  std::string markupJoiner_;
  WordTally tally_;  // FindWords' counting scratch; holds no count between calls
  // What the automatic words were last marked with, so that discovery marks only new words.
  bool marked_ = false;
  std::vector<std::string> markedAffixes_;
  std::string markedJoiner_;
};

}  // namespace boravin
