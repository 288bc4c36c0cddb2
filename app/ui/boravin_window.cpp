// Constructs the main window in its fixed order and keeps the Word Discovery lists.
#include "app/ui/boravin_window.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/main.h>
#include <gtkmm/settings.h>
#include <gtkmm/stylecontext.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/affixes.h"
#include "analysis/core/joiner_fonts.h"
#include "analysis/core/markup.h"
#include "analysis/core/word_division.h"
#include "analysis/core/word_list_rows.h"
#include "analysis/ui/word_discovery_warning_message.h"
#include "base/core/translation.h"
#include "base/core/user_messages.h"
#include "lexicon_import/core/add_lexicon.h"
#include "toolkit/ui/file_chooser_filter.h"
#include "toolkit/ui/installed_fonts.h"
#include "toolkit/ui/screen_fit.h"
#include "toolkit/ui/simple_yn_question.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

constexpr const char* kVernacularClass = "vernacular";
constexpr const char* kFilterActiveClass = "button-filter-active";
constexpr const char* kFilterActiveCss =
    ".button-filter-active { background-image: none; background-color: yellow; color: black; "
    "border-radius: 4px; border: 1px solid #888; }";

#ifdef _WIN32
constexpr const char* kInterfaceFont = "Segoe UI 12";
#else
constexpr const char* kInterfaceFont = "Ubuntu 12";
#endif

std::string StringAt(const Gtk::TreeModel::const_iterator& row, int column) {
  Glib::ustring value;
  row->get_value(column, value);
  return value.raw();
}

// The status bar context of the loading progress, above the summary until the load ends.
constexpr const char* kProgressContext = "loading";
// Enough to draw and to handle the events of a moment, never an endless wait on a busy loop.
constexpr int kMaxPendingIterations = 200;

// The chooser's field for typing a location, shown from the start: made on the first Ctrl+L
// instead, it is sent that key before it exists, which GTK reports as a critical.
void ShowLocationField(Gtk::FileChooserDialog& chooser) {
  chooser.signal_map().connect([&chooser] {
    for (Gtk::Widget* child : chooser.get_content_area()->get_children()) {
      if (GTK_IS_FILE_CHOOSER_WIDGET(child->gobj())) g_signal_emit_by_name(child->gobj(), "location-popup", "");
    }
  });
}

// The buttons and placement of a chooser of files to open; Cancel is the default answer.
void AddOpenAndCancel(Gtk::FileChooserDialog& chooser) {
  chooser.add_button(Tr("_Open"), Gtk::RESPONSE_OK);
  chooser.add_button(Tr("_Cancel"), Gtk::RESPONSE_CANCEL);
  chooser.set_position(Gtk::WIN_POS_CENTER_ALWAYS);
  chooser.set_default_response(Gtk::RESPONSE_CANCEL);
  KeepOnSmallScreen(chooser);
  ShowLocationField(chooser);
}

// While files load, the window keeps drawing but takes no command that could change the state
// under the load (another Add, New, Open); the status bar stays readable.
class InsensitiveWhileLoading {
 public:
  InsensitiveWhileLoading(Gtk::Widget& menuBar, Gtk::Widget& notebook) : menuBar_(menuBar), notebook_(notebook) {
    menuBar_.set_sensitive(false);
    notebook_.set_sensitive(false);
  }
  ~InsensitiveWhileLoading() {
    menuBar_.set_sensitive(true);
    notebook_.set_sensitive(true);
  }
  InsensitiveWhileLoading(const InsensitiveWhileLoading&) = delete;
  InsensitiveWhileLoading& operator=(const InsensitiveWhileLoading&) = delete;

 private:
  Gtk::Widget& menuBar_;
  Gtk::Widget& notebook_;
};

}  // namespace

