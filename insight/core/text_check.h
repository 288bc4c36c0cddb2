// A check of the loaded texts for what silently splits one word into several: letters of two
// scripts, look-alike spellings, mixed apostrophes, invisible characters, and rare characters.
#pragma once

#include <string>
#include <vector>

namespace boravin {

class WordAnalysis;

enum class TextFindingKind { kMixedScript, kLookAlike, kApostrophes, kInvisible, kRareCharacter };

struct TextFinding {
  TextFindingKind kind = TextFindingKind::kMixedScript;
  std::vector<std::string> words;  // the words the finding names, lower-cased
  std::string details;             // the finding's fields for the report, separated by tabs

  bool operator==(const TextFinding&) const = default;
};

// Here a word is a run of non-white-space characters of a stored line, lower-cased, whatever the
// word-breaking characters are, so that a character which breaks words is still seen inside one.
// The findings come by kind in the order of the enumeration, then by first occurrence.
std::vector<TextFinding> CheckTexts(const WordAnalysis& state);

// The name of a kind in the report: "mixed-script", "look-alike", ...
const char* TextFindingKindName(TextFindingKind kind);

}  // namespace boravin
