// Fills and runs the word edit dialog, and keeps its division field in step with the exclusion box.
#include "analysis/ui/word_edit_dialog.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "analysis/core/markup.h"
#include "base/core/translation.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

constexpr double kDisabledOpacity = 0.5;
// Room beside the word, in pixels, so that it never touches its context.
constexpr int kWordColumnMargin = 12;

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
      wordEditScrolledWindow_(builder.Widget<Gtk::ScrolledWindow>(ui::kWordEditScrolledWindow)),
      wordConcordanceTreeView_(builder.Widget<Gtk::TreeView>(ui::kWordConcordanceTreeView)),
      wordConcordWordColumn_(builder.Object<Gtk::TreeViewColumn>(ui::kWordConcordWordColumn)) {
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
  wordEditDialogLabel_.set_markup(TrFormat("Indicate how you want to analyze the word: '{}'",
                                           {std::string(kBoldOpen) + EscapeMarkup(word) + std::string(kBoldClose)}));
  // Emits clicked when the state changes, so the division field follows.
  excludeWordCheckButton_.set_active(excluded);
  divideWordTextBuffer_->set_text(affixForm);
  FillConcordance(word, concordance, rightToLeft);
  auto scroll = wordEditScrolledWindow_.get_vadjustment();
  scroll->set_value(scroll->get_lower());
  return dialog_->run() == kOkResponse;
}

void WordEditDialog::FillConcordance(const std::string& word, const std::string& concordance, bool rightToLeft) {
  // Detached, the view follows neither the clearing nor the filling row by row; attached again, it
  // measures its fixed row height anew, in the font the cells have now.
  wordConcordanceTreeView_.unset_model();
  concordanceListStore_->clear();
  if (concordance.empty()) {
    // A word found only in a lexicon has no occurrence: the label must not go on naming the word
    // edited before it.
    wordConcordanceLabel_.set_text("");
  } else {
    AppendConcordance(word, concordance, rightToLeft);
  }
  wordConcordanceTreeView_.set_model(concordanceListStore_);
}

void WordEditDialog::AppendConcordance(const std::string& word, const std::string& concordance, bool rightToLeft) {
  const std::vector<std::string_view> lines = SplitAt(concordance, '\n');
  wordConcordanceLabel_.set_markup(TrFormat("Concordance of the word: <b>{}</b>", {EscapeMarkup(word)}) +
                                   (rightToLeft ? "\u200F" : "") +
                                   TrFormat(" ({} occurrences)", {std::to_string(lines.size())}));
  // The occurrences differ at most in letter case, so there are only a few forms to measure.
  std::vector<std::string_view> forms;
  GtkListStore* store = concordanceListStore_->gobj();
  for (std::string_view line : lines) {
    std::vector<std::string> fields(3);
    const std::vector<std::string_view> pieces = SplitAt(line, '\t');
    for (size_t i = 0; i < fields.size() && i < pieces.size(); ++i) fields[i] = pieces[i];
    if (pieces.size() > 1 && std::find(forms.begin(), forms.end(), pieces[1]) == forms.end()) {
      forms.push_back(pieces[1]);
    }
    gtk_list_store_insert_with_values(store, nullptr, -1, 0, fields[0].c_str(), 1, fields[1].c_str(), 2,
                                      fields[2].c_str(), -1);
  }
  FitWordColumn(forms);
}

void WordEditDialog::FitWordColumn(const std::vector<std::string_view>& forms) {
  Pango::FontDescription font = renderer_.VernFontDesc();
  font.set_weight(Pango::WEIGHT_BOLD);
  auto layout = wordConcordanceTreeView_.create_pango_layout("");
  layout->set_font_description(font);
  int widest = 0;
  for (std::string_view form : forms) {
    layout->set_text(std::string(form));
    int width = 0;
    int height = 0;
    layout->get_pixel_size(width, height);
    widest = std::max(widest, width);
  }
  int xpad = 0;
  int ypad = 0;
  wordConcordWordCellRenderer_->get_padding(xpad, ypad);
  wordConcordWordColumn_->set_fixed_width(widest + 2 * xpad + kWordColumnMargin);
}

void WordEditDialog::on_ExcludeWord_click() {
  const bool editable = !excludeWordCheckButton_.get_active();
  divideWordTextView_.set_editable(editable);
  divideWordTextView_.set_cursor_visible(editable);
  divideWordTextView_.set_opacity(editable ? 1.0 : kDisabledOpacity);
}

bool WordEditDialog::on_keyPress(GdkEventKey* event) {
  if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter) return false;
  dialog_->response(kOkResponse);
  return true;
}

}  // namespace boravin
