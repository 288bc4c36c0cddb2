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
  try {
    call();
  } catch (const std::exception& error) {
    Logger::Error(std::string("signal handler failed: ") + error.what());
  } catch (...) {
    Logger::Error("signal handler failed with an unknown error");
  }
}

// For signals whose handler takes the emitting object only: activate, clicked, toggled, changed.
template <void (Handler::*Method)()>
void PlainSignal(gpointer /*emitter*/, gpointer handler) {
  Guarded([&] { (static_cast<Handler*>(handler)->*Method)(); });
}

// For events: the handler's result says whether the event is consumed; a failed one consumes it.
template <bool (Handler::*Method)()>
gboolean EventSignal(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer handler) {
  bool consumed = true;
  Guarded([&] { consumed = (static_cast<Handler*>(handler)->*Method)(); });
  return consumed ? TRUE : FALSE;
}

// For row-activated of a tree view: the handler takes the activated row's path.
template <void (Handler::*Method)(const Gtk::TreeModel::Path&)>
void RowActivatedSignal(GtkTreeView* /*view*/, GtkTreePath* path, GtkTreeViewColumn* /*column*/, gpointer handler) {
  Guarded([&] { (static_cast<Handler*>(handler)->*Method)(Gtk::TreeModel::Path(path, true)); });
}

struct BindingContext {
  Handler* handler;
  std::vector<std::string> unknown;
};

void ConnectOne(::GtkBuilder* /*builder*/, GObject* object, const gchar* signalName, const gchar* handlerName,
                GObject* /*connectObject*/, GConnectFlags flags, gpointer data) {
  auto* context = static_cast<BindingContext*>(data);
  const auto& table = Handler::Table();
  auto found = std::find_if(table.begin(), table.end(), [&](const Handler::Binding& binding) {
    return std::strcmp(binding.name, handlerName) == 0;
  });
  if (found == table.end()) {
    context->unknown.emplace_back(handlerName);
    return;
  }
  g_signal_connect_data(object, signalName, found->callback, context->handler, nullptr, flags);
}

}  // namespace

const std::vector<Handler::Binding>& Handler::Table() {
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
  };
  return table;
}

void Handler::BindSignals(GtkBuilder& builder) {
  BindingContext context{this, {}};
  gtk_builder_connect_signals_full(builder.gobj(), &ConnectOne, &context);
  if (!context.unknown.empty()) {
    std::string names;
    for (const std::string& name : context.unknown) names += " " + name;
    throw std::logic_error("the UI definition names handlers that do not exist:" + names);
  }
}

BoravinWindow& Handler::Window() {
  if (window_ == nullptr) throw std::logic_error("a window handler ran before the main window existed");
  return *window_;
}

ConfigFile& Handler::Config() {
  if (config_ == nullptr) throw std::logic_error("a preference changed before the configuration was read");
  return *config_;
}

const TranslationSet& Handler::Languages() {
  if (languages_ == nullptr) throw std::logic_error("a language handler ran before the languages existed");
  return *languages_;
}

GtkBuilder& Handler::Builder() {
  if (builder_ == nullptr) throw std::logic_error("a language handler ran before the builder existed");
  return *builder_;
}

void Handler::ConnectInterfaceMenuItem(Gtk::MenuItem& item, std::string code, size_t index) {
  item.signal_activate().connect([this, &item, code = std::move(code), index] {
    // A radio item that another one replaces is activated too, on its way out: only the item that
    // ends up chosen switches the language.
    auto* radio = dynamic_cast<Gtk::CheckMenuItem*>(&item);
    if (radio != nullptr && !radio->get_active()) return;
    Guarded([&] { on_interfaceMenuItem_activate(item, code, index); });
  });
}

void Handler::on_interfaceMenuItem_activate(Gtk::MenuItem& /*item*/, const std::string& code, size_t index) {
  const TranslationLanguage& language = Languages().translation_languages().at(index);
  Window().SetInterfaceFont(language.InterfaceFont(PlatformEnvironment::Current().isWindows));
  Window().SetRightToLeft(language.IsRightToLeft());
  Window().SetInterfaceLanguage(code);
  SetToolkitMessageLanguage(code);
  Languages().Activate(index);
  Builder().recursive_xml_translate(Builder().XmlRoot());
  Builder().NameLabelledWidgets();
  Window().UpdateAffixList();
  Window().ShowSummaryStatusBar();
  SaveOption(kLangKey, code);
}

