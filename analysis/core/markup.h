// Pango markup of words: escaping, the tags the program uses, and the visible text of a row.
#pragma once

#include <string>
#include <string_view>

namespace boravin {

inline constexpr std::string_view kBoldOpen = "<b>";
inline constexpr std::string_view kBoldClose = "</b>";
inline constexpr std::string_view kGrayOpen = "<span foreground=\"gray\">";
inline constexpr std::string_view kSpanClose = "</span>";
// List markup begins with U+200B so that rows never start with a tag.
inline constexpr std::string_view kListMarkupPrefix = "\u200B";

// Escapes the characters with a meaning in markup: & < > " '.
std::string EscapeMarkup(std::string_view text);
void AppendEscaped(std::string& out, std::string_view text);
// Undoes EscapeMarkup.
std::string UnescapeMarkup(std::string_view markup);

// The markup form of a word without affixes: the word in bold.
std::string BoldMarkup(std::string_view word);

// A markup form with the program's four tags removed and the escapes undone: what a row shows.
std::string VisibleText(std::string_view markup);

}  // namespace boravin
