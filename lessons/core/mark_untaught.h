// The marking pass of the lesson-text editor, as a pure function of the state and the editor.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "analysis/core/word_analysis.h"
#include "lessons/core/lesson_context.h"
#include "lessons/core/marking.h"

namespace boravin {

// One pass over the editor's whole text (circles it shows included). `selectedRow` is the row
// selected in the Teaching Order list, if any; `filterText` the filter entry's text. Reads the
// teaching order, the sight words, the lesson texts (`inPlace` standing for the one it names) and
// the word-breaking characters.
//
// Text whose lower-cased form is not NFD is never marked: the result is then only the text to
// write back, the NFD form of the text as it stands (its case kept). Lower-casing is the simple mapping, code point by code point, so every position of the
// lower-cased text is a position of the editor's text.
Marking MarkUntaught(const WordAnalysis& state, std::string_view editorText, std::optional<size_t> selectedRow,
                     std::string_view filterText, const LessonTextInPlace* inPlace = nullptr);

}  // namespace boravin
