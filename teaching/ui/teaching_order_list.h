// The Teaching Order list: its rows, built from the analysis, the two views that show them, the
// selection kept in step between them, and which entry each row stood for after a drag.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/liststore.h>
#include <gtkmm/treeview.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "teaching/core/teaching_order_rows.h"
#include "teaching/ui/examples_cell.h"
#include "toolkit/ui/after_next_paint.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class TeachingOrderList {
 public:
  explicit TeachingOrderList(GtkBuilder& builder);
  TeachingOrderList(const TeachingOrderList&) = delete;
  TeachingOrderList& operator=(const TeachingOrderList&) = delete;

  // Rebuilds every row from the analysis; the row selected before stays selected when it is
  // still there.
  void UpdateTeachingOrderList(const WordAnalysis& state);

  // No rows, until the next rebuild.
  void Clear();
  size_t RowCount() const { return store_->children().size(); }
  std::optional<size_t> SelectedRow() const;
  // Selects the row and puts the cursor on it; the lesson list follows.
  void SelectRow(size_t row);
  // Row 0 in this list, then in the lesson list.
  void SelectFirstRowInBothLists();
  std::string DisplayText(size_t row) const;
  bool IsSightWordRow(size_t row) const { return DisplayText(row) == kSightWordRowText; }
  int LessonNumber(size_t row) const;

  // Sight-word rows, kept in step with the analysis by the callers.
  void InsertRow(size_t at, const TeachingOrderRow& row);
  void SetExamples(size_t row, const std::string& markup);
  // Removes the row of lesson `number` and lowers every higher lesson number by one.
  void RemoveSightWordRow(size_t row, int number);

  // For every row, the index of the entry it stood for when the rows were last built; a row the
  // view moved by drag and drop keeps the entry it was taken from.
  std::vector<size_t> RowOrigins() const;
  // The row that a drag put in place, when there is one.
  std::optional<size_t> DroppedRow() const;

  // The selection of the list changed: the Remove button follows the row, and the lesson list
  // selects the same row.
  void on_teachingOrderTreeView_change();
  // Detaches the store, rebuilds its rows and attaches it again, so that the view in fixed-height
  // mode measures its rows anew once they have been drawn. Returns false: an idle callback runs once.
  bool _fix_teaching_order_heights_after_draw();
  // Queues that rebuild, once, to run after the view's next paint (at once when it is not shown).
  void QueueHeightFix();

  Gtk::TreeView& View() { return view_; }
  // Emitted after every rebuild or edit of the rows by the program, a drag's rebuild included; not
  // after the height fix, which puts the same lessons back.
  sigc::signal<void()>& signal_rows_changed() { return rowsChanged_; }

 private:
  // While the program edits the rows itself, the drag bookkeeping stands still; afterwards every
  // row stands for its own entry, and the rows' change is announced unless the same lessons came back.
  class OwnEdit {
   public:
    enum class Lessons { kChanged, kSame };
    explicit OwnEdit(TeachingOrderList& list, Lessons lessons = Lessons::kChanged);
    ~OwnEdit();
    OwnEdit(const OwnEdit&) = delete;
    OwnEdit& operator=(const OwnEdit&) = delete;

   private:
    TeachingOrderList& list_;
    Lessons lessons_;
  };
  // While every row goes, neither view shows the store: a view moves its cursor, selecting, to the
  // next row at each row removed and measures that row, and the lesson list would load and mark each
  // lesson on the way.
  class ViewsDetached {
   public:
    explicit ViewsDetached(TeachingOrderList& list);
    ~ViewsDetached();
    ViewsDetached(const ViewsDetached&) = delete;
    ViewsDetached& operator=(const ViewsDetached&) = delete;

   private:
    TeachingOrderList& list_;
  };
  void AppendRow(const TeachingOrderRow& row);
  TeachingOrderRow RowAt(size_t row) const;

  static constexpr size_t kMovedIn = static_cast<size_t>(-1);

  Glib::RefPtr<Gtk::ListStore> store_;
  Gtk::TreeView& view_;
  Gtk::TreeView& lessonTextsTreeView_;
  Gtk::Button& removeSightWordsButton_;
  ExamplesCell examples_;
  std::vector<size_t> origins_;  // per row; kMovedIn for a row the view inserted
  sigc::connection rowInserted_;
  sigc::connection rowDeleted_;
  sigc::signal<void()> rowsChanged_;
  // Last, so that a rebuild still queued goes before the rows it would rebuild.
  AfterNextPaint heightFix_;
};

}  // namespace boravin
