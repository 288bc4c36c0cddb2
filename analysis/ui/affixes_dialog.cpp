// Running the affix dialog and its loop until the typed list is accepted or cancelled.
#include "analysis/ui/affixes_dialog.h"

#include <gtkmm/stylecontext.h>

#include "analysis/core/affixes.h"
#include "app/core/translation.h"
#include "app/ui/ui_objects.h"

namespace boravin {

namespace {
constexpr int kOkResponse = 1;
}  // namespace

AffixesDialog::AffixesDialog(GtkBuilder& builder)
    : dialog_(&builder.Widget<Gtk::Dialog>(ui::kAffixesDialog)),
      affixesDialogTextView_(builder.Widget<Gtk::TextView>(ui::kAffixesDialogTextView)) {
  affixesDialogTextView_.get_style_context()->add_class("vernacular");
  dialog_->set_default_response(kOkResponse);
  // Before the view's own handler, which would insert a line break.
  affixesDialogTextView_.signal_key_press_event().connect(sigc::mem_fun(*this, &AffixesDialog::on_keyPress), false);
}

bool AffixesDialog::Run() {
  auto buffer = affixesDialogTextView_.get_buffer();
  buffer->place_cursor(buffer->end());
  affixesDialogTextView_.grab_focus();
  dialog_->show_all();
  return dialog_->run() == kOkResponse;
}

void AffixesDialog::SetAffixes(const std::vector<std::string>& affixes) {
  std::string text;
  for (const std::string& affix : affixes) {
    if (!text.empty()) text += ' ';
    text += affix;
  }
  affixesDialogTextView_.get_buffer()->set_text(text);
}

std::string AffixesDialog::GetAffixes() const { return affixesDialogTextView_.get_buffer()->get_text().raw(); }

bool AffixesDialog::on_keyPress(GdkEventKey* event) {
  if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter) return false;
  dialog_->response(kOkResponse);
  return true;
}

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
