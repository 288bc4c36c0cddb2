// The dialog in which the user lists the multi-character graphemes of the language.
#pragma once

#include <string>
#include <vector>

#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/list_entry_dialog.h"

namespace boravin {

class DigraphsDialog : public ListEntryDialog {
 public:
  explicit DigraphsDialog(GtkBuilder& builder);

  void SetDigraphs(const std::vector<std::string>& digraphs) { SetEntries(digraphs); }
  std::string GetDigraphs() const { return GetText(); }
};

// Lets the user edit the state's digraph list until it is valid or cancelled. A list that differs
// from the stored one as a sequence replaces it and marks the work changed and the order stale;
// new digraphs take effect at the next calculation.
void RunDigraphsDialog(WordAnalysis& analysis, DigraphsDialog& dialog, MessageSink& messages);

}  // namespace boravin