void Handler::quit_confirmation_dialog() {
  if (Window().Analysis().dataChanged &&
      !question_.Run(Tr("Confirm quit"), kIconWarning, Tr("There is unsaved data. Quit anyway?"))) {
    return;
  }
  gtk_main_quit();
}

bool Handler::on_mainWindow_delete_event() {
  quit_confirmation_dialog();
  return true;
}

void Handler::on_selectFontMenuItem_activate() {
  if (Window().Renderer().SelectFont(Window().Window())) Window().ApplyNewFont();
}

void Handler::on_showFullPathCheckButton_toggled() { Window().UpdateFileList(Window().ShowFullPath()); }

void Handler::on_filterTextEntry_changed() { Window().RefilterWordList(); }

void Handler::SaveOption(std::string_view key, std::string_view value) {
  if (!Config().SetOption(key, value) && !Config().KeptInMemoryOnly()) {
    Logger::Warning("the preferences could not be written to \"" + Config().path().string() + "\"");
  }
}

void Handler::SaveCountingOption(std::string_view key, bool on) {
  WordAnalysis& analysis = Window().Analysis();
  analysis.dataChanged = true;
  analysis.teachingOrderChanged = true;
  SaveOptionFlag(key, on);
}

void Handler::on_countWordRadioButton_toggled() { SaveCountingOption(kCountAllWordsKey, Window().CountEachWord()); }

void Handler::on_wordBreakingCharsButton_clicked() {
  WordAnalysis& analysis = Window().Analysis();
  const std::vector<std::string> breakingBefore = analysis.wordBreakChars;
  const std::vector<std::string> formingBefore = analysis.wordFormChars;
  if (!RunWordBreaksDialog(analysis, Window().TheWordBreaksDialog())) return;
  // Finding the words again loses every hand-made division and exclusion: the user decides first,
  // and No keeps everything as it was.
  if (const int handMade = HandMadeWordCount(analysis);
      handMade > 0 &&
      !question_.Run(Tr("Hand-made word divisions"), kIconWarning, DiscardHandMadeWordsQuestion(handMade))) {
    analysis.wordBreakChars = breakingBefore;
    analysis.wordFormChars = formingBefore;
    return;
  }
  message_.Run(Tr("Reprocessing texts"), kIconWarning, WordBreaksChangedText());
  analysis.ReprocessTextsForWords();
  Window().UpdateWordList();
  analysis.dataChanged = true;
  Window().ShowSummaryStatusBar();
}

void Handler::on_separateDiacriticsCheckButton_toggled() {
  const bool separate = Window().SeparateDiacritics();
  SaveOptionFlag(kSeparateCombDiaKey, separate);
  SetSeparateCombiningDiacritics(Window().Analysis(), separate);
}

void Handler::on_affixesRadioButton_toggled() { SaveCountingOption(kExcludeAffixesKey, Window().AffixesExcluded()); }

void Handler::on_digraphsButton_clicked() {
  RunDigraphsDialog(Window().Analysis(), Window().TheDigraphsDialog(), message_);
}

void Handler::on_editAffixesButton_clicked() {
  WordAnalysis& analysis = Window().Analysis();
  if (!RunAffixesDialog(analysis, Window().TheAffixesDialog(), message_)) return;
  message_.Run(Tr("Reprocessing texts"), kIconWarning, AffixesChangedText());
  Window().UpdateAffixList();
  analysis.ProcessAffixes();
  Window().UpdateWordList();
  analysis.dataChanged = true;
}

void Handler::on_wordListTreeView_row_activated(const Gtk::TreeModel::Path& path) {
  Window().RunWordEditDialog(path, message_, question_);
}

void Handler::on_addTextsButton_clicked() { Window().AddTexts(message_); }

void Handler::on_addLexiconButton_clicked() { Window().AddLexicon(message_); }

}  // namespace boravin
