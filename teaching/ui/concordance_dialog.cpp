// The concordance dialog: its label and its three-column list of the concordance lines.
#include "teaching/ui/concordance_dialog.h"

#include <utility>
#include <vector>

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
      scrolledWindow_(builder.Widget<Gtk::ScrolledWindow>(ui::kConcordanceScrolledWindow)),
      list_(scrolledWindow_, builder.Widget<Gtk::TreeView>(ui::kConcordanceTreeView)),
      preCell_(builder.Object<Gtk::CellRendererText>(ui::kConcordancePreCellRendererText)),
      wordCell_(builder.Object<Gtk::CellRendererText>(ui::kConcordanceWordCellRendererText)),
      postCell_(builder.Object<Gtk::CellRendererText>(ui::kConcordancePostCellRendererText)) {
  // A late lesson of a whole Bible reads tens of thousands of phrases: rows of one measured height
  // keep showing them quick.
  for (Gtk::TreeViewColumn* column : list_.View().get_columns()) column->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
  list_.View().set_fixed_height_mode(true);
  // Tens of thousands of lines take a while to let go of: better once the dialog has gone than
  // when the next one opens.
  dialog_->signal_hide().connect([this] { list_.Release(); });
}

void ConcordanceDialog::Run(const std::string& lesson, std::string concordance, bool rightToLeft) {
  Show(lesson, std::move(concordance), rightToLeft);
  WaitForClose();
}

void ConcordanceDialog::Show(const std::string& lesson, std::string concordance, bool rightToLeft) {
  const std::string count = ShowLines(Tr("Phrases"), std::move(concordance), kPhraseInContext);
  label_.set_text(TrFormat("Text fragments available (from your loaded texts) in the lesson for '{}'", {lesson}) +
                  (rightToLeft ? kRightToLeftMark : "") + TrFormat(" ({} occurrences)", {count}));
}

void ConcordanceDialog::RunForWord(const std::string& word, std::string concordance, bool rightToLeft) {
  ShowForWord(word, std::move(concordance), rightToLeft);
  WaitForClose();
}

void ConcordanceDialog::ShowForWord(const std::string& word, std::string concordance, bool rightToLeft) {
  const std::string count = ShowLines(Tr("Word Concordance"), std::move(concordance), kWordInContext);
  label_.set_markup(TrFormat("Concordance of the word: <b>{}</b>", {EscapeMarkup(word)}) +
                    (rightToLeft ? kRightToLeftMark : "") + TrFormat(" ({} occurrences)", {count}));
}

void ConcordanceDialog::WaitForClose() {
  dialog_->run();
  dialog_->hide();
}

std::string ConcordanceDialog::ShowLines(const std::string& title, std::string concordance,
                                         const ColumnWidths& widths) {
  dialog_->set_title(title);
  const std::vector<Gtk::TreeViewColumn*> columns = list_.View().get_columns();
  columns.at(0)->set_fixed_width(widths.before);
  columns.at(1)->set_fixed_width(widths.middle);
  columns.at(1)->set_expand(widths.middleGrows);
  columns.at(2)->set_fixed_width(widths.after);
  for (const auto& cell : {preCell_, wordCell_, postCell_}) cell->property_font_desc() = renderer_.VernFontDesc();
  // The lines are read in place rather than copied into the UI definition's store: that store is
  // of the toolkit binding's class, and a store signals every row it takes. The new view the list
  // shows them in measures its one row height with the font.
  GtkTreeModel* lines = NewPhraseListModel(std::move(concordance));
  list_.Show(lines, title);
  const int count = gtk_tree_model_iter_n_children(lines, nullptr);
  g_object_unref(lines);
  dialog_->show_all();
  scrolledWindow_.get_vadjustment()->set_value(0);
  return std::to_string(count);
}

}  // namespace boravin
