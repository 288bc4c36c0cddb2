// Running the Digraphs dialog and its loop until the typed list is accepted or cancelled.
#include "teaching/ui/digraphs_dialog.h"

#include "base/core/translation.h"
#include "toolkit/ui/ui_objects.h"
#include "teaching/core/digraph_list.h"

namespace boravin {

DigraphsDialog::DigraphsDialog(GtkBuilder& builder)
    : ListEntryDialog(builder, ui::kDigraphsDialog, ui::kDigraphsDialogTextView) {}

void RunDigraphsDialog(WordAnalysis& analysis, DigraphsDialog& dialog, MessageSink& messages) {
  dialog.SetDigraphs(analysis.digraphs);
  while (dialog.Run()) {
    if (AcceptDigraphList(analysis, dialog.GetDigraphs()) != DigraphListAnswer::kRefused) break;
    messages.ShowMessage(Tr("Error"), kIconError, DigraphListRefusedText());
  }
  dialog.Hide();
}

}  // namespace boravin
