// Running the Sight Words dialog and its loop until the typed list is accepted or cancelled.
#include "teaching/ui/sight_words_dialog.h"

#include "base/core/translation.h"
#include "teaching/core/sight_word_lessons.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

SightWordsDialog::SightWordsDialog(GtkBuilder& builder)
    : ListEntryDialog(builder, ui::kSightWordsDialog, ui::kSightWordsDialogTextView) {}

std::optional<std::vector<std::string>> RunSightWordsDialog(SightWordsDialog& dialog,
                                                            const std::vector<std::string>& current,
                                                            MessageSink& messages) {
  std::optional<std::vector<std::string>> result;
  dialog.SetSightWords(current);
  while (dialog.Run()) {
    result = ParseSightWordList(dialog.GetSightWords());
    if (result) break;
    messages.ShowMessage(Tr("Error"), kIconError, SightWordListRefusedText());
  }
  dialog.Hide();
  return result;
}

}  // namespace boravin
