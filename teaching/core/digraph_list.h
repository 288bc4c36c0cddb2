// The user's digraph list: what the Digraphs dialog accepts, and the order graphemes try them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

class WordAnalysis;

// The digraphs of a confirmed dialog text, in typed order; nothing when the list is refused (an
// entry of fewer than two code points, or an entry typed twice). An empty text is an empty list.
std::optional<std::vector<std::string>> ParseDigraphList(std::string_view typed);

// The message shown when a list is refused (translated); the dialog then runs again.
std::string DigraphListRefusedText();

enum class DigraphListAnswer { kRefused, kUnchanged, kChanged };

// Applies the text of a confirmed Digraphs dialog: a list that differs from the stored one as a
// sequence (order counts) replaces it and marks the project changed and the order stale.
DigraphListAnswer AcceptDigraphList(WordAnalysis& state, std::string_view typed);

// Sorts by length in code points, longest first; equal lengths keep their order, so the first
// digraph that matches at a place is the longest one.
void SortDigraphsLongestFirst(std::vector<std::string>& digraphs);

}  // namespace boravin
