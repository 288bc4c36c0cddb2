// What selecting a lesson on the Lesson Texts page does to the state, and what the editor and
// the filter entry then hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/core/lesson_key.h"
#include "analysis/core/word_analysis.h"

namespace boravin {

struct LoadedLesson {
  std::string editorText;  // the lesson's stored text, empty when it has none
  std::string filterText;  // the lesson's grapheme, empty for a sight-word lesson
};

// The editor's text without the circles the marking put in; what a lesson text stores.
std::string WithoutCircles(std::string_view editorText);

// Stores the editor's text, without circles, under `key`, but only while the editor's content
// belongs to a lesson (selectedGrapheme is present). Callers pass selectedGrapheme.
void SaveLessonText(WordAnalysis& state, const LessonKey& key, std::string_view editorText);

// Selecting row `row` of the lesson list: stores the text of the lesson being left, makes the
// row's teaching-order entry the selected lesson and returns what the editor (loaded with its
// change handler blocked) and the filter entry hold next; the editor then runs one marking pass.
// A write-back still pending for the text being left must be dropped. Throws std::out_of_range
// when the teaching order has no such row.
LoadedLesson SelectLesson(WordAnalysis& state, std::string_view editorText, size_t row);

}  // namespace boravin
