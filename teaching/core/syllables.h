// Which graphemes are vowels, and how a word's graphemes split into syllables.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/grapheme_list.h"

namespace boravin {

// The characters that make a grapheme a vowel while the user has not defined the vowels:
// Latin and Cyrillic vowel letters and the Arabic short-vowel marks.
inline constexpr std::array<char32_t, 36> DEFAULT_VOWELS = {
    // Latin
    0x0061, 0x0065, 0x0069, 0x006F, 0x0075, 0x0259, 0x025B, 0x0254, 0x0268, 0x028A, 0x0269, 0x01DD, 0x0251, 0x00E6,
    0x00F8, 0x0153, 0x028C,
    // Cyrillic
    0x0430, 0x0435, 0x0451, 0x0438, 0x043E, 0x0443, 0x044B, 0x044D, 0x044E, 0x044F, 0x0456, 0x0457, 0x0454,
    // Arabic vowel marks
    0x064E, 0x064F, 0x0650, 0x064B, 0x064C, 0x064D};

using VowelSet = std::optional<std::set<std::string>>;

// The user's set, when there is one, decides alone and by whole grapheme; without one a grapheme
// is a vowel when any of its characters is a default vowel.
bool IsVowel(std::string_view grapheme, const VowelSet& vowelGraphemes);

// Marks each syllable after the first by a "." entry before its first grapheme.
GraphemeList process_syllables(const GraphemeList& graphemes, const VowelSet& vowel_graphemes,
                               bool vowels_together = false, bool consonants_together = false);

}  // namespace boravin
