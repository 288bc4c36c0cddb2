// Running the affix dialog and its loop until the typed list is accepted or cancelled.
#include "analysis/ui/affixes_dialog.h"

#include "analysis/core/affixes.h"
#include "base/core/translation.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

AffixesDialog::AffixesDialog(GtkBuilder& builder)
    : ListEntryDialog(builder, ui::kAffixesDialog, ui::kAffixesDialogTextView) {}

bool RunAffixesDialog(WordAnalysis& analysis, AffixesDialog& dialog, MessageSink& messages) {
  const std::vector<std::string> before = analysis.affixes;
  dialog.SetAffixes(analysis.affixes);
  while (dialog.Run()) {
    if (AcceptAffixList(analysis, dialog.GetAffixes()) != AffixListAnswer::kRefused) break;
    messages.ShowMessage(Tr("Error"), kIconError, AffixListRefusedText());
  }
  dialog.Hide();
  return analysis.affixes != before;
}

}  // namespace boravin
