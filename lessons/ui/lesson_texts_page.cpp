// Applies each marking pass to the editor as tags and circles, loads and keeps the lesson texts,
// writes back text typed outside NFD, and keeps the user's typing undoable per lesson.
#include "lessons/ui/lesson_texts_page.h"

#include <gtkmm/clipboard.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include "analysis/core/unicode_text.h"
#include "lessons/core/lesson_selection.h"
#include "lessons/core/mark_untaught.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// The code-point positions of the circles the text holds.
std::vector<size_t> CirclePositions(std::string_view text) {
  std::vector<size_t> positions;
  size_t position = 0;
  for (size_t i = 0; i < text.size(); ++position)
    if (DecodeAt(text, i) == kDottedCircle) positions.push_back(position);
  return positions;
}

// The position in the NFD form of the text (circles kept) that stands where `cursor` stood.
size_t NormalizedOffset(const std::string& text, size_t cursor) {
  size_t byte = 0;
  for (size_t i = 0; i < cursor && byte < text.size(); ++i) DecodeAt(text, byte);
  return CodePointCount(ToNFD(std::string_view(text).substr(0, byte)));
}

Glib::RefPtr<Gtk::TextTag> Tag(const Glib::RefPtr<Gtk::TextBuffer>& buffer, const char* name) {
  Glib::RefPtr<Gtk::TextTag> tag = buffer->get_tag_table()->lookup(name);
  if (!tag) throw std::logic_error(std::string("the lesson-text buffer has no tag ") + name);
  return tag;
}

}  // namespace

LessonTextsPage::LessonTextsPage(GtkBuilder& builder, std::function<WordAnalysis&()> analysis)
    : analysis_(std::move(analysis)),
      mainNB_(builder.Widget<Gtk::Notebook>(ui::kMainNB)),
      lessonTextsTreeView_(builder.Widget<Gtk::TreeView>(ui::kLessonTextsTreeView)),
      teachingOrderTreeView_(builder.Widget<Gtk::TreeView>(ui::kTeachingOrderTreeView)),
      textView_(builder.Widget<Gtk::TextView>(ui::kLessonTextsTextView)),
      buffer_(builder.Object<Gtk::TextBuffer>(ui::kLessonTextsTextBuffer)),
      filterEntry_(builder.Widget<Gtk::Entry>(ui::kLessonTextsFilterTextEntry)),
      undoMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kUndoMenuItem)),
      redoMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kRedoMenuItem)),
      statusLine_(builder.Widget<Gtk::Label>(ui::kLessonTextsStatusLabel)),
      untaughtTag_(Tag(buffer_, "untaught")),
      filterTag_(Tag(buffer_, "filter")),
      newWordTag_(Tag(buffer_, "newWord")) {
  GObject* view = G_OBJECT(textView_.gobj());
  viewSignals_ = {
      g_signal_connect(view, "preedit-changed", G_CALLBACK(&LessonTextsPage::OnPreeditChanged), this),
      g_signal_connect(view, "copy-clipboard", G_CALLBACK(&LessonTextsPage::OnCopyClipboard), this),
      g_signal_connect(view, "cut-clipboard", G_CALLBACK(&LessonTextsPage::OnCutClipboard), this),
  };
  // The primary selection (middle-click paste) gets the selected text without circles too, from
  // the page instead of the buffer, to which the view gives it while it is realized (and takes it
  // back when unrealized, so it is returned first).
  auto primary = [this] { return Gtk::Clipboard::get_for_display(textView_.get_display(), GDK_SELECTION_PRIMARY); };
  connections_ = {
      textView_.signal_realize().connect([this, primary] { buffer_->remove_selection_clipboard(primary()); }, true),
      textView_.signal_unrealize().connect([this, primary] { buffer_->add_selection_clipboard(primary()); }, false),
      buffer_->signal_mark_set().connect([this](const Gtk::TextIter&, const Glib::RefPtr<Gtk::TextMark>& mark) {
        if (mark == buffer_->get_insert() || mark == buffer_->get_selection_bound()) OfferPrimarySelection();
      }),
  };
  if (textView_.get_realized()) buffer_->remove_selection_clipboard(primary());
  ShowState(Marking{});
  UpdateUndoCommands();
}

LessonTextsPage::~LessonTextsPage() {
  writeBack_.disconnect();
  pendingPass_.disconnect();
  for (sigc::connection& connection : connections_) connection.disconnect();
  // The view takes the primary selection back from the buffer when it is unrealized.
  if (textView_.get_realized())
    buffer_->add_selection_clipboard(Gtk::Clipboard::get_for_display(textView_.get_display(), GDK_SELECTION_PRIMARY));
  for (gulong id : viewSignals_) g_signal_handler_disconnect(textView_.gobj(), id);
}

