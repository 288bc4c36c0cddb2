// Fills and runs the word edit dialog, and keeps its division field in step with the exclusion box.
#include "app/ui/word_edit_dialog.h"

#include <gdk/gdkkeysyms.h>

#include <string_view>
#include <vector>

#include "analysis/core/markup.h"
#include "app/core/translation.h"
#include "app/ui/ui_objects.h"

namespace boravin {

namespace {

// Runs a reusable dialog for one word, with an exclusion box, a division field and a concordance
// list. Run loads the new word's data and blocks until the dialog is answered; true means OK. The
// exclusion box's clicked signal decides whether the field can be edited, no matter if the user or
// Run changed the box. Enter in the field ends the dialog as OK does and never reaches the text.
constexpr double kDisabledOpacity = 0.5;

// Cuts at every separator and keeps empty pieces: "a,,b" cut at ',' gives "a", "" and "b", and an
// empty text gives one empty piece. The pieces are views into the text, so they are valid only as
// long as it is.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

WordEditDialog::WordEditDialog(GtkBuilder& builder, const VernacularRenderer& renderer)
    : renderer_(renderer),
      dialog_(&builder.Widget<Gtk::Dialog>(ui::kWordEditDialog)),
      wordEditDialogLabel_(builder.Widget<Gtk::Label>(ui::kWordEditDialogLabel)),
      excludeWordCheckButton_(builder.Widget<Gtk::CheckButton>(ui::kExcludeWordCheckButton)),
      divideWordTextView_(builder.Widget<Gtk::TextView>(ui::kDivideWordTextView)),
      divideWordTextBuffer_(builder.Object<Gtk::TextBuffer>(ui::kDivideWordTextBuffer)),
      wordConcordanceLabel_(builder.Widget<Gtk::Label>(ui::kWordConcordanceLabel)),
      concordanceListStore_(builder.Object<Gtk::ListStore>(ui::kConcordanceListStore)),
      wordConcordPreCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kWordConcordPreCellRenderer)),
      wordConcordWordCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kWordConcordWordCellRenderer)),
      wordConcordPostCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kWordConcordPostCellRenderer)),
      wordEditScrolledWindow_(builder.Widget<Gtk::ScrolledWindow>(ui::kWordEditScrolledWindow)) {
  dialog_->set_default_response(kOkResponse);
  divideWordTextView_.get_style_context()->add_class("vernacular");
  excludeWordCheckButton_.signal_clicked().connect(sigc::mem_fun(*this, &WordEditDialog::on_ExcludeWord_click));
  // Before the view's own handler, which would insert a line break.
  divideWordTextView_.signal_key_press_event().connect(sigc::mem_fun(*this, &WordEditDialog::on_keyPress), false);
}

bool WordEditDialog::Run(const std::string& word, const std::string& affixForm, bool excluded,
                         const std::string& concordance, bool rightToLeft) {
  for (const auto& cell : {wordConcordPreCellRenderer_, wordConcordWordCellRenderer_, wordConcordPostCellRenderer_}) {
    cell->property_font_desc() = renderer_.VernFontDesc();
  }
  // The word is escaped because the label parses markup; a '<' or '&' in it would otherwise be
  // read as part of the markup.
  wordEditDialogLabel_.set_markup(TrFormat("Indicate how you want to analyze the word: '{}'",
                                           {std::string(kBoldOpen) + EscapeMarkup(word) + std::string(kBoldClose)}));
  // Emits clicked when the state changes, so the division field follows.
  excludeWordCheckButton_.set_active(excluded);
  divideWordTextBuffer_->set_text(affixForm);
  FillConcordance(word, concordance, rightToLeft);
  // The dialog is reused and may still be scrolled down from the last word, so it is put back to
  // the top.
  auto scroll = wordEditScrolledWindow_.get_vadjustment();
  scroll->set_value(scroll->get_lower());
  return dialog_->run() == kOkResponse;
}

void WordEditDialog::FillConcordance(const std::string& word, const std::string& concordance, bool rightToLeft) {
  // Cleared before the check for an empty concordance, so no rows of the previous word remain.
  concordanceListStore_->clear();
  if (concordance.empty()) return;
  const std::vector<std::string_view> lines = SplitAt(concordance, '\n');
  // For right-to-left text the invisible mark U+200F follows the word and affects how the neutral
  // characters beside it are ordered. The count is that of the lines: two joined by one line break
  // give 2.
  wordConcordanceLabel_.set_markup(TrFormat("Concordance of the word: <b>{}</b>", {EscapeMarkup(word)}) +
                                   (rightToLeft ? "\u200F" : "") +
                                   TrFormat(" ({} occurrences)", {std::to_string(lines.size())}));
  for (std::string_view line : lines) {
    const std::vector<std::string_view> fields = SplitAt(line, '\t');
    Gtk::TreeModel::Row row = *concordanceListStore_->append();
    // Fields fill columns 0 to 2 in order; a line with two fields leaves column 2 unset, and a
    // fourth field is ignored.
    for (int column = 0; column < 3 && static_cast<size_t>(column) < fields.size(); ++column) {
      row.set_value(column, Glib::ustring(std::string(fields[static_cast<size_t>(column)])));
    }
  }
}

// Runs after the box has taken its new state, so get_active already gives the new value.
void WordEditDialog::on_ExcludeWord_click() {
  const bool editable = !excludeWordCheckButton_.get_active();
  divideWordTextView_.set_editable(editable);
  divideWordTextView_.set_cursor_visible(editable);
  divideWordTextView_.set_opacity(editable ? 1.0 : kDisabledOpacity);
}

bool WordEditDialog::on_keyPress(GdkEventKey* event) {
  // Both the main and the keypad Enter end the dialog; for other keys false lets the view handle
  // them as usual.
  if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter) return false;
  dialog_->response(kOkResponse);
  return true;
}

}  // namespace boravin
