// The Lesson Texts page: the lesson list, the editor that marks what a learner at the chosen lesson
// cannot read yet, the highlight filter, the status line and the undo history of each text.
#pragma once

#include <glibmm/main.h>
#include <gtkmm/entry.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/notebook.h>
#include <gtkmm/textbuffer.h>
#include <gtkmm/textview.h>
#include <gtkmm/treeview.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/core/lesson_key.h"
#include "analysis/core/word_analysis.h"
#include "lessons/core/lesson_edit_history.h"
#include "lessons/core/marking.h"
#include "lessons/ui/lesson_text_status_line.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class LessonTextsPage {
 public:
  static constexpr int kPageIndex = 2;

  // The analysis is asked for anew each time, since New and Open replace it. The buffer's tags
  // "untaught", "filter" and "newWord" must exist.
  LessonTextsPage(GtkBuilder& builder, std::function<WordAnalysis&()> analysis);
  ~LessonTextsPage();
  LessonTextsPage(const LessonTextsPage&) = delete;
  LessonTextsPage& operator=(const LessonTextsPage&) = delete;

  // The lesson list's selection changed: the text being left is kept, the chosen lesson's text
  // comes in and is marked; the editor takes the focus with its cursor at the end.
  void on_lessonTextsTreeView_change();
  // The user changed the text (the program's own edits never come here): the text is marked as
  // soon as the toolkit's edit is over.
  void on_lessonTextsTextBuffer_changed();
  void on_lessonTextsFilterTextEntry_changed();

  // One marking pass over the editor; while an input method composes, it waits for the commit.
  void MarkUntaught();
  // Entering the page marks the text afresh, since the order or the other texts may have changed.
  void RemarkOnPageEntered() { MarkUntaught(); }
  // Stores the editor's text, without circles, under the key while the editor holds a lesson's
  // text. Needs no project file: callers pass the analysis's selectedGrapheme.
  void SaveLessonText(const LessonKey& key);

  // The user's own typing of the lesson shown, step by step; nothing happens off this page.
  void Undo();
  void Redo();

  bool WriteBackPending() const { return writeBack_.connected(); }
  bool PassPending() const { return pendingPass_.connected(); }
  const LessonTextStatusLine& StatusLine() const { return statusLine_; }

 private:
  // The program's edits of the buffer: the change handler ignores them.
  class ProgramEdit {
   public:
    explicit ProgramEdit(LessonTextsPage& page) : page_(page) { ++page_.programEdits_; }
    ~ProgramEdit() { --page_.programEdits_; }
    ProgramEdit(const ProgramEdit&) = delete;
    ProgramEdit& operator=(const ProgramEdit&) = delete;

   private:
    LessonTextsPage& page_;
  };

  std::string BufferText() const { return buffer_->get_text(true).raw(); }
  std::optional<size_t> SelectedRow(Gtk::TreeView& view) const;
  void MarkText(const std::string& text);
  void QueuePass();
  void ApplyCircles(const std::string& text, const std::vector<size_t>& circles);
  void ApplyTag(const Glib::RefPtr<Gtk::TextTag>& tag, const std::vector<CodePointRange>& ranges);
  void ShowState(const Marking& marking);

  // _save_normalized_lessontext: the whole text replaced by its NFD form, the cursor kept, and the
  // change handled as the user's; runs once from the idle queue.
  void ScheduleWriteBack(std::string text);
  void _save_normalized_lessontext(const std::string& text);
  // Puts a text in the buffer as the program's edit, with the cursor at a code-point offset.
  void ReplaceText(const std::string& text, size_t cursor);
  void LoadLessonText(const LessonKey& key, const std::string& text);
  void RecordUserEdit(const std::string& text);
  void StepHistory(bool undo);
  void UpdateUndoCommands();

  static void OnPreeditChanged(GtkTextView* view, gchar* preedit, gpointer page);
  static void OnCopyClipboard(GtkTextView* view, gpointer page);
  static void OnCutClipboard(GtkTextView* view, gpointer page);
  // The selection, without the circles the marking shows, goes to the clipboard.
  bool CopySelectionWithoutCircles(GdkAtom clipboard = GDK_SELECTION_CLIPBOARD);
  void OfferPrimarySelection();

  std::function<WordAnalysis&()> analysis_;
  Gtk::Notebook& mainNB_;
  Gtk::TreeView& lessonTextsTreeView_;
  Gtk::TreeView& teachingOrderTreeView_;
  Gtk::TextView& textView_;
  Glib::RefPtr<Gtk::TextBuffer> buffer_;
  Gtk::Entry& filterEntry_;
  Gtk::MenuItem& undoMenuItem_;
  Gtk::MenuItem& redoMenuItem_;
  LessonTextStatusLine statusLine_;
  Glib::RefPtr<Gtk::TextTag> untaughtTag_;
  Glib::RefPtr<Gtk::TextTag> filterTag_;
  Glib::RefPtr<Gtk::TextTag> newWordTag_;

  int programEdits_ = 0;
  bool loadingLesson_ = false;
  bool composing_ = false;  // an input method shows a preedit
  bool passWaits_ = false;  // a pass was asked for while composing
  sigc::connection writeBack_;
  sigc::connection pendingPass_;
  // Each lesson's history, kept while the project is open; the one of the lesson shown.
  std::map<LessonKey, LessonEditHistory> histories_;
  LessonEditHistory* history_ = nullptr;
  std::vector<gulong> viewSignals_;
  std::vector<sigc::connection> connections_;
};

}  // namespace boravin