BoravinWindow::BoravinWindow(GtkBuilder& builder, VernacularRenderer& renderer)
    : builder_(builder),
      renderer_(renderer),
      analysis_(std::make_unique<WordAnalysis>()),
      window_(&builder.Widget<Gtk::Window>(ui::kMainWindow)),
      mainMenuBar_(builder.Widget<Gtk::MenuBar>(ui::kMainMenuBar)),
      mainNB_(builder.Widget<Gtk::Notebook>(ui::kMainNB)),
      statusbar_(builder.Widget<Gtk::Statusbar>(ui::kStatusbar)),
      affixList_(builder.Widget<Gtk::Label>(ui::kAffixList)),
      affixesExcluded_(builder.Widget<Gtk::RadioButton>(ui::kAffixesExcludedRadioButton)),
      countEachWord_(builder.Widget<Gtk::RadioButton>(ui::kCountWordEachTimeRadioButton)),
      showFullPathCheckButton_(builder.Widget<Gtk::CheckButton>(ui::kShowFullPathCheckButton)),
      separateDiacriticsCheckButton_(builder.Widget<Gtk::CheckButton>(ui::kSeparateDiacriticsCheckButton)),
      fileListStore_(builder.Object<Gtk::ListStore>(ui::kFileListStore)),
      filterTextEntry_(builder.Widget<Gtk::Entry>(ui::kFilterTextEntry)),
      wordListTreeView_(builder.Widget<Gtk::TreeView>(ui::kWordListTreeView)),
      wordListWordCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kWordListWordCellRenderer)),
      wordListWordColumn_(builder.Object<Gtk::TreeViewColumn>(ui::kWordListWordColumn)),
      fileListTreeView_(builder.Widget<Gtk::TreeView>(ui::kFileListTreeView)),
      teachingOrderTreeView_(builder.Widget<Gtk::TreeView>(ui::kTeachingOrderTreeView)),
      teachingOrderLetterColumn_(builder.Object<Gtk::TreeViewColumn>(ui::kTeachingOrderLetterColumn)),
      teachingOrderLetterCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kTeachingOrderLetterCellRenderer)),
      teachingOrderExamplesCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kTeachingOrderExamplesCellRenderer)),
      filterButton_(builder.Widget<Gtk::Button>(ui::kFilterButton)),
      teachingOrderTextFilter_(builder.Widget<Gtk::SearchEntry>(ui::kTeachingOrderTextFilter)),
      lessonTextsTreeView_(builder.Widget<Gtk::TreeView>(ui::kLessonTextsTreeView)),
      lessonTextsTextView_(builder.Widget<Gtk::TextView>(ui::kLessonTextsTextView)),
      lessonTextsTextBuffer_(builder.Object<Gtk::TextBuffer>(ui::kLessonTextsTextBuffer)),
      lessonTextsLetterColumn_(builder.Object<Gtk::TreeViewColumn>(ui::kLessonTextsLetterColumn)),
      lessonTextsLetterCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kLessonTextsLetterCellRenderer)),
      lessonTextsFilterTextEntry_(builder.Widget<Gtk::Entry>(ui::kLessonTextsFilterTextEntry)),
      // The dialog objects are made, and their parts of the UI definition built, when first used.
      theAffixesDialog_(MakeOnFirstUse<AffixesDialog>(builder_)),
      theWordBreaksDialog_(MakeOnFirstUse<WordBreaksDialog>(builder_, renderer_)),
      theDigraphsDialog_(MakeOnFirstUse<DigraphsDialog>(builder_)),
      theWordEditDialog_(MakeOnFirstUse<WordEditDialog>(builder_, renderer_)),
      theSightWordsDialog_(MakeOnFirstUse<SightWordsDialog>(builder_)),
      theFilterDialog_(MakeOnFirstUse<FilterDialog>(builder_)),
      theDefineVowelsDialog_(MakeOnFirstUse<DefineVowelsDialog>(builder_, renderer_)),
      theConcordanceDialog_(MakeOnFirstUse<ConcordanceDialog>(builder_, renderer_)),
      // The findings window of the text check shows a word's lines as the word edit finds them.
      theTextFindingsDialog_([this] {
        return std::make_unique<TextFindingsDialog>(builder_, renderer_, [this](const std::string& word) {
          theConcordanceDialog_->RunForWord(word, analysis_->GetConcordance(word), isRTL_);
        });
      }),
      theConfigureSFMDialog_(MakeOnFirstUse<ConfigureSFMDialog>(builder_)),
      lexiconChoiceDialogs_(*window_),
      wordListModels_(wordListTreeView_),
      wordListTooltip_(wordListTreeView_,
                       [this](const Gtk::TreeModel::Path& path) {
                         const std::optional<size_t> row = wordListModels_.RowAt(path);
                         return row ? ShownWordMarkup(wordListModels_.RowData(*row).markup, false) : "";
                       }),
      fileListTooltip_(fileListTreeView_, [this](const Gtk::TreeModel::Path& path) {
        const auto index = static_cast<size_t>(path.empty() ? -1 : path[0]);
        return index < analysis_->fileNames.size() ? EscapeMarkup(analysis_->fileNames[index]) : "";
      }) {
  // Fixed sizing everywhere and fixed-height mode keep long teaching orders fast.
  for (Gtk::TreeViewColumn* column : teachingOrderTreeView_.get_columns()) {
    column->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
  }
  teachingOrderTreeView_.set_fixed_height_mode(true);
  // The same for the word list: otherwise the view measures each of tens of thousands of rows after
  // every fill and every filter keystroke. The count column keeps the width its minimum gave it.
  for (Gtk::TreeViewColumn* column : wordListTreeView_.get_columns()) {
    column->set_fixed_width(column->get_min_width());
    column->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
  }
  wordListTreeView_.set_fixed_height_mode(true);
  // The file list's one column already cuts names to its width, and its rows are lines of one font:
  // measured once, not row by row after every refill (of a whole Bible's books on each Open).
  fileListTreeView_.set_fixed_height_mode(true);
  // Drawn from the row's markup, per shown row only; see ShownWordMarkup.
  wordListWordColumn_->set_cell_data_func(
      *wordListWordCellRenderer_.get(), [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row) {
        const bool selected = wordListTreeView_.get_selection()->is_selected(row);
        static_cast<Gtk::CellRendererText*>(cell)->property_markup() =
            ShownWordMarkup(StringAt(row, WordListModels::kMarkupColumn), selected);
      });

  textCheckBar_ = std::make_unique<TextCheckBar>(builder, theTextFindingsDialog_,
                                                 [this]() -> const WordAnalysis& { return *analysis_; });

  DesktopFont();
  SetInterfaceFont(kInterfaceFont);

  for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{
           &filterTextEntry_, &lessonTextsTextView_, &lessonTextsFilterTextEntry_, &teachingOrderTextFilter_}) {
    widget->get_style_context()->add_class(kVernacularClass);
  }

  ApplyNewFont();

  auto filterActiveProvider = Gtk::CssProvider::create();
  filterActiveProvider->load_from_data(kFilterActiveCss);
  filterButton_.get_style_context()->add_provider(filterActiveProvider, GTK_STYLE_PROVIDER_PRIORITY_USER);
  filterButton_.get_style_context()->remove_class(kFilterActiveClass);

  SetRightToLeft(false);

  window_->show_all();

  teachingOrderList_ = std::make_unique<TeachingOrderList>(builder);
  teachingOrderPage_ = std::make_unique<TeachingOrderPage>(
      builder, *teachingOrderList_,
      TeachingOrderPage::Dialogs{theSightWordsDialog_, theFilterDialog_, theDefineVowelsDialog_,
                                 theConcordanceDialog_},
      [this](size_t lessonIndex) { return insight_->SuggestedSightWords(lessonIndex); });
  insight_ = std::make_unique<TeachingOrderInsight>(builder, *teachingOrderList_,
                                                    [this]() -> const WordAnalysis& { return *analysis_; });
  pageSwitch_ = std::make_unique<NotebookPageSwitch>(
      builder, *teachingOrderList_, [this]() -> WordAnalysis& { return *analysis_; },
      [this] {
        return CountingOptions{AffixesExcluded(), CountEachWord()};
      },
      [this](const std::string& title, const std::string& text) {
        return WordDiscoveryWarningMessage(*window_).Run(title, text);
      },
      [this] { lessonTextsPage_->RemarkOnPageEntered(); }, suppressTabWarning, suppress_word_discovery_warning);
  // The Lesson Texts list's own selection handler comes with its page.
  teachingOrderTreeView_.get_selection()->signal_changed().connect(
      sigc::mem_fun(*teachingOrderList_, &TeachingOrderList::on_teachingOrderTreeView_change));

  auto letterCellData = [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row) {
    renderer_.LetterCellData(cell, row);
  };
  teachingOrderLetterColumn_->set_cell_data_func(*teachingOrderLetterCellRenderer_.get(), letterCellData);
  lessonTextsLetterColumn_->set_cell_data_func(*lessonTextsLetterCellRenderer_.get(), letterCellData);

  untaughtTag_ = lessonTextsTextBuffer_->create_tag("untaught");
  untaughtTag_->property_foreground() = "red";
  filterTag_ = lessonTextsTextBuffer_->create_tag("filter");
  filterTag_->property_weight() = Pango::WEIGHT_BOLD;
  newWordTag_ = lessonTextsTextBuffer_->create_tag("newWord");
  newWordTag_->property_background() = "lightyellow";

  // The Lesson Texts page works on the buffer's three tags, so it is made once they exist; the
  // lesson list's selection is connected with it.
  auto analysis = [this]() -> WordAnalysis& { return *analysis_; };
  lessonTextsPage_ = std::make_unique<LessonTextsPage>(builder, analysis);
  lessonSelection_ = lessonTextsTreeView_.get_selection()->signal_changed().connect(
      sigc::mem_fun(*lessonTextsPage_, &LessonTextsPage::on_lessonTextsTreeView_change));
  printCommands_ = std::make_unique<PrimerPrintCommands>(
      builder, *window_, analysis,
      PrimerPrintCommands::Look{[this] { return renderer_.VernFontDesc(); }, [this] { return isRTL_; }});

  ShowSummaryStatusBar();
}

