// Selecting a lesson: the text being left is kept, the new lesson's text and grapheme come in.
#include "lessons/core/lesson_selection.h"

#include <stdexcept>
#include <variant>

#include "analysis/core/unicode_text.h"

namespace boravin {

std::string WithoutCircles(std::string_view editorText) {
  std::string text;
  text.reserve(editorText.size());
  for (size_t pos = 0; pos < editorText.size();) {
    const size_t found = editorText.find(kDottedCircleUtf8, pos);
    // When no circle is left, `found` is npos and the oversized count is cut to the rest of the
    // text, so the tail is copied before the loop ends.
    text.append(editorText.substr(pos, found - pos));
    if (found == std::string_view::npos) break;
    pos = found + kDottedCircleUtf8.size();
  }
  return text;
}

void SaveLessonText(WordAnalysis& state, const LessonKey& key, std::string_view editorText) {
  if (state.selectedGrapheme) state.lessonTexts.insert_or_assign(key, WithoutCircles(editorText));
}

LoadedLesson SelectLesson(WordAnalysis& state, std::string_view editorText, size_t row) {
  // Checked before anything is stored, so a bad row leaves the state as it was.
  if (!state.teachingOrder || row >= state.teachingOrder->size())
    throw std::out_of_range("SelectLesson: the teaching order has no such row");
  // This must come before `selectedGrapheme` changes, or the old lesson's text would be stored
  // under the new lesson's key.
  if (state.selectedGrapheme) SaveLessonText(state, *state.selectedGrapheme, editorText);

  const LessonKey key = (*state.teachingOrder)[row];
  state.selectedGrapheme = key;
  LoadedLesson loaded;
  if (const auto* grapheme = std::get_if<std::string>(&key)) loaded.filterText = *grapheme;
  // Looked up after the save, so selecting the current lesson again gives back the text just
  // stored, without its circles.
  if (const std::string* text = state.lessonTexts.find(key)) loaded.editorText = *text;
  return loaded;
}

}  // namespace boravin
