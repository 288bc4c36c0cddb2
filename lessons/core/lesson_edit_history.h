// The undo history of one lesson text: the user's own edits as replacements in the text without
// circles, in NFD, so that the program's edits (circles, the write-back) leave it as it is.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace boravin {

class LessonEditHistory {
 public:
  explicit LessonEditHistory(std::u32string text = {}) : text_(std::move(text)) {}

  // The text as the last edit, undo or redo left it.
  const std::u32string& Text() const { return text_; }

  // The user's edit made the text `text`. It becomes a step of its own, or continues the last
  // step while the user types on at its end (a space after a word starts a new step) or deletes
  // on from where the last deletion stopped. The same text again (a write-back, which only
  // normalises) records nothing. Every new step forgets what could be redone.
  void RecordEdit(std::u32string text);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // Take back the last step, or make the last undone step again; Text() is then the new text and
  // the result the position after the text the step restored, where the cursor goes.
  size_t Undo();
  size_t Redo();

  // The next edit starts a step of its own (the cursor moved, the lesson was left).
  void CloseStep() { open_ = false; }

 private:
  struct Step {
    size_t pos = 0;
    std::u32string removed;
    std::u32string inserted;
  };
  bool Continues(const Step& last, const Step& next) const;
  static size_t Apply(std::u32string& text, size_t pos, const std::u32string& removed, const std::u32string& inserted);

  // Enough for a day of writing; the oldest steps go first.
  static constexpr size_t kMaxSteps = 2000;

  std::u32string text_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  bool open_ = false;  // the last step may still grow
};

}  // namespace boravin