BoravinWindow::~BoravinWindow() {
  // The notebook changes pages while its children go with the window, which no user did; the window
  // goes first, while the objects that answer its signals are still there.
  pageSwitch_->StopFollowing();
  // The Lesson Texts page lets go of the editor's signals while the editor is still there.
  lessonSelection_.disconnect();
  lessonTextsPage_.reset();
  // A check still waiting for the window's next frame lets go of its frame clock while it is there.
  textCheckBar_.reset();
  window_.reset();
}

void BoravinWindow::ReplaceAnalysis(WordAnalysis state) {
  // Freeing a whole Bible's texts and words would delay the first frame of the new project: the
  // replaced state, which nothing reads any more, is let go once the window shows the new one.
  auto replaced = std::make_shared<WordAnalysis>(std::move(*analysis_));
  *analysis_ = std::move(state);
  textCheckBar_->Clear();
  // The status bar is always shown and redrawn with the new counts: waiting for it adds no drawing.
  releaseReplaced_.Queue(statusbar_, [replaced] {});
}

void BoravinWindow::ApplyNewFont() {
  UpdateAffixList();
  analysis_->SetMarkupJoiner(MarkupJoinerFor(renderer_.FontName()));
  analysis_->ProcessAffixes();
  UpdateWordList();
  for (const auto& cell : {wordListWordCellRenderer_, teachingOrderLetterCellRenderer_,
                           teachingOrderExamplesCellRenderer_, lessonTextsLetterCellRenderer_}) {
    cell->property_font_desc() = renderer_.VernFontDesc();
  }
  // Turning the mode off and on makes the view measure its one row height with the new font.
  for (Gtk::TreeView* view : {&wordListTreeView_, &teachingOrderTreeView_}) {
    view->set_fixed_height_mode(false);
    view->set_fixed_height_mode(true);
  }
  for (Gtk::TreeView* view : {&wordListTreeView_, &teachingOrderTreeView_, &lessonTextsTreeView_}) {
    if (Gtk::TreeViewColumn* first = view->get_column(0)) first->queue_resize();
  }
}

