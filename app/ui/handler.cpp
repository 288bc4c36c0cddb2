// The handler table, the trampolines that guard each handler, and the handlers themselves.
#include "app/ui/handler.h"

#include <gtk/gtk.h>
#include <gtkmm/checkmenuitem.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "analysis/core/affixes.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_breaks.h"
#include "app/core/config_file.h"
#include "base/core/translation.h"
#include "app/core/platform_environment.h"
#include "app/core/translation_set.h"
#include "analysis/ui/affixes_dialog.h"
#include "teaching/ui/digraphs_dialog.h"
#include "app/ui/boravin_window.h"
#include "app/ui/help_commands.h"
#include "project/ui/export_commands.h"
#include "project/ui/project_window_commands.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/logger.h"
#include "toolkit/ui/simple_message.h"
#include "toolkit/ui/simple_yn_question.h"
#include "toolkit/ui/toolkit_message_language.h"
#include "toolkit/ui/vernacular_renderer.h"
#include "analysis/ui/word_breaks_dialog.h"

namespace boravin {

namespace {

// An error that a handler does not catch ends that handler only: it is logged, the loop goes on.
// No exception may cross into GTK's C code.
template <class Call>
void Guarded(Call call) {
  // The call runs at once on the caller's stack, so the lambdas may capture by reference. Whatever
  // the handler changed before it threw stays changed: nothing is rolled back here, so a handler
  // has to order its own steps with that in mind.
  try {
    call();
  } catch (const std::exception& error) {
    // The std::logic_error that Window(), Config() and the other accessors throw ends up here, so
    // a handler that runs too early shows up as a line in the log and not as a crash.
    Logger::Error(std::string("signal handler failed: ") + error.what());
  } catch (...) {
    // Catches what does not derive from std::exception. Without this branch such a throw would
    // unwind into the C frames of the signal emission.
    Logger::Error("signal handler failed with an unknown error");
  }
}

// For signals whose handler takes the emitting object only: activate, clicked, toggled, changed.
template <void (Handler::*Method)()>
void PlainSignal(gpointer /*emitter*/, gpointer handler) {
  // The method is a template argument, so each instantiation is an ordinary function with its own
  // address that C code can call. The gpointer must be exactly the Handler* that ConnectOne
  // registered, because the cast back from void* checks nothing.
  Guarded([&] { (static_cast<Handler*>(handler)->*Method)(); });
}

// For events: the handler's result says whether the event is consumed; a failed one consumes it.
template <bool (Handler::*Method)()>
gboolean EventSignal(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer handler) {
  // Starts as true because a throw inside the guard skips the assignment. For delete-event this
  // matters: a FALSE result would let GTK go on to destroy the window after a handler that failed
  // halfway.
  bool consumed = true;
  Guarded([&] { consumed = (static_cast<Handler*>(handler)->*Method)(); });
  return consumed ? TRUE : FALSE;
}

// For row-activated of a tree view: the handler takes the activated row's path.
template <void (Handler::*Method)(const Gtk::TreeModel::Path&)>
void RowActivatedSignal(GtkTreeView* /*view*/, GtkTreePath* path, GtkTreeViewColumn* /*column*/, gpointer handler) {
  // The path belongs to the signal emission. Passing true makes the wrapper copy it, so that the
  // wrapper's destructor frees the copy and not GTK's own path.
  Guarded([&] { (static_cast<Handler*>(handler)->*Method)(Gtk::TreeModel::Path(path, true)); });
}

// For switch-page of a notebook: the handler takes the new page's index.
template <void (Handler::*Method)(int)>
void PageSwitchSignal(GtkNotebook* /*notebook*/, GtkWidget* /*page*/, guint pageNumber, gpointer handler) {
  // Pages count from 0. A handler connected without the "after" flag runs before the notebook has
  // changed its page, so asking the notebook for its current page would still give the old one;
  // the number passed here is the new one.
  Guarded([&] { (static_cast<Handler*>(handler)->*Method)(static_cast<int>(pageNumber)); });
}

// For drag-begin and drag-end of a widget: the handler needs neither the widget nor the drag.
template <void (Handler::*Method)()>
void DragSignal(GtkWidget* /*widget*/, GdkDragContext* /*context*/, gpointer handler) {
  // The drag context stands between the widget and the user data. With PlainSignal the context
  // would land in the handler parameter and be cast to a Handler, hence a trampoline of its own.
  Guarded([&] { (static_cast<Handler*>(handler)->*Method)(); });
}

// State of one connection pass, handed through GTK's C interface as a gpointer. Names without a
// table entry are gathered so that one error can report them together.
struct BindingContext {
  Handler* handler;
  std::vector<std::string> unknown;
};

// Called by gtk_builder_connect_signals_full once for each signal in the UI definition that is to
// be connected. It looks the handler name up in Handler::Table() by an exact, case-sensitive
// comparison and connects the trampoline found there, with the Handler as user data.
void ConnectOne(::GtkBuilder* /*builder*/, GObject* object, const gchar* signalName, const gchar* handlerName,
                GObject* /*connectObject*/, GConnectFlags flags, gpointer data) {
  auto* context = static_cast<BindingContext*>(data);
  const auto& table = Handler::Table();
  auto found = std::find_if(table.begin(), table.end(), [&](const Handler::Binding& binding) {
    return std::strcmp(binding.name, handlerName) == 0;
  });
  // Throwing here would pass through GTK's C code, so the name is only noted and this signal stays
  // unconnected. BindSignals turns the notes into an exception once GTK has returned. A name used
  // by two signals is noted twice.
  if (found == table.end()) {
    context->unknown.emplace_back(handlerName);
    return;
  }
  // The user data is the Handler itself and not the context, which is gone when the pass ends. No
  // destroy notification is given, so nothing here keeps the Handler alive: it must outlive the
  // connected objects or at least their signals.
  g_signal_connect_data(object, signalName, found->callback, context->handler, nullptr, flags);
}

}  // namespace

// Pairs each handler name of the UI definition with the trampoline that fits the signal's C
// signature. G_CALLBACK erases the function type, so the compiler cannot notice a row that uses
// the wrong trampoline; the arguments would simply arrive in the wrong places. A handler newly
// named in the UI definition needs a row here, otherwise BindSignals throws.
const std::vector<Handler::Binding>& Handler::Table() {
  // Built on the first call and kept for the rest of the run. The search takes the first match, so
  // a second row with the same name would have no effect.
  static const std::vector<Binding> table = {
      {"on_mainWindow_delete_event", G_CALLBACK((&EventSignal<&Handler::on_mainWindow_delete_event>))},
      {"on_quitMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_quitMenuItem_activate>))},
      {"on_selectFontMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_selectFontMenuItem_activate>))},
      {"on_showFullPathCheckButton_toggled", G_CALLBACK((&PlainSignal<&Handler::on_showFullPathCheckButton_toggled>))},
      {"on_filterTextEntry_changed", G_CALLBACK((&PlainSignal<&Handler::on_filterTextEntry_changed>))},
      {"on_countWordRadioButton_toggled", G_CALLBACK((&PlainSignal<&Handler::on_countWordRadioButton_toggled>))},
      {"on_wordBreakingCharsButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_wordBreakingCharsButton_clicked>))},
      {"on_separateDiacriticsCheckButton_toggled",
       G_CALLBACK((&PlainSignal<&Handler::on_separateDiacriticsCheckButton_toggled>))},
      {"on_affixesRadioButton_toggled", G_CALLBACK((&PlainSignal<&Handler::on_affixesRadioButton_toggled>))},
      {"on_editAffixesButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_editAffixesButton_clicked>))},
      {"on_digraphsButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_digraphsButton_clicked>))},
      {"on_wordListTreeView_row_activated",
       G_CALLBACK((&RowActivatedSignal<&Handler::on_wordListTreeView_row_activated>))},
      {"on_addTextsButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_addTextsButton_clicked>))},
      {"on_addLexiconButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_addLexiconButton_clicked>))},
      {"on_notebook_switch_page", G_CALLBACK((&PageSwitchSignal<&Handler::on_notebook_switch_page>))},
      {"on_teachingOrderTreeView_drag_begin", G_CALLBACK((&DragSignal<&Handler::on_teachingOrderTreeView_drag_begin>))},
      {"on_teachingOrderTreeView_drag_end", G_CALLBACK((&DragSignal<&Handler::on_teachingOrderTreeView_drag_end>))},
      {"on_moveLessonUpMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_moveLessonUpMenuItem_activate>))},
      {"on_moveLessonDownMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_moveLessonDownMenuItem_activate>))},
      {"on_teachingOrderTreeView_row_activated",
       G_CALLBACK((&RowActivatedSignal<&Handler::on_teachingOrderTreeView_row_activated>))},
      {"on_addSightWordsButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_addSightWordsButton_clicked>))},
      {"on_removeSightWordsButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_removeSightWordsButton_clicked>))},
      {"on_btnDefineVowels_clicked", G_CALLBACK((&PlainSignal<&Handler::on_btnDefineVowels_clicked>))},
      {"on_filterButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_filterButton_clicked>))},
      {"on_filterCancelButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_filterCancelButton_clicked>))},
      {"on_teachingOrderTextFilter_search_changed",
       G_CALLBACK((&PlainSignal<&Handler::on_teachingOrderTextFilter_search_changed>))},
      {"on_btnSelectAllPOS_clicked", G_CALLBACK((&PlainSignal<&Handler::on_btnSelectAllPOS_clicked>))},
      {"on_btnSelectNonePOS_clicked", G_CALLBACK((&PlainSignal<&Handler::on_btnSelectNonePOS_clicked>))},
      {"on_newProjectMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_newProjectMenuItem_activate>))},
      {"on_openProjectMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_openProjectMenuItem_activate>))},
      {"on_saveProjectMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_saveProjectMenuItem_activate>))},
      {"on_saveProjectAsMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_saveProjectAsMenuItem_activate>))},
      {"on_saveTeachingOrderMenuItem_activate",
       G_CALLBACK((&PlainSignal<&Handler::on_saveTeachingOrderMenuItem_activate>))},
      {"on_saveWordListMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_saveWordListMenuItem_activate>))},
      {"on_helpMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_helpMenuItem_activate>))},
      {"on_feedbackMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_feedbackMenuItem_activate>))},
      {"on_AIAssistantMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_AIAssistantMenuItem_activate>))},
      {"on_aboutMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_aboutMenuItem_activate>))},
      {"on_lessonTextsTextBuffer_changed", G_CALLBACK((&PlainSignal<&Handler::on_lessonTextsTextBuffer_changed>))},
      {"on_lessonTextsFilterTextEntry_changed",
       G_CALLBACK((&PlainSignal<&Handler::on_lessonTextsFilterTextEntry_changed>))},
      {"on_undoMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_undoMenuItem_activate>))},
      {"on_redoMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_redoMenuItem_activate>))},
      {"on_printLessonsMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_printLessonsMenuItem_activate>))},
      {"on_exportLessonsPdfMenuItem_activate",
       G_CALLBACK((&PlainSignal<&Handler::on_exportLessonsPdfMenuItem_activate>))},
  };
  return table;
}

// Hands the toolkit a callback that connects signals to this Handler. The callback holds the
// Handler and the builder by reference, so both must exist whenever it runs.
void Handler::BindSignals(GtkBuilder& builder) {
  // The toolkit connects only the signals of objects built since its last connection.
  builder.ConnectSignalsAsBuilt([this, &builder] {
    // A fresh context for each run of the callback, so unknown names from one pass do not reappear
    // in the next.
    BindingContext context{this, {}};
    gtk_builder_connect_signals_full(builder.gobj(), &ConnectOne, &context);
    // Checked only after the C function has returned, where throwing is possible. The signals with
    // known handlers are already connected by then. Each name is added with a space before it, so
    // the names a and b give "...do not exist: a b".
    if (!context.unknown.empty()) {
      std::string names;
      for (const std::string& name : context.unknown) names += " " + name;
      throw std::logic_error("the UI definition names handlers that do not exist:" + names);
    }
  });
}

// This accessor and those below turn a null pointer into an exception that says what ran too
// early. Inside a trampoline, Guarded logs it and the handler ends there.
BoravinWindow& Handler::Window() {
  if (window_ == nullptr) throw std::logic_error("a window handler ran before the main window existed");
  return *window_;
}

// For code that cannot go on without the preferences, such as SaveOption. The help commands pass
// the pointer config_ itself instead, since null is acceptable there.
ConfigFile& Handler::Config() {
  if (config_ == nullptr) throw std::logic_error("a preference changed before the configuration was read");
  return *config_;
}

ProjectWindowCommands& Handler::Projects() {
  if (projects_ == nullptr) throw std::logic_error("a File menu command ran before the main window existed");
  return *projects_;
}

ExportCommands& Handler::Exports() {
  if (exports_ == nullptr) throw std::logic_error("an export ran before the main window existed");
  return *exports_;
}

HelpCommands& Handler::Help() {
  if (help_ == nullptr) throw std::logic_error("a Help menu command ran before the main window existed");
  return *help_;
}

const TranslationSet& Handler::Languages() {
  if (languages_ == nullptr) throw std::logic_error("a language handler ran before the languages existed");
  return *languages_;
}

GtkBuilder& Handler::Builder() {
  if (builder_ == nullptr) throw std::logic_error("a language handler ran before the builder existed");
  return *builder_;
}

// Language items are connected from code and so bypass ConnectOne and its table. The lambda keeps
// its own copy of the code and index, but refers to the item and this Handler, which must both
// exist while the item can emit the signal.
void Handler::ConnectInterfaceMenuItem(Gtk::MenuItem& item, std::string code, size_t index) {
  item.signal_activate().connect([this, &item, code = std::move(code), index] {
    // A radio item that another one replaces is activated too, on its way out: only the item that
    // ends up chosen switches the language.
    auto* radio = dynamic_cast<Gtk::CheckMenuItem*>(&item);
    // Going from item 0 to item 2 activates both. Item 0 is no longer active and returns here,
    // while item 2 goes on with index 2. A plain menu item gives a null cast and always goes on.
    if (radio != nullptr && !radio->get_active()) return;
    // No trampoline stands in front of this slot, so it needs the guard itself.
    Guarded([&] { on_interfaceMenuItem_activate(item, code, index); });
  });
}

// Switches the running interface to another language: first font and direction, then the active
// translation, then the texts already on screen, and last the stored preference.
void Handler::on_interfaceMenuItem_activate(Gtk::MenuItem& /*item*/, const std::string& code, size_t index) {
  // at() checks the range before anything has been changed: with three languages, index 3 throws
  // here and the interface stays as it was.
  const TranslationLanguage& language = Languages().translation_languages().at(index);
  Window().SetInterfaceFont(language.InterfaceFont(PlatformEnvironment::Current().isWindows));
  Window().SetRightToLeft(language.IsRightToLeft());
  Window().SetInterfaceLanguage(code);
  SetToolkitMessageLanguage(code);
  // Must come before the steps below, which produce texts again: run earlier, they would still
  // work with the previous language.
  Languages().Activate(index);
  Builder().recursive_xml_translate(Builder().XmlRoot());
  Builder().NameLabelledWidgets();
  Window().UpdateAffixList();
  Window().ShowSummaryStatusBar();
  Window().TextCheck().Retranslate();
  Window().Insight().ShowFigures();
  // Stored last, so an exception in an earlier step leaves the saved language at its previous
  // value.
  SaveOption(kLangKey, code);
}

// The question is asked only when there are unsaved changes; without them the && stops early and
// the program quits straight away. Answering No returns with the main loop still running.
void Handler::quit_confirmation_dialog() {
  if (Window().Analysis().dataChanged &&
      !question_.Run(Tr("Confirm quit"), kIconWarning, Tr("There is unsaved data. Quit anyway?"))) {
    return;
  }
  // Only makes the main loop return; the code after gtk_main() still runs.
  gtk_main_quit();
}

// Returns true whatever the user answers, so GTK never destroys the window by itself. After a Yes
// the main loop has already been told to end.
bool Handler::on_mainWindow_delete_event() {
  quit_confirmation_dialog();
  return true;
}

void Handler::on_selectFontMenuItem_activate() {
  if (Window().Renderer().SelectFont(Window().Window())) Window().ApplyNewFont();
}

void Handler::on_showFullPathCheckButton_toggled() { Window().UpdateFileList(Window().ShowFullPath()); }

void Handler::on_filterTextEntry_changed() { Window().RefilterWordList(); }

// A failed write is not an error for the caller: the program goes on and a warning is logged. When
// the configuration is kept in memory only, a failed write is expected and stays silent.
void Handler::SaveOption(std::string_view key, std::string_view value) {
  if (!Config().SetOption(key, value) && !Config().KeptInMemoryOnly()) {
    Logger::Warning("the preferences could not be written to \"" + Config().path().string() + "\"");
  }
}

// Shared by the two counting options. The flags are set before the preference is saved, so they
// hold even if saving throws. Because dataChanged is set, quitting will ask for confirmation after
// a mere change of option.
void Handler::SaveCountingOption(std::string_view key, bool on) {
  WordAnalysis& analysis = Window().Analysis();
  analysis.dataChanged = true;
  analysis.teachingOrderChanged = true;
  SaveOptionFlag(key, on);
}

void Handler::on_countWordRadioButton_toggled() { SaveCountingOption(kCountAllWordsKey, Window().CountEachWord()); }

// Applies new word-break settings in stages: the dialog edits the lists, the user confirms the
// loss of hand-made words if there are any, and only then are the texts processed again.
void Handler::on_wordBreakingCharsButton_clicked() {
  WordAnalysis& analysis = Window().Analysis();
  // Copies, because the dialog is given the analysis itself, and answering No further down has to
  // bring both lists back.
  const std::vector<std::string> breakingBefore = analysis.wordBreakChars;
  const std::vector<std::string> formingBefore = analysis.wordFormChars;
  if (!RunWordBreaksDialog(analysis, Window().TheWordBreaksDialog())) return;
  // Finding the words again loses every hand-made division and exclusion: the user decides first,
  // and No keeps everything as it was.
  if (const int handMade = HandMadeWordCount(analysis);
      handMade > 0 &&
      !question_.Run(Tr("Hand-made word divisions"), kIconWarning, DiscardHandMadeWordsQuestion(handMade))) {
    // Nothing has been processed yet at this point, so restoring the two lists is enough to match
    // the existing words again. With a count of 0 the question is skipped and this branch is not
    // reached.
    analysis.wordBreakChars = breakingBefore;
    analysis.wordFormChars = formingBefore;
    return;
  }
  message_.Run(Tr("Reprocessing texts"), kIconWarning, WordBreaksChangedText());
  // Has to precede UpdateWordList, which would otherwise show the words found under the old
  // settings.
  analysis.ReprocessTextsForWords();
  Window().UpdateWordList();
  analysis.dataChanged = true;
  Window().ShowSummaryStatusBar();
}

// The preference is saved on each toggle, but the character lists are converted only when
// applyingProjectOptions is not set.
void Handler::on_separateDiacriticsCheckButton_toggled() {
  const bool separate = Window().SeparateDiacritics();
  SaveOptionFlag(kSeparateCombDiaKey, separate);
  // An opened project brings its character lists as the file holds them.
  if (Window().applyingProjectOptions) return;
  SetSeparateCombiningDiacritics(Window().Analysis(), separate);
}

void Handler::on_affixesRadioButton_toggled() { SaveCountingOption(kExcludeAffixesKey, Window().AffixesExcluded()); }

void Handler::on_digraphsButton_clicked() {
  RunDigraphsDialog(Window().Analysis(), Window().TheDigraphsDialog(), message_);
}

void Handler::on_editAffixesButton_clicked() {
  WordAnalysis& analysis = Window().Analysis();
  // A false result ends the handler with no message, no processing and no change flag.
  if (!RunAffixesDialog(analysis, Window().TheAffixesDialog(), message_)) return;
  message_.Run(Tr("Reprocessing texts"), kIconWarning, AffixesChangedText());
  Window().UpdateAffixList();
  // Runs before the word list is refreshed, so that the list reflects the edited affixes.
  analysis.ProcessAffixes();
  Window().UpdateWordList();
  analysis.dataChanged = true;
}

void Handler::on_wordListTreeView_row_activated(const Gtk::TreeModel::Path& path) {
  Window().RunWordEditDialog(path, message_, question_);
}

void Handler::on_addTextsButton_clicked() { Window().AddTexts(message_); }

void Handler::on_addLexiconButton_clicked() { Window().AddLexicon(message_); }

void Handler::on_notebook_switch_page(int page) { Window().PageSwitch().on_notebook_switch_page(page); }

// GTK emits drag-end after a cancelled or failed drag as well, so DragEnded also runs when nothing
// was dropped.
void Handler::on_teachingOrderTreeView_drag_end() { Window().TeachingOrderCommands().DragEnded(Window().Analysis()); }

void Handler::on_moveLessonUpMenuItem_activate() {
  // The step is signed: -1 here moves towards the start, and +1 in the Down handler towards the
  // end.
  Window().TeachingOrderCommands().MoveSelectedLesson(Window().Analysis(), -1);
}

void Handler::on_moveLessonDownMenuItem_activate() {
  Window().TeachingOrderCommands().MoveSelectedLesson(Window().Analysis(), +1);
}

void Handler::on_teachingOrderTreeView_row_activated(const Gtk::TreeModel::Path& path) {
  Window().TeachingOrderCommands().TeachingOrderDoubleClick(Window().Analysis(), path, Window().IsRTL(), message_);
}

void Handler::on_addSightWordsButton_clicked() {
  Window().TeachingOrderCommands().AddSightWords(Window().Analysis(), message_);
}

void Handler::on_removeSightWordsButton_clicked() {
  Window().TeachingOrderCommands().RemoveSightWords(Window().Analysis());
}

void Handler::on_btnDefineVowels_clicked() { Window().TeachingOrderCommands().DefineVowels(Window().Analysis()); }

void Handler::on_filterButton_clicked() { Window().TeachingOrderCommands().RunFilterDialog(Window().Analysis()); }

void Handler::on_filterCancelButton_clicked() { Window().TeachingOrderCommands().CancelFilters(Window().Analysis()); }

// A search entry emits search-changed after a short pause in typing, not on each key, so a quickly
// typed word leads to one refiltering.
void Handler::on_teachingOrderTextFilter_search_changed() {
  Window().TeachingOrderCommands().TextFilterChanged(Window().Analysis());
}

void Handler::on_btnSelectAllPOS_clicked() { Window().TheFilterDialog().SelectAllPOS(); }

void Handler::on_btnSelectNonePOS_clicked() { Window().TheFilterDialog().SelectNonePOS(); }

// The File menu handlers only forward. Before the main window exists, Projects() or Exports()
// throws and the command ends as a log entry.
void Handler::on_newProjectMenuItem_activate() { Projects().NewProject(); }
void Handler::on_openProjectMenuItem_activate() { Projects().OpenProject(); }
void Handler::on_saveProjectMenuItem_activate() { Projects().SaveProject(); }
void Handler::on_saveProjectAsMenuItem_activate() { Projects().SaveProjectAs(); }
void Handler::on_saveTeachingOrderMenuItem_activate() { Exports().SaveTeachingOrder(); }
void Handler::on_saveWordListMenuItem_activate() { Exports().SaveWordList(); }

// Before the preferences are read, the help pages are those of English.
void Handler::on_helpMenuItem_activate() { Help().ShowHelp(config_); }
// Passes the pointer as it is, possibly null, because going through Config() would throw before
// the preferences are read.
void Handler::on_feedbackMenuItem_activate() { Help().SendFeedback(config_); }
void Handler::on_AIAssistantMenuItem_activate() { Help().AskAssistant(config_); }
void Handler::on_aboutMenuItem_activate() { Help().ShowAbout(); }

// A text buffer emits changed for edits made by code as well as for typing, so this also runs when
// the program replaces the text.
void Handler::on_lessonTextsTextBuffer_changed() { Window().LessonTexts().on_lessonTextsTextBuffer_changed(); }

void Handler::on_lessonTextsFilterTextEntry_changed() {
  Window().LessonTexts().on_lessonTextsFilterTextEntry_changed();
}

void Handler::on_undoMenuItem_activate() { Window().LessonTexts().Undo(); }

void Handler::on_redoMenuItem_activate() { Window().LessonTexts().Redo(); }

void Handler::on_printLessonsMenuItem_activate() {
  // Comes before printing so that edits still held in the window are included. If saving throws,
  // nothing is printed.
  Window().SaveLessonText();
  Window().PrintCommands().Print(message_);
}

void Handler::on_exportLessonsPdfMenuItem_activate() {
  // The same order as for printing: an export started first could miss the latest edits.
  Window().SaveLessonText();
  Window().PrintCommands().ExportPdf(message_);
}

}  // namespace boravin
