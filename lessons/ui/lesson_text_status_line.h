// The line under the lesson-text editor: how many words the text has, how many are new and how
// many a learner cannot read yet, or what to do while no lesson is chosen.
#pragma once

#include <gtkmm/label.h>

#include <string>

#include "lessons/core/marking.h"

namespace boravin {

// The counts as the writer reads them, e.g. "42 words · 9 new · 3 with untaught letters".
std::string LessonTextStatusText(const Marking::WordCounts& counts);

class LessonTextStatusLine {
 public:
  explicit LessonTextStatusLine(Gtk::Label& label) : label_(label) {}

  void ShowCounts(const Marking::WordCounts& counts) { label_.set_text(LessonTextStatusText(counts)); }
  // The editor takes no typing while no lesson is chosen; the line says why.
  void ShowNoLesson();
  std::string Text() const { return label_.get_text().raw(); }

 private:
  Gtk::Label& label_;
};

}  // namespace boravin
