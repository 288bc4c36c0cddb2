// The dialog in which the user types the language's prefixes and suffixes.
#pragma once

#include <string>
#include <vector>

#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/list_entry_dialog.h"

namespace boravin {

class AffixesDialog : public ListEntryDialog {
 public:
  explicit AffixesDialog(GtkBuilder& builder);

  void SetAffixes(const std::vector<std::string>& affixes) { SetEntries(affixes); }
  std::string GetAffixes() const { return GetText(); }
};

// Lets the user edit the state's affix list until it is valid or cancelled; true when the list
// changed (the same affixes in another order count as a change).
bool RunAffixesDialog(WordAnalysis& analysis, AffixesDialog& dialog, MessageSink& messages);

}  // namespace boravin
