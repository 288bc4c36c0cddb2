// Records each edit as the one replacement that turns the old text into the new, and merges runs
// of typing and of deleting into one step, as text editors do.
#include "lessons/core/lesson_edit_history.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "analysis/core/unicode_text.h"

namespace boravin {

void LessonEditHistory::RecordEdit(std::u32string text) {
  if (text == text_) return;
  const size_t shorter = std::min(text.size(), text_.size());
  size_t prefix = 0;
  while (prefix < shorter && text[prefix] == text_[prefix]) ++prefix;
  // The suffix may not reach into the prefix, or the lengths below would wrap under zero. From
  // "aa" to "aaa" the prefix takes 2, leaving 0 for the suffix, and the step is an "a" inserted at
  // 2.
  size_t suffix = 0;
  while (suffix < shorter - prefix && text[text.size() - 1 - suffix] == text_[text_.size() - 1 - suffix]) ++suffix;
  Step step{prefix, text_.substr(prefix, text_.size() - prefix - suffix),
            text.substr(prefix, text.size() - prefix - suffix)};
  text_ = std::move(text);
  redo_.clear();

  if (open_ && !undo_.empty() && Continues(undo_.back(), step)) {
    Step& last = undo_.back();
    if (!step.inserted.empty()) {
      last.inserted += step.inserted;
    } else if (step.pos < last.pos) {  // backspace
      // Backspacing over "abc" removes "c" at 2, then "b" at 1; putting the new piece in front
      // gives "bc" at 1, one replacement that undo can restore whole.
      last.removed.insert(0, step.removed);
      last.pos = step.pos;
    } else {  // delete forward
      last.removed += step.removed;
    }
    return;
  }
  undo_.push_back(std::move(step));
  if (undo_.size() > kMaxSteps) undo_.erase(undo_.begin());
  open_ = true;
}

bool LessonEditHistory::Continues(const Step& last, const Step& next) const {
  // Only a single code point counts as typing, so a longer paste starts its own step, though
  // typing at its end may then extend it.
  const bool typing = next.removed.empty() && next.inserted.size() == 1;
  if (typing) {
    if (!last.removed.empty() || last.inserted.empty() || next.pos != last.pos + last.inserted.size()) return false;
    // A space after a word ends the run, so each word is taken back on its own.
    return !IsWhiteSpace(next.inserted.front()) || IsWhiteSpace(last.inserted.back());
  }
  const bool deleting = next.inserted.empty() && next.removed.size() == 1;
  if (!deleting || !last.inserted.empty() || last.removed.empty()) return false;
  // The first case is backspace, the second delete forward, where the following text moves up to
  // the same position. Adding 1 to `next.pos` avoids subtracting from a `last.pos` of 0.
  return next.pos + 1 == last.pos || next.pos == last.pos;
}

size_t LessonEditHistory::Apply(std::u32string& text, size_t pos, const std::u32string& removed,
                                const std::u32string& inserted) {
  // Positions hold only for the text the step was recorded on, so a mismatch throws before
  // anything is replaced.
  if (pos + removed.size() > text.size() || text.compare(pos, removed.size(), removed) != 0)
    throw std::logic_error("LessonEditHistory: the text is not the one the step was recorded on");
  text.replace(pos, removed.size(), inserted);
  return pos + inserted.size();
}

size_t LessonEditHistory::Undo() {
  if (undo_.empty()) throw std::logic_error("LessonEditHistory: nothing to undo");
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // Undo swaps the step's two strings and Redo passes them in their recorded order, so one
  // unchanged step serves both directions.
  const size_t cursor = Apply(text_, step.pos, step.inserted, step.removed);
  redo_.push_back(std::move(step));
  // Without this, typing after an undo could merge into the older step now on top.
  open_ = false;
  return cursor;
}

size_t LessonEditHistory::Redo() {
  if (redo_.empty()) throw std::logic_error("LessonEditHistory: nothing to redo");
  Step step = std::move(redo_.back());
  redo_.pop_back();
  const size_t cursor = Apply(text_, step.pos, step.removed, step.inserted);
  // No size check is needed: steps only move between the two lists, and RecordEdit clears one
  // while capping the other.
  undo_.push_back(std::move(step));
  open_ = false;
  return cursor;
}

}  // namespace boravin