std::optional<size_t> LessonTextsPage::SelectedRow(Gtk::TreeView& view) const {
  const Gtk::TreeModel::iterator row = view.get_selection()->get_selected();
  if (!row) return std::nullopt;
  return static_cast<size_t>(view.get_model()->get_path(row).front());
}

void LessonTextsPage::on_lessonTextsTreeView_change() {
  WordAnalysis& state = analysis_();
  const std::optional<size_t> row = SelectedRow(lessonTextsTreeView_);
  if (row && state.teachingOrder && *row < state.teachingOrder->size()) {
    if (history_) history_->CloseStep();
    LoadedLesson loaded;
    {
      // The filter's own pass would mark the text being left, which is replaced at once below.
      loadingLesson_ = true;
      loaded = SelectLesson(state, BufferText(), *row);
      filterEntry_.set_text(loaded.filterText);
      loadingLesson_ = false;
    }
    const Gtk::TreeModel::Path path(std::to_string(*row));
    if (SelectedRow(teachingOrderTreeView_) != row) teachingOrderTreeView_.get_selection()->select(path);
    teachingOrderTreeView_.set_cursor(path);
    LoadLessonText(*state.selectedGrapheme, loaded.editorText);
    MarkUntaught();
  }
  buffer_->place_cursor(buffer_->end());
  // A selection made while another page is shown (the lists keep one selection) leaves the focus
  // where the user works.
  if (mainNB_.get_current_page() == kPageIndex) textView_.grab_focus();
}

void LessonTextsPage::on_lessonTextsTextBuffer_changed() {
  if (programEdits_ > 0) return;
  RecordUserEdit(BufferText());
  analysis_().dataChanged = true;
  // The toolkit may still hold positions in the buffer while it emits the change (a backspace
  // over an accent deletes and re-inserts): the pass, which moves circles, runs as soon as the
  // edit is over, before anything is drawn; several changes of one edit share it.
  QueuePass();
}

void LessonTextsPage::QueuePass() {
  if (!pendingPass_.connected())
    pendingPass_ = Glib::signal_idle().connect(
        [this] {
          MarkUntaught();
          return false;
        },
        Glib::PRIORITY_HIGH_IDLE);
}

void LessonTextsPage::on_lessonTextsFilterTextEntry_changed() {
  if (!loadingLesson_) MarkUntaught();
}

void LessonTextsPage::MarkUntaught() {
  if (composing_) {
    passWaits_ = true;
    return;
  }
  MarkText(BufferText());
}

void LessonTextsPage::MarkText(const std::string& text) {
  passWaits_ = false;
  pendingPass_.disconnect();
  const std::optional<size_t> row = SelectedRow(teachingOrderTreeView_);
  const Marking marking = boravin::MarkUntaught(analysis_(), text, row, filterEntry_.get_text().raw());
  // A pass that ends for a write-back before taking the circles out leaves the buffer alone.
  if (!marking.writeBack || marking.circlesRemoved) ApplyCircles(text, marking.circles);
  if (marking.untaught) ApplyTag(untaughtTag_, *marking.untaught);
  if (marking.newWord) ApplyTag(newWordTag_, *marking.newWord);
  if (marking.filter) ApplyTag(filterTag_, *marking.filter);
  if (marking.writeBack) ScheduleWriteBack(*marking.writeBack);
  ShowState(marking);
}

void LessonTextsPage::ApplyCircles(const std::string& text, const std::vector<size_t>& circles) {
  const std::vector<size_t> shown = CirclePositions(text);
  // The same circles in the same places: nothing to do, and the cursor stays where it is.
  if (shown == circles) return;
  ProgramEdit edit(*this);
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    Gtk::TextIter at = buffer_->get_iter_at_offset(static_cast<int>(*it));
    Gtk::TextIter after = at;
    after.forward_char();
    buffer_->erase(at, after);
  }
  for (size_t position : circles) buffer_->insert(buffer_->get_iter_at_offset(static_cast<int>(position)), "\u25CC");
}

void LessonTextsPage::ApplyTag(const Glib::RefPtr<Gtk::TextTag>& tag, const std::vector<CodePointRange>& ranges) {
  buffer_->remove_tag(tag, buffer_->begin(), buffer_->end());
  Gtk::TextIter start = buffer_->begin();
  Gtk::TextIter end = start;
  for (const CodePointRange& range : ranges) {
    start.set_offset(static_cast<int>(range.start));
    end.set_offset(static_cast<int>(range.end));
    buffer_->apply_tag(tag, start, end);
  }
}

