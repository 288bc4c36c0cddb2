// Fills the findings window and answers a double-click on a word, or on a finding, which opens it.
#include "insight/ui/text_findings_dialog.h"

#include <utility>

#include "insight/core/text_finding_texts.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

constexpr size_t kWordsShownOpen = 3;

}  // namespace

TextFindingsDialog::TextFindingsDialog(GtkBuilder& builder, const VernacularRenderer& renderer,
                                       std::function<void(const std::string& word)> showWord)
    : renderer_(renderer),
      showWord_(std::move(showWord)),
      dialog_(&builder.Widget<Gtk::Dialog>(ui::kTextFindingsDialog)),
      view_(builder.Widget<Gtk::TreeView>(ui::kTextFindingsTreeView)),
      store_(builder.Object<Gtk::TreeStore>(ui::kTextFindingsTreeStore)),
      cell_(builder.Object<Gtk::CellRendererText>(ui::kTextFindingsCellRenderer)),
      column_(builder.Object<Gtk::TreeViewColumn>(ui::kTextFindingsColumn)) {
  // Words in the vernacular font, the findings' titles in the interface's.
  column_->set_cell_data_func(*cell_.get(), [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row) {
    Glib::ustring word;
    row->get_value(kWordColumn, word);
    static_cast<Gtk::CellRendererText*>(cell)->property_font_desc() =
        word.empty() ? Pango::FontDescription() : renderer_.VernFontDesc();
  });
  view_.signal_row_activated().connect(sigc::mem_fun(*this, &TextFindingsDialog::OnRowActivated));
  // The window stays for the next check: closing it only hides it.
  dialog_->signal_response().connect([this](int) { dialog_->hide(); });
  dialog_->signal_delete_event().connect([this](GdkEventAny*) {
    dialog_->hide();
    return true;
  });
}

void TextFindingsDialog::Show(const std::vector<TextFinding>& findings) {
  Fill(findings);
  dialog_->present();
  // The arrow keys go through the findings at once; Enter on a word shows its lines.
  view_.grab_focus();
}

void TextFindingsDialog::Fill(const std::vector<TextFinding>& findings) {
  store_->clear();
  for (const TextFinding& finding : findings) {
    const Gtk::TreeModel::iterator title = store_->append();
    title->set_value(kTitleColumn, Glib::ustring(FindingTitle(finding)));
    for (const std::string& word : finding.words) {
      const Gtk::TreeModel::iterator row = store_->append(title->children());
      row->set_value(kTitleColumn, Glib::ustring(word));
      row->set_value(kWordColumn, Glib::ustring(word));
    }
    // A finding of a few words shows them at once; a long list (every word with an apostrophe)
    // stays closed, so that the findings after it can be seen.
    if (finding.words.size() <= kWordsShownOpen) view_.expand_row(store_->get_path(title), false);
  }
  if (!store_->children().empty()) view_.set_cursor(Gtk::TreeModel::Path("0"));
}

void TextFindingsDialog::OnRowActivated(const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) {
  const Gtk::TreeModel::iterator row = store_->get_iter(path);
  if (!row) return;
  Glib::ustring word;
  row->get_value(kWordColumn, word);
  if (!word.empty()) {
    showWord_(word.raw());
  } else if (view_.row_expanded(path)) {
    view_.collapse_row(path);
  } else {
    view_.expand_row(path, false);
  }
}

}  // namespace boravin
