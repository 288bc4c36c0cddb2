// Sets the texts of the status line under the lesson-text editor, in the interface language.
#include "lessons/ui/lesson_text_status_line.h"

#include "base/core/translation.h"

namespace boravin {

std::string LessonTextStatusText(const Marking::WordCounts& counts) {
  return TrFormat("{} words · {} new · {} with untaught letters",
                  {std::to_string(counts.words), std::to_string(counts.newWords), std::to_string(counts.withUntaught)});
}

void LessonTextStatusLine::ShowNoLesson() { label_.set_text(Tr("Choose a lesson on the left to write its text")); }

}  // namespace boravin
