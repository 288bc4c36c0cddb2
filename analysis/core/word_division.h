// The rules of the word-edit dialog: excluding a word, or dividing it by hand into morphemes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boravin {

struct WordRecord;

// The typed division: stripped, lower-cased, in NFD, split at runs of white space.
std::vector<std::string> SplitDivision(std::string_view typed);

// Below this similarity to the word the dialog asks whether the division is meant.
inline constexpr double kSignificantChangeRatio = 0.5;
// The similarity of the word to the typed morphemes, joined, without hyphens.
double DivisionSimilarity(std::string_view word, const std::vector<std::string>& morphemes);

// Zero or more prefixes ("x-"), one or more roots (at most one inner "-"), zero or more suffixes.
bool IsValidDivision(const std::vector<std::string>& morphemes);

// The markup of a valid division; joiner (U+200D or empty) goes on both sides of every change
// between a gray affix and a bold root.
std::string DivisionMarkup(const std::vector<std::string>& morphemes, std::string_view joiner);

void ExcludeWord(WordRecord& record, std::string_view word);
void DivideWord(WordRecord& record, const std::vector<std::string>& morphemes, std::string_view joiner);

// The dialog's messages (translated).
std::string EmptyDivisionText();
std::string SignificantChangeText(const std::vector<std::string>& morphemes, std::string_view word);
std::string InvalidDivisionText();

}  // namespace boravin
