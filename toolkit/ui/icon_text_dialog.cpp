// A dialog of the UI definition that shows a title, a named icon and a plain text.
#include "toolkit/ui/icon_text_dialog.h"

namespace boravin {

IconTextDialog::IconTextDialog(GtkBuilder& builder, const UiObject& dialog, const UiObject& image,
                               const UiObject& label)
    : dialog_(&builder.Widget<Gtk::Dialog>(dialog)),
      image_(builder.Widget<Gtk::Image>(image)),
      label_(builder.Widget<Gtk::Label>(label)) {}

int IconTextDialog::Run(const std::string& title, const std::string& iconName, const std::string& text) {
  dialog_->set_title(title);
  image_.set_from_icon_name(iconName, Gtk::ICON_SIZE_DIALOG);
  label_.set_use_markup(false);
  label_.set_text(text);
  dialog_->show_all();
  const int response = dialog_->run();
  dialog_->hide();
  return response;
}

}  // namespace boravin
