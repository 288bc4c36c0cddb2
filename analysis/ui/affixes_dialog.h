// The dialog in which the user types the language's prefixes and suffixes.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/dialog.h>
#include <gtkmm/textview.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "app/ui/gtk_builder.h"

namespace boravin {

class AffixesDialog {
 public:
  explicit AffixesDialog(GtkBuilder& builder);

  // Focuses the text with the cursor at its end and runs the dialog; true when it ends with OK.
  // The dialog stays shown, so that a refused list can be corrected in place.
  bool Run();
  void Hide() { dialog_->hide(); }

  // The affixes, joined by single spaces, become the text.
  void SetAffixes(const std::vector<std::string>& affixes);
  // The whole text as typed.
  std::string GetAffixes() const;

  // Return confirms the dialog and is consumed; every other key goes to the text.
  bool on_keyPress(GdkEventKey* event);

  Gtk::Dialog& Dialog() { return *dialog_; }

 private:
  std::unique_ptr<Gtk::Dialog> dialog_;
  Gtk::TextView& affixesDialogTextView_;
};

// Lets the user edit the state's affix list until it is valid or cancelled; true when the list
// changed (the same affixes in another order count as a change).
bool RunAffixesDialog(WordAnalysis& analysis, AffixesDialog& dialog, MessageSink& messages);

}  // namespace boravin