void BoravinWindow::SetInterfaceFont(const std::string& font) {
  // A font whose family is missing would fall back differently for each kind of widget, and the
  // choosers would be sized from the fallback: the desktop's own font serves instead.
  const std::string family = Pango::FontDescription(font).get_family().raw();
  window_->get_settings()->property_gtk_font_name() = FontFamilyInstalled(family) ? font : DesktopFont();
}

const std::string& BoravinWindow::DesktopFont() {
  // Read before the program first sets it: the settings live as long as the process.
  static const std::string font = [] {
    gchar* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &name, nullptr);
    std::string value = name == nullptr ? "" : name;
    g_free(name);
    return value;
  }();
  return font;
}

void BoravinWindow::SetRightToLeft(bool rightToLeft) {
  Gtk::Widget::set_default_direction(rightToLeft ? Gtk::TEXT_DIR_RTL : Gtk::TEXT_DIR_LTR);
  isRTL_ = rightToLeft;
}

void BoravinWindow::UpdateAffixList() {
  auto style = affixList_.get_style_context();
  if (analysis_->affixes.empty()) {
    style->remove_class(kVernacularClass);
    affixList_.set_markup(Tr("<i>empty</i>"));
  } else {
    style->add_class(kVernacularClass);
    // Escaped: an affix holding "&" or "<" would otherwise empty the label.
    affixList_.set_markup(EscapeMarkup(AffixLabelLines(analysis_->affixes)));
  }
}

