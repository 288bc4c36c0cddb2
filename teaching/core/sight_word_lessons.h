// Sight-word lessons: whole words taught as a lesson, kept in the teaching order as lesson numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

class WordAnalysis;

// The words of a confirmed Sight Words dialog, in typed order (possibly none); nothing when a
// word is typed twice.
std::optional<std::vector<std::string>> ParseSightWordList(std::string_view typed);

// The typed text with `word` added at its end, after a space unless the text is empty or ends in
// white space; the text as it was when its words, read as the dialog reads them, hold the word.
std::string WithSightWordAdded(std::string_view typed, std::string_view word);

// The message shown when a list is refused (translated); the dialog then runs again.
std::string SightWordListRefusedText();

// Appends the list to sightWords and puts its lesson number (the new count of lists) at `index`
// of the teaching order. Nothing, and no change, without a teaching order, with an index beyond
// its end, or with an empty list.
std::optional<int> InsertSightWordsInTeachingOrder(WordAnalysis& state, size_t index, std::vector<std::string> words);

// Takes the sight-word lesson at `index` out of the teaching order, deletes its list and its
// text, and lowers every higher lesson number by one, in the order and in the lesson texts alike.
// Returns the removed number; nothing, and no change, when the entry there is not a sight-word
// lesson.
std::optional<int> RemoveSightWordsFromTeachingOrder(WordAnalysis& state, size_t index);

// The Add Sight Words button once its dialog gave `words` for the selected row: inserts the lesson
// there and marks the project changed. Nothing when there is no row or selection, or no words.
std::optional<int> AddSightWordLesson(WordAnalysis& state, std::optional<size_t> selectedRow,
                                      std::vector<std::string> words);

// The Remove Sight Words button (and a lesson edited to an empty list): removes the lesson, lets
// go of the editor's lesson key so its text is stored under no lesson, and marks the project
// changed. Nothing, and no change, when the entry is not a sight-word lesson.
std::optional<int> RemoveSightWordLesson(WordAnalysis& state, size_t index);

enum class SightWordEdit { kNotASightWordLesson, kEdited, kRemoved };

// A double-click on a sight-word row answered with `words`: an empty list removes the lesson as
// the Remove button does; any other list replaces its words, keeping its number, place and text.
SightWordEdit EditSightWordLesson(WordAnalysis& state, size_t index, std::vector<std::string> words);

}  // namespace boravin