void LessonTextsPage::ShowState(const Marking& marking) {
  // Typing where no lesson is chosen would be lost: nothing stores it.
  const bool hasLesson = analysis_().selectedGrapheme.has_value();
  textView_.set_sensitive(hasLesson);
  if (!hasLesson) {
    statusLine_.ShowNoLesson();
  } else if (marking.counts) {
    statusLine_.ShowCounts(*marking.counts);
  }
}

void LessonTextsPage::SaveLessonText(const LessonKey& key) { boravin::SaveLessonText(analysis_(), key, BufferText()); }

void LessonTextsPage::ScheduleWriteBack(std::string text) {
  writeBack_.disconnect();
  writeBack_ = Glib::signal_idle().connect([this, text = std::move(text)] {
    _save_normalized_lessontext(text);
    return false;
  });
}

void LessonTextsPage::_save_normalized_lessontext(const std::string& text) {
  const std::string old = BufferText();
  const size_t cursor = NormalizedOffset(old, static_cast<size_t>(buffer_->get_insert()->get_iter().get_offset()));
  ReplaceText(text, std::min(cursor, CodePointCount(text)));
  // The replacement counts as an edit of the text, as if typed.
  on_lessonTextsTextBuffer_changed();
}

void LessonTextsPage::ReplaceText(const std::string& text, size_t cursor) {
  ProgramEdit edit(*this);
  buffer_->set_text(text);
  buffer_->place_cursor(buffer_->get_iter_at_offset(static_cast<int>(cursor)));
}

void LessonTextsPage::LoadLessonText(const LessonKey& key, const std::string& text) {
  // A write-back of the text being left must not land in this lesson.
  writeBack_.disconnect();
  textView_.reset_im_context();
  composing_ = false;
  passWaits_ = false;
  ReplaceText(text, 0);
  std::u32string normalized = ToU32(ToNFD(text));
  LessonEditHistory& history = histories_[key];
  // A history whose text is not this one belongs to a lesson the key no longer names.
  if (history.Text() != normalized) history = LessonEditHistory(std::move(normalized));
  history.CloseStep();
  history_ = &history;
  UpdateUndoCommands();
}

void LessonTextsPage::RecordUserEdit(const std::string& text) {
  if (!history_ || !analysis_().selectedGrapheme) return;
  history_->RecordEdit(ToU32(ToNFD(WithoutCircles(text))));
  UpdateUndoCommands();
}

void LessonTextsPage::Undo() { StepHistory(true); }

void LessonTextsPage::Redo() { StepHistory(false); }

void LessonTextsPage::StepHistory(bool undo) {
  if (!history_ || mainNB_.get_current_page() != kPageIndex || !analysis_().selectedGrapheme) return;
  if (undo ? !history_->CanUndo() : !history_->CanRedo()) return;
  const size_t cursor = undo ? history_->Undo() : history_->Redo();
  writeBack_.disconnect();
  ReplaceText(ToUtf8(history_->Text()), cursor);
  MarkUntaught();
  analysis_().dataChanged = true;
  textView_.scroll_to(buffer_->get_insert());
  UpdateUndoCommands();
}

void LessonTextsPage::UpdateUndoCommands() {
  undoMenuItem_.set_sensitive(history_ && history_->CanUndo());
  redoMenuItem_.set_sensitive(history_ && history_->CanRedo());
}

void LessonTextsPage::OnPreeditChanged(GtkTextView* /*view*/, gchar* preedit, gpointer data) {
  auto* page = static_cast<LessonTextsPage*>(data);
  page->composing_ = preedit != nullptr && *preedit != '\0';
  // The pass held back runs once, with the commit that usually follows at once, or without it
  // when the composition was given up.
  if (!page->composing_ && page->passWaits_) page->QueuePass();
}

bool LessonTextsPage::CopySelectionWithoutCircles(GdkAtom clipboard) {
  Gtk::TextIter start, end;
  if (!buffer_->get_selection_bounds(start, end)) return false;
  Gtk::Clipboard::get(clipboard)->set_text(WithoutCircles(buffer_->get_text(start, end, true).raw()));
  return true;
}

void LessonTextsPage::OfferPrimarySelection() { CopySelectionWithoutCircles(GDK_SELECTION_PRIMARY); }

void LessonTextsPage::OnCopyClipboard(GtkTextView* view, gpointer data) {
  static_cast<LessonTextsPage*>(data)->CopySelectionWithoutCircles();
  g_signal_stop_emission_by_name(view, "copy-clipboard");
}

void LessonTextsPage::OnCutClipboard(GtkTextView* view, gpointer data) {
  auto* page = static_cast<LessonTextsPage*>(data);
  // Deleting the selection is the user's edit: it is marked and can be undone.
  if (page->CopySelectionWithoutCircles()) page->buffer_->erase_selection(true, page->textView_.get_editable());
  g_signal_stop_emission_by_name(view, "cut-clipboard");
}

}  // namespace boravin