void BoravinWindow::UpdateWordList() {
  std::vector<WordListModels::Row> rows;
  rows.reserve(analysis_->words.size());
  for (const size_t index : WordListStoreOrder(analysis_->words)) {
    const auto& [word, record] = analysis_->words.at_index(index);
    rows.push_back({std::string(kListMarkupPrefix) + record.markupForm, record.count, word});
  }
  wordListModels_.Fill(std::move(rows));
}

void BoravinWindow::RunWordEditDialog(const Gtk::TreeModel::Path& path, MessageSink& message,
                                      SimpleYNQuestion& question) {
  // Rows keep their numbers until the next fill, so the row found now is still the word's row after
  // the dialog.
  const std::optional<size_t> row = wordListModels_.RowAt(path);
  if (!row) throw std::logic_error("the activated row is not in the word list");
  const std::string word = wordListModels_.RowData(*row).word;
  WordRecord* record = analysis_->words.find(word);
  if (record == nullptr) throw std::logic_error("the word list shows a word the analysis does not hold: " + word);
  const std::string concordance = analysis_->GetConcordance(word);

  WordEditDialog& dialog = *theWordEditDialog_;
  // Every attempt starts from the stored record, so a refused division is not kept.
  while (dialog.Run(word, record->affixForm, record->exclude, concordance, isRTL_)) {
    if (dialog.Excluded()) {
      ExcludeWord(*record, word);
    } else {
      const std::vector<std::string> morphemes = SplitDivision(dialog.DivisionText());
      if (morphemes.empty()) {
        message.ShowMessage(Tr("Error"), kIconError, EmptyDivisionText());
        continue;
      }
      if (DivisionSimilarity(word, morphemes) < kSignificantChangeRatio &&
          !question.Run(Tr("Significant Change"), kIconWarning, SignificantChangeText(morphemes, word))) {
        continue;
      }
      if (!IsValidDivision(morphemes)) {
        message.ShowMessage(Tr("Invalid entry"), kIconError, InvalidDivisionText());
        continue;
      }
      DivideWord(*record, morphemes, MarkupJoinerFor(renderer_.FontName()));
    }
    // Only the markup changes: the list is not rebuilt and the status bar keeps its counts.
    wordListModels_.ChangeRow(*row, std::string(kListMarkupPrefix) + record->markupForm, record->count);
    analysis_->dataChanged = true;
    analysis_->teachingOrderChanged = true;
    break;
  }
  dialog.Hide();
}

void BoravinWindow::UpdateFileList(bool fullPath) {
  fileListStore_->clear();
  for (const std::string& path : analysis_->fileNames) AppendFileRow(path, fullPath);
}

