// The fields of the analysis state as a project file stores them: names and order.
#pragma once

#include <string_view>

namespace boravin {

// A field made by the constructor is always written (an absent value as null); a field that a
// later operation adds is left out of the file while it does not exist.
enum class FieldPresence { kCreated, kAdded };

// Calls visit(name, field, presence) for every stored field of the state, in the order the
// constructor creates them, then the added ones. State is WordAnalysis, const or not.
template <typename State, typename Visitor>
void VisitProjectFields(State& s, Visitor&& visit) {
  constexpr FieldPresence kCreated = FieldPresence::kCreated;
  constexpr FieldPresence kAdded = FieldPresence::kAdded;
  visit(std::string_view("fileNames"), s.fileNames, kCreated);
  visit(std::string_view("fileLines"), s.fileLines, kCreated);
  visit(std::string_view("containsNFC"), s.containsNFC, kCreated);
  visit(std::string_view("containsNFD"), s.containsNFD, kCreated);
  visit(std::string_view("userInformedEncodingError"), s.userInformedEncodingError, kCreated);
  visit(std::string_view("chars"), s.chars, kCreated);
  visit(std::string_view("wordBreakChars"), s.wordBreakChars, kCreated);
  visit(std::string_view("wordFormChars"), s.wordFormChars, kCreated);
  visit(std::string_view("digraphs"), s.digraphs, kCreated);
  visit(std::string_view("affixes"), s.affixes, kCreated);
  visit(std::string_view("words"), s.words, kCreated);
  visit(std::string_view("pos_tags"), s.pos_tags, kCreated);
  visit(std::string_view("words_with_pos"), s.words_with_pos, kCreated);
  visit(std::string_view("active_pos_filters"), s.active_pos_filters, kCreated);
  visit(std::string_view("position_filters"), s.position_filters, kCreated);
  visit(std::string_view("word_text_filter"), s.word_text_filter, kCreated);
  visit(std::string_view("syllable_vowels_together"), s.syllable_vowels_together, kCreated);
  visit(std::string_view("syllable_consonants_together"), s.syllable_consonants_together, kCreated);
  visit(std::string_view("user_defined_vowels"), s.user_defined_vowels, kCreated);
  visit(std::string_view("lessonTexts"), s.lessonTexts, kCreated);
  visit(std::string_view("selectedGrapheme"), s.selectedGrapheme, kCreated);
  visit(std::string_view("separateCombDiacritics"), s.separateCombDiacritics, kCreated);
  visit(std::string_view("sfmProcessSFMs"), s.sfmProcessSFMs, kCreated);
  visit(std::string_view("sfmIgnoreLines"), s.sfmIgnoreLines, kCreated);
  visit(std::string_view("sfmProcessLines"), s.sfmProcessLines, kCreated);
  visit(std::string_view("dataChanged"), s.dataChanged, kCreated);
  visit(std::string_view("teachingOrderChanged"), s.teachingOrderChanged, kCreated);
  // Held as a plain string, empty until the first SFM text, so it is always written.
  visit(std::string_view("sfmOnlyLines"), s.sfmOnlyLines, kCreated);
  visit(std::string_view("wordsAsGraphemes"), s.wordsAsGraphemes, kAdded);
  visit(std::string_view("morphemesAsGraphemes"), s.morphemesAsGraphemes, kAdded);
  visit(std::string_view("analysisWords"), s.analysisWords, kAdded);
  visit(std::string_view("analysisMorphemes"), s.analysisMorphemes, kAdded);
  visit(std::string_view("graphemeUse"), s.graphemeUse, kAdded);
  visit(std::string_view("teachingOrder"), s.teachingOrder, kAdded);
  visit(std::string_view("sightWords"), s.sightWords, kAdded);
  visit(std::string_view("graphemeExampleWords"), s.graphemeExampleWords, kAdded);
}

}  // namespace boravin
