// Drawing the lesson-warning icons, answering their tooltips and writing the count.
#include "insight/ui/lesson_warning_marks.h"

#include "base/core/translation.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// The words are looked up at each call, so they follow the interface language of that moment.
// Without a default case, the compiler can warn when a new kind has no text here.
std::string WarningInWords(LessonWarningKind kind) {
  switch (kind) {
    case LessonWarningKind::kNoExampleWords:
      return Tr("No example words.");
    case LessonWarningKind::kFewExampleWords:
      return Tr("Only one or two example words.");
    case LessonWarningKind::kNoNewReading:
      return Tr("Nothing new to read: no word of the texts becomes readable at this lesson.");
  }
  return "";
}

}  // namespace

LessonWarningMarks::LessonWarningMarks(GtkBuilder& builder)
    : view_(builder.Widget<Gtk::TreeView>(ui::kTeachingOrderTreeView)),
      letterColumn_(builder.Object<Gtk::TreeViewColumn>(ui::kTeachingOrderLetterColumn)),
      warningRenderer_(builder.Object<Gtk::CellRendererPixbuf>(ui::kTeachingOrderWarningCellRenderer)),
      countBar_(builder.Widget<Gtk::Statusbar>(ui::kLessonWarningsStatusbar)) {
  // Runs for each row as it is drawn, so the icon follows whatever Show stored last. A row's place
  // in the list is its lesson's index, and a row beyond the stored warnings counts as having none.
  letterColumn_->set_cell_data_func(*warningRenderer_.get(),
                                    [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row) {
                                      const Gtk::TreeModel::Path path = view_.get_model()->get_path(row);
                                      cell->property_visible() = HasWarnings(static_cast<size_t>(path.front()));
                                    });
  // Before the default handler, which shows the view's own tooltip text where there is no warning.
  view_.signal_query_tooltip().connect(sigc::mem_fun(*this, &LessonWarningMarks::OnQueryTooltip), false);
}

// Replaces all earlier warnings. They may come in any order, and several may name one lesson:
// warnings for lessons 4, 4 and 1 give five entries, of which two are filled, so two lessons are
// counted.
void LessonWarningMarks::Show(const std::vector<LessonWarning>& warnings) {
  kinds_.clear();
  warnedLessons_ = 0;
  for (const LessonWarning& warning : warnings) {
    if (warning.lessonIndex >= kinds_.size()) kinds_.resize(warning.lessonIndex + 1);
    // Must come before the kind is added: only an entry that is still empty marks a lesson not
    // counted yet.
    if (kinds_[warning.lessonIndex].empty()) ++warnedLessons_;
    kinds_[warning.lessonIndex].push_back(warning.kind);
  }
  // A status bar keeps its messages in a stack, so the old count is removed or they would pile up
  // with each call.
  countBar_.remove_all_messages(0);
  countBar_.push(CountText(), 0);
  countBar_.set_visible(warnedLessons_ > 0);
  // Named even while hidden, like every status bar of the window.
  countBar_.get_accessible()->set_name(warnedLessons_ > 0 ? CountText() : Tr("Lesson warnings"));
  // Setting the kinds does not change the tree's model, so the view has to be told to draw its
  // icons anew.
  view_.queue_draw();
}

// The lines follow the order in which Show received the lesson's warnings, with a line break
// between them but none at the end.
std::string LessonWarningMarks::TooltipText(size_t row) const {
  if (!HasWarnings(row)) return "";
  std::string text;
  for (const LessonWarningKind kind : kinds_[row]) {
    if (!text.empty()) text += '\n';
    text += WarningInWords(kind);
  }
  return text;
}

std::string LessonWarningMarks::CountText() const {
  if (warnedLessons_ == 0) return "";
  return TrFormat("Lessons with warnings: {}", {std::to_string(warnedLessons_)});
}

// Works in two steps, whose order matters: the tooltip call finds the row and converts x and y,
// and the column lookup then needs the converted values. A pointer over any other column gives no
// row, while for the keyboard the cursor's row is enough, whatever its column.
std::optional<size_t> LessonWarningMarks::WarnedRowAt(int x, int y, bool keyboard) const {
  Gtk::TreeModel::Path path;
  // For the pointer, x and y come back in the coordinates of the rows.
  if (!view_.get_tooltip_context_path(x, y, keyboard, path) || path.empty()) return std::nullopt;
  if (!keyboard) {
    Gtk::TreeModel::Path atPointer;
    Gtk::TreeViewColumn* column = nullptr;
    int cellX = 0;
    int cellY = 0;
    if (!view_.get_path_at_pos(x, y, atPointer, column, cellX, cellY) || column != letterColumn_.get()) {
      return std::nullopt;
    }
  }
  const auto row = static_cast<size_t>(path.front());
  if (!HasWarnings(row)) return std::nullopt;
  return row;
}

bool LessonWarningMarks::OnQueryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
  const std::optional<size_t> row = WarnedRowAt(x, y, keyboard);
  // Returning false hands the query on to the default handler, so rows without warnings keep the
  // view's own tooltip.
  if (!row) return false;
  tooltip->set_text(TooltipText(*row));
  const Gtk::TreeModel::Path path(std::to_string(*row));
  // Ties the tooltip to this letter cell, so that GTK asks again once the pointer leaves it and
  // the text of one lesson does not linger over the next.
  view_.set_tooltip_cell(tooltip, &path, letterColumn_.get(), nullptr);
  return true;
}

}  // namespace boravin
