// The command line's report of a marked lesson text: one line per run of a mark.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/core/word_analysis.h"
#include "lessons/core/marking.h"

namespace boravin {

// A lesson file that cannot be marked; the message names the fault, not the file.
class MarkFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "untaught", "newWord" or "circle", a tab, start, a tab, end (one past the last position), a
// line feed; by start, and on equal starts untaught, newWord, circle. A marking that left a mark
// as it was (no lesson, a pending write-back) has no report.
std::string FormatMarking(const Marking& marking);

// Loads `fileBytes` (strict UTF-8, one leading byte-order mark dropped) into the editor as the
// text of lesson `lessonIndex` (0 is the first), selects that lesson as the Lesson Texts page
// does, marks it, lets every write-back run and reports the marks the editor then shows. The
// state is not changed: one file never becomes the text of another lesson.
// Throws MarkFileError for a lesson the teaching order does not have and for bytes that are not
// UTF-8.
std::string MarkLessonFile(const WordAnalysis& state, size_t lessonIndex, std::string_view fileBytes);

}  // namespace boravin
