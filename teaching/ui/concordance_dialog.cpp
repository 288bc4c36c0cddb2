// The concordance dialog: its label and its three-column list of the concordance lines.
#include "teaching/ui/concordance_dialog.h"

#include <utility>

#include "analysis/core/markup.h"
#include "base/core/translation.h"
#include "teaching/ui/phrase_list_model.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

constexpr const char* kRightToLeftMark = "\u200F";

}  // namespace

ConcordanceDialog::ConcordanceDialog(GtkBuilder& builder, const VernacularRenderer& renderer)
    : renderer_(renderer),
      dialog_(&builder.Widget<Gtk::Dialog>(ui::kConcordanceDialog)),
      label_(builder.Widget<Gtk::Label>(ui::kConcordanceDialogLabel)),
      view_(builder.Widget<Gtk::TreeView>(ui::kConcordanceTreeView)),
      scrolledWindow_(builder.Widget<Gtk::ScrolledWindow>(ui::kConcordanceScrolledWindow)),
      preCell_(builder.Object<Gtk::CellRendererText>(ui::kConcordancePreCellRendererText)),
      wordCell_(builder.Object<Gtk::CellRendererText>(ui::kConcordanceWordCellRendererText)),
      postCell_(builder.Object<Gtk::CellRendererText>(ui::kConcordancePostCellRendererText)) {
  // A late lesson of a whole Bible reads tens of thousands of phrases: rows of one measured height
  // keep showing them quick.
  for (Gtk::TreeViewColumn* column : view_.get_columns()) {
    column->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
    column->set_fixed_width(column->get_expand() ? 300 : 160);
  }
  view_.set_fixed_height_mode(true);
}

void ConcordanceDialog::Run(const std::string& lesson, std::string concordance, bool rightToLeft) {
  Show(lesson, std::move(concordance), rightToLeft);
  WaitForClose();
}

void ConcordanceDialog::Show(const std::string& lesson, std::string concordance, bool rightToLeft) {
  const std::string count = ShowLines(Tr("Phrases"), std::move(concordance));
  label_.set_text(TrFormat("Text fragments available (from your loaded texts) in the lesson for '{}'", {lesson}) +
                  (rightToLeft ? kRightToLeftMark : "") + TrFormat(" ({} occurrences)", {count}));
}

void ConcordanceDialog::RunForWord(const std::string& word, std::string concordance, bool rightToLeft) {
  ShowForWord(word, std::move(concordance), rightToLeft);
  WaitForClose();
}

void ConcordanceDialog::ShowForWord(const std::string& word, std::string concordance, bool rightToLeft) {
  const std::string count = ShowLines(Tr("Word Concordance"), std::move(concordance));
  label_.set_markup(TrFormat("Concordance of the word: <b>{}</b>", {EscapeMarkup(word)}) +
                    (rightToLeft ? kRightToLeftMark : "") + TrFormat(" ({} occurrences)", {count}));
}

void ConcordanceDialog::WaitForClose() {
  dialog_->run();
  dialog_->hide();
}

std::string ConcordanceDialog::ShowLines(const std::string& title, std::string concordance) {
  dialog_->set_title(title);
  view_.get_accessible()->set_name(title);
  for (const auto& cell : {preCell_, wordCell_, postCell_}) cell->property_font_desc() = renderer_.VernFontDesc();
  // The view measures its one row height anew with the font.
  view_.set_fixed_height_mode(false);
  view_.set_fixed_height_mode(true);
  Fill(std::move(concordance));
  dialog_->show_all();
  scrolledWindow_.get_vadjustment()->set_value(0);
  return std::to_string(gtk_tree_model_iter_n_children(gtk_tree_view_get_model(view_.gobj()), nullptr));
}

void ConcordanceDialog::Fill(std::string concordance) {
  // The lines are read in place rather than copied into the UI definition's store: that store is
  // of the toolkit binding's class, and a store signals every row it takes.
  GtkTreeModel* lines = NewPhraseListModel(std::move(concordance));
  gtk_tree_view_set_model(view_.gobj(), lines);
  g_object_unref(lines);
}

}  // namespace boravin
