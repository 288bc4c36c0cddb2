// Running the Sight Words dialog and its loop until the typed list is accepted or cancelled, and
// listing the words it suggests.
#include "teaching/ui/sight_words_dialog.h"

#include <gtkmm/box.h>
#include <gtkmm/stylecontext.h>

#include "base/core/translation.h"
#include "teaching/core/sight_word_lessons.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

// Runs the dialog until its text parses as a word list or the user cancels, and lists suggested
// words on request. RunSightWordsDialog sets the current words and the source of suggestions
// before its loop; the Suggest button asks that source, and a click on a listed word writes it
// into the same text that the loop parses once the dialog is accepted.
SightWordsDialog::SightWordsDialog(GtkBuilder& builder)
    : ListEntryDialog(builder, ui::kSightWordsDialog, ui::kSightWordsDialogTextView),
      suggestButton_(builder.Widget<Gtk::Button>(ui::kSightWordsSuggestButton)),
      suggestionsLabel_(builder.Widget<Gtk::Label>(ui::kSightWordsSuggestionsLabel)),
      suggestionsFlowBox_(builder.Widget<Gtk::FlowBox>(ui::kSightWordsSuggestionsFlowBox)) {
  suggestButton_.signal_clicked().connect(sigc::mem_fun(*this, &SightWordsDialog::ShowSuggestions));
}

void SightWordsDialog::OfferSuggestions(WordSuggestions suggestions) {
  suggestions_ = std::move(suggestions);
  // An empty function counts as false, so without a source the button is hidden.
  suggestButton_.set_visible(static_cast<bool>(suggestions_));
  ClearSuggestions();
}

void SightWordsDialog::ClearSuggestions() {
  // Each word's button goes with the flow box's child that holds it.
  for (Gtk::Widget* child : suggestionsFlowBox_.get_children()) gtk_widget_destroy(child->gobj());
  suggestionsFlowBox_.hide();
  suggestionsLabel_.hide();
}

void SightWordsDialog::ShowSuggestions() {
  if (!suggestions_) return;
  // The old buttons go first, so that a second press replaces the list instead of lengthening it.
  ClearSuggestions();
  const std::vector<SuggestedWord> words = suggestions_();
  suggestionsLabel_.set_text(words.empty() ? Tr("Every word of the texts can be read at this lesson.")
                                           : Tr("Click a word to add it to the list. Its figure is the share of "
                                                "all running words it would make readable."));
  suggestionsLabel_.show();
  for (const SuggestedWord& suggested : words) {
    auto* word = Gtk::make_managed<Gtk::Label>(suggested.word);
    word->get_style_context()->add_class("vernacular");
    const std::string gainText = "+" + suggested.gain + "%";
    auto* gain = Gtk::make_managed<Gtk::Label>(gainText);
    gain->get_style_context()->add_class("dim-label");
    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    content->pack_start(*word, Gtk::PACK_SHRINK);
    content->pack_end(*gain, Gtk::PACK_SHRINK);
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->add(*content);
    button->set_relief(Gtk::RELIEF_NONE);
    // The button holds a box and not a plain label, so assistive tools are given its name
    // outright: the word and its gain, as in "cat +4.5%".
    button->get_accessible()->set_name(suggested.word + " " + gainText);
    // The handler keeps its own copy of the word, since the list of words ends with this method.
    button->signal_clicked().connect([this, added = suggested.word] { AddSuggestedWord(added); });
    suggestionsFlowBox_.add(*button);
  }
  // The flow box wraps each added button in a child of its own; these wrappers are what the loop
  // visits.
  for (Gtk::Widget* child : suggestionsFlowBox_.get_children()) {
    // Tab then reaches the buttons themselves, which Enter and Space press.
    child->set_can_focus(false);
    // The box is left out of the dialog's show_all, so it is shown itself.
    child->show_all();
  }
  suggestionsFlowBox_.show();
}

void SightWordsDialog::AddSuggestedWord(const std::string& word) {
  // The new text is built from what is typed at the moment of the click, so edits made since the
  // list was shown are kept. As the whole text is replaced, the cursor is then put at its end.
  SetText(WithSightWordAdded(GetText(), word));
  FocusTextEnd();
}

std::optional<std::vector<std::string>> RunSightWordsDialog(SightWordsDialog& dialog,
                                                            const std::vector<std::string>& current,
                                                            WordSuggestions suggestions, MessageSink& messages) {
  std::optional<std::vector<std::string>> result;
  dialog.SetSightWords(current);
  dialog.OfferSuggestions(std::move(suggestions));
  // The words are set before the loop, not in it, so a refused text is still there to correct. An
  // accepted empty list is a result that holds an empty vector and ends the loop; cancelling after
  // a refusal returns nothing, because the failed parse left the result empty.
  while (dialog.Run()) {
    result = ParseSightWordList(dialog.GetSightWords());
    if (result) break;
    messages.ShowMessage(Tr("Error"), kIconError, SightWordListRefusedText());
  }
  dialog.Hide();
  return result;
}

}  // namespace boravin
