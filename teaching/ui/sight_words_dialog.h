// The dialog in which the user types the words of a sight-word lesson, with the words it suggests.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/flowbox.h>
#include <gtkmm/label.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/core/user_messages.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/list_entry_dialog.h"

namespace boravin {

// A word the dialog offers, with the share of all running words it would make readable, as a
// percentage with one decimal ("4.5").
struct SuggestedWord {
  std::string word;
  std::string gain;
};
// The words to offer for the lesson being made or edited, best first.
using WordSuggestions = std::function<std::vector<SuggestedWord>()>;

class SightWordsDialog : public ListEntryDialog {
 public:
  explicit SightWordsDialog(GtkBuilder& builder);

  void SetSightWords(const std::vector<std::string>& words) { SetEntries(words); }
  std::string GetSightWords() const { return GetText(); }

  // Where the Suggest button takes its words from until the next offer; none hides the button.
  // Words listed for an earlier lesson go.
  void OfferSuggestions(WordSuggestions suggestions);
  // Suggest: lists the offered words, each a button that adds its word.
  void ShowSuggestions();
  // Adds the word to the typed list, unless the list holds it already.
  void AddSuggestedWord(const std::string& word);

 private:
  void ClearSuggestions();

  WordSuggestions suggestions_;
  Gtk::Button& suggestButton_;
  Gtk::Label& suggestionsLabel_;
  Gtk::FlowBox& suggestionsFlowBox_;
};

// Asks for the words of a lesson, starting from `current`, until the user gives a list without a
// repeated word (possibly empty) or cancels; nothing when cancelled. A refused list is told through
// the messages and the dialog comes back with the text as typed. Suggest offers `suggestions`.
std::optional<std::vector<std::string>> RunSightWordsDialog(SightWordsDialog& dialog,
                                                            const std::vector<std::string>& current,
                                                            WordSuggestions suggestions, MessageSink& messages);

}  // namespace boravin
