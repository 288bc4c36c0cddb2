// A dialog in which the user types a list of vernacular entries, confirmed by OK or Enter.
#include "toolkit/ui/list_entry_dialog.h"

#include <gtkmm/stylecontext.h>

namespace boravin {

namespace {
constexpr int kOkResponse = 1;
}  // namespace

ListEntryDialog::ListEntryDialog(GtkBuilder& builder, const UiObject& dialog, const UiObject& textView)
    : dialog_(&builder.Widget<Gtk::Dialog>(dialog)), textView_(builder.Widget<Gtk::TextView>(textView)) {
  textView_.get_style_context()->add_class("vernacular");
  dialog_->set_default_response(kOkResponse);
  // Before the view's own handler, which would insert a line break.
  textView_.signal_key_press_event().connect(sigc::mem_fun(*this, &ListEntryDialog::on_keyPress), false);
}

bool ListEntryDialog::Run() {
  FocusTextEnd();
  dialog_->show_all();
  return dialog_->run() == kOkResponse;
}

void ListEntryDialog::SetEntries(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) {
    if (!text.empty()) text += ' ';
    text += entry;
  }
  SetText(text);
}

void ListEntryDialog::SetText(const std::string& text) { textView_.get_buffer()->set_text(text); }

void ListEntryDialog::FocusTextEnd() {
  auto buffer = textView_.get_buffer();
  buffer->place_cursor(buffer->end());
  textView_.grab_focus();
}

std::string ListEntryDialog::GetText() const { return textView_.get_buffer()->get_text().raw(); }

bool ListEntryDialog::on_keyPress(GdkEventKey* event) {
  if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter) return false;
  dialog_->response(kOkResponse);
  return true;
}

}  // namespace boravin
