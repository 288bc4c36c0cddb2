// The phrase dialog: its label, its three-column list filled from the concordance text.
#include "teaching/ui/concordance_dialog.h"

#include <string_view>

#include "base/core/translation.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

constexpr const char* kRightToLeftMark = "\u200F";

}  // namespace

ConcordanceDialog::ConcordanceDialog(GtkBuilder& builder, const VernacularRenderer& renderer)
    : renderer_(renderer),
      dialog_(&builder.Widget<Gtk::Dialog>(ui::kConcordanceDialog)),
      label_(builder.Widget<Gtk::Label>(ui::kConcordanceDialogLabel)),
      store_(builder.Object<Gtk::ListStore>(ui::kConcordanceListStore)),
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

void ConcordanceDialog::Run(const std::string& lesson, const std::string& concordance, bool rightToLeft) {
  Show(lesson, concordance, rightToLeft);
  dialog_->run();
  dialog_->hide();
}

void ConcordanceDialog::Show(const std::string& lesson, const std::string& concordance, bool rightToLeft) {
  for (const auto& cell : {preCell_, wordCell_, postCell_}) cell->property_font_desc() = renderer_.VernFontDesc();
  // The view measures its one row height anew with the font.
  view_.set_fixed_height_mode(false);
  view_.set_fixed_height_mode(true);
  Fill(concordance);
  const std::string count = std::to_string(store_->children().size());
  label_.set_text(TrFormat("Text fragments available (from your loaded texts) in the lesson for '{}'", {lesson}) +
                  (rightToLeft ? kRightToLeftMark : "") + TrFormat(" ({} occurrences)", {count}));
  dialog_->show_all();
  scrolledWindow_.get_vadjustment()->set_value(0);
}

void ConcordanceDialog::Fill(const std::string& concordance) {
  // Detached while it fills, so that the view does not follow every row.
  view_.unset_model();
  store_->clear();
  std::string_view rest = concordance;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const size_t firstTab = line.find('\t');
    const size_t secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos) continue;
    const std::string before(line.substr(0, firstTab));
    const std::string phrase(line.substr(firstTab + 1, secondTab - firstTab - 1));
    const std::string after(line.substr(secondTab + 1));
    gtk_list_store_insert_with_values(store_->gobj(), nullptr, -1, 0, before.c_str(), 1, phrase.c_str(), 2,
                                      after.c_str(), -1);
  }
  view_.set_model(store_);
}

}  // namespace boravin
