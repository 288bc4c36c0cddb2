// The dialog in which the user types the words of a sight-word lesson.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/core/user_messages.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/list_entry_dialog.h"

namespace boravin {

class SightWordsDialog : public ListEntryDialog {
 public:
  explicit SightWordsDialog(GtkBuilder& builder);

  void SetSightWords(const std::vector<std::string>& words) { SetEntries(words); }
  std::string GetSightWords() const { return GetText(); }
};

// Asks for the words of a lesson, starting from `current`, until the user gives a list without a
// repeated word (possibly empty) or cancels; nothing when cancelled. A refused list is told through
// the messages and the dialog comes back with the text as typed.
std::optional<std::vector<std::string>> RunSightWordsDialog(SightWordsDialog& dialog,
                                                            const std::vector<std::string>& current,
                                                            MessageSink& messages);

}  // namespace boravin
