// The lesson warnings on the Teaching Order page: an icon in the letter column of each lesson
// with a warning, its tooltip saying each warning in words, and their count in the status bar.
#pragma once

#include <gtkmm/cellrendererpixbuf.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/tooltip.h>
#include <gtkmm/treeview.h>
#include <gtkmm/treeviewcolumn.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "insight/core/lesson_warnings.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class LessonWarningMarks {
 public:
  explicit LessonWarningMarks(GtkBuilder& builder);
  LessonWarningMarks(const LessonWarningMarks&) = delete;
  LessonWarningMarks& operator=(const LessonWarningMarks&) = delete;

  // Marks the lessons of these warnings (row i stands for lesson i) and shows their count.
  void Show(const std::vector<LessonWarning>& warnings);

  bool HasWarnings(size_t row) const { return row < kinds_.size() && !kinds_[row].empty(); }
  // The warnings of the lesson of this row in words, one line each; empty when it has none.
  std::string TooltipText(size_t row) const;
  // "Lessons with warnings: 3", or empty when no lesson has one.
  std::string CountText() const;
  // The row whose warnings a tooltip at this point of the view (in widget coordinates) shows: the
  // one whose letter cell is under the pointer, or the cursor's row for the keyboard, when that
  // lesson has warnings.
  std::optional<size_t> WarnedRowAt(int x, int y, bool keyboard) const;

 private:
  bool OnQueryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip);

  Gtk::TreeView& view_;
  Glib::RefPtr<Gtk::TreeViewColumn> letterColumn_;
  Glib::RefPtr<Gtk::CellRendererPixbuf> warningRenderer_;
  Gtk::Statusbar& countBar_;
  std::vector<std::vector<LessonWarningKind>> kinds_;  // per row
  size_t warnedLessons_ = 0;
};

}  // namespace boravin
