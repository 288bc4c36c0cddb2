// Constructs the main window in its fixed order and keeps the Word Discovery lists.
#include "app/ui/boravin_window.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/settings.h>
#include <gtkmm/stylecontext.h>

#include <utility>
#include <vector>

#include "analysis/core/affixes.h"
#include "analysis/core/joiner_fonts.h"
#include "analysis/core/markup.h"
#include "analysis/core/word_list_rows.h"
#include "app/core/translation.h"
#include "app/ui/ui_objects.h"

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

}  // namespace

BoravinWindow::BoravinWindow(GtkBuilder& builder, VernacularRenderer& renderer)
    : builder_(builder),
      renderer_(renderer),
      analysis_(std::make_unique<WordAnalysis>()),
      window_(&builder.Widget<Gtk::Window>(ui::kMainWindow)),
      mainNB_(builder.Widget<Gtk::Notebook>(ui::kMainNB)),
      statusbar_(builder.Widget<Gtk::Statusbar>(ui::kStatusbar)),
      affixList_(builder.Widget<Gtk::Label>(ui::kAffixList)),
      affixesExcluded_(builder.Widget<Gtk::RadioButton>(ui::kAffixesExcludedRadioButton)),
      countEachWord_(builder.Widget<Gtk::RadioButton>(ui::kCountWordEachTimeRadioButton)),
      showFullPathCheckButton_(builder.Widget<Gtk::CheckButton>(ui::kShowFullPathCheckButton)),
      fileListStore_(builder.Object<Gtk::ListStore>(ui::kFileListStore)),
      filterTextEntry_(builder.Widget<Gtk::Entry>(ui::kFilterTextEntry)),
      wordListTreeView_(builder.Widget<Gtk::TreeView>(ui::kWordListTreeView)),
      wordListWordCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kWordListWordCellRenderer)),
      teachingOrderListStore_(builder.Object<Gtk::ListStore>(ui::kTeachingOrderListStore)),
      teachingOrderTreeView_(builder.Widget<Gtk::TreeView>(ui::kTeachingOrderTreeView)),
      teachingOrderLetterColumn_(builder.Object<Gtk::TreeViewColumn>(ui::kTeachingOrderLetterColumn)),
      teachingOrderLetterCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kTeachingOrderLetterCellRenderer)),
      teachingOrderExamplesColumn_(builder.Object<Gtk::TreeViewColumn>(ui::kTeachingOrderExamplesColumn)),
      teachingOrderExamplesCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kTeachingOrderExamplesCellRenderer)),
      removeSightWordsButton_(builder.Widget<Gtk::Button>(ui::kRemoveSightWordsButton)),
      filterButton_(builder.Widget<Gtk::Button>(ui::kFilterButton)),
      filterCancelButton_(builder.Widget<Gtk::Button>(ui::kFilterCancelButton)),
      filterCancelImage_(builder.Widget<Gtk::Image>(ui::kFilterCancelImage)),
      teachingOrderTextFilter_(builder.Widget<Gtk::SearchEntry>(ui::kTeachingOrderTextFilter)),
      lessonTextsTreeView_(builder.Widget<Gtk::TreeView>(ui::kLessonTextsTreeView)),
      lessonTextsTextView_(builder.Widget<Gtk::TextView>(ui::kLessonTextsTextView)),
      lessonTextsTextBuffer_(builder.Object<Gtk::TextBuffer>(ui::kLessonTextsTextBuffer)),
      lessonTextsLetterColumn_(builder.Object<Gtk::TreeViewColumn>(ui::kLessonTextsLetterColumn)),
      lessonTextsLetterCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kLessonTextsLetterCellRenderer)),
      lessonTextsFilterTextEntry_(builder.Widget<Gtk::Entry>(ui::kLessonTextsFilterTextEntry)),
      wordListModels_(wordListTreeView_,
                      [this](GtkTreeModel* store, GtkTreeIter* row) { return VisibleItem(store, row); }) {
  // The examples column shows column 2 as markup, whatever the UI definition maps there.
  teachingOrderExamplesColumn_->clear_attributes(*teachingOrderExamplesCellRenderer_.get());
  teachingOrderExamplesColumn_->add_attribute(*teachingOrderExamplesCellRenderer_.get(), "markup", 2);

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

  // The nine dialog objects are made here, in their fixed order, as each dialog class is built.

  window_->get_settings()->property_gtk_font_name() = kInterfaceFont;

  for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{
           &filterTextEntry_, &lessonTextsTextView_, &lessonTextsFilterTextEntry_, &teachingOrderTextFilter_}) {
    widget->get_style_context()->add_class(kVernacularClass);
  }

  ApplyNewFont();

  auto filterActiveProvider = Gtk::CssProvider::create();
  filterActiveProvider->load_from_data(kFilterActiveCss);
  filterButton_.get_style_context()->add_provider(filterActiveProvider, GTK_STYLE_PROVIDER_PRIORITY_USER);
  filterButton_.get_style_context()->remove_class(kFilterActiveClass);

  Gtk::Widget::set_default_direction(Gtk::TEXT_DIR_LTR);
  isRTL_ = false;

  window_->show_all();

  // VisibleItem and the headers' two orders were given to the word list's models when they were
  // made, before the first fill.

  // The selection handlers of the Teaching Order and Lesson Texts lists are connected here once
  // those pages are built.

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

  ShowSummaryStatusBar();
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

void BoravinWindow::UpdateFileList(bool fullPath) {
  fileListStore_->clear();
  for (const std::string& path : analysis_->fileNames) {
    (*fileListStore_->append()).set_value(0, Glib::ustring(FileDisplayName(path, fullPath)));
  }
}

void BoravinWindow::ShowSummaryStatusBar() {
  const int shown = static_cast<int>(WordListFilter()->children().size());
  statusbar_.push(SummaryStatusText(analysis_->GetNumFiles(), analysis_->GetNumWords(), shown), 0);
}

void BoravinWindow::RefilterWordList() {
  filterKey_ = WordFilterKey(filterTextEntry_.get_text().raw());
  wordListModels_.Refilter();
  ShowSummaryStatusBar();
}

bool BoravinWindow::VisibleItem(GtkTreeModel*, GtkTreeIter* row) const {
  // An empty filter shows every row without reading it.
  return filterKey_.empty() || WordRowVisible(filterKey_, wordListModels_.Key(row));
}

}  // namespace boravin