void BoravinWindow::AppendFileRow(const std::string& path, bool fullPath) {
  (*fileListStore_->append()).set_value(0, Glib::ustring(FileDisplayName(path, fullPath)));
}

void BoravinWindow::ShowSummaryStatusBar() {
  const int shown = static_cast<int>(wordListModels_.ShownCount());
  statusbar_.push(SummaryStatusText(analysis_->GetNumFiles(), analysis_->GetNumWords(), shown), 0);
}

void BoravinWindow::RefilterWordList() {
  wordListModels_.Filter(WordFilterKey(filterTextEntry_.get_text().raw()));
  ShowSummaryStatusBar();
}

void BoravinWindow::AddTexts(MessageSink& messages) {
  Gtk::FileChooserDialog chooser(*window_, Tr("Choose text(s) to open..."), Gtk::FILE_CHOOSER_ACTION_OPEN);
  AddOpenAndCancel(chooser);
  chooser.set_select_multiple(true);
  AddFileFilter(chooser, Tr("Text files"), kTextFileEndings);
  AddFileFilter(chooser, Tr("All files"), {});
  if (chooser.run() != Gtk::RESPONSE_OK) return;
  const std::vector<std::string> paths = chooser.get_filenames();
  // Out of the way, so that the progress in the status bar shows; it is destroyed after the load.
  chooser.hide();
  LoadTexts(paths, messages);
}

void BoravinWindow::LoadTexts(const std::vector<std::string>& paths, MessageSink& messages) {
  InsensitiveWhileLoading busy(mainMenuBar_, mainNB_);
  const unsigned progress = statusbar_.get_context_id(kProgressContext);
  const std::string total = std::to_string(paths.size());
  bool anyLoaded = false;
  theConfigureSFMDialog_->BeginBatch();
  for (size_t i = 0; i < paths.size(); ++i) {
    theConfigureSFMDialog_->place = {paths[i], i + 1, paths.size()};
    // A message about this file then stands beside its name.
    statusbar_.push(
        TrFormat("Reading {} ({} of {})...", {FileDisplayName(paths[i], ShowFullPath()), std::to_string(i + 1), total}),
        progress);
    DrawPendingEvents();
    if (analysis_->AddWordsFromFile(paths[i], *theConfigureSFMDialog_, messages)) {
      AppendFileRow(paths[i], ShowFullPath());
      analysis_->dataChanged = true;
      anyLoaded = true;
    }
  }
  if (anyLoaded) {
    statusbar_.push(Tr("Updating the word list..."), progress);
    DrawPendingEvents();
    UpdateWordList();
  }
  statusbar_.remove_all_messages(progress);
  if (anyLoaded) {
    ShowSummaryStatusBar();
    textCheckBar_->CheckAfterNextPaint();
  }
}

void BoravinWindow::AddLexicon(MessageSink& messages) {
  Gtk::FileChooserDialog chooser(*window_, Tr("Add lexicon file..."), Gtk::FILE_CHOOSER_ACTION_OPEN);
  AddOpenAndCancel(chooser);
  AddFileFilter(chooser, Tr("LIFT files"), kLiftFileEndings);
  AddFileFilter(chooser, Tr("SFM files (Toolbox)"), {});
  if (chooser.run() != Gtk::RESPONSE_OK) return;
  const std::string path = chooser.get_filename();

  // The chooser stays open behind the questions and messages until the import is over.
  InsensitiveWhileLoading busy(mainMenuBar_, mainNB_);
  const unsigned progress = statusbar_.get_context_id(kProgressContext);
  statusbar_.push(TrFormat("Reading {}...", {FileDisplayName(path, ShowFullPath())}), progress);
  DrawPendingEvents();
  const bool added = AddLexiconFromFile(*analysis_, path, lexiconChoiceDialogs_, messages);
  if (added) {
    AppendFileRow(path, ShowFullPath());
    UpdateWordList();
  }
  statusbar_.remove_all_messages(progress);
  if (added) ShowSummaryStatusBar();
}

void BoravinWindow::DrawPendingEvents() {
  for (int i = 0; i < kMaxPendingIterations && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

}  // namespace boravin
