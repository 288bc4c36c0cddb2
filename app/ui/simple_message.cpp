// Runs the shared message dialog of the UI definition.
#include "app/ui/simple_message.h"

#include "app/ui/ui_objects.h"

namespace boravin {

// Fills one shared dialog from the UI definition, blocks in Run until the user answers, then hides
// it for reuse.
SimpleMessage::SimpleMessage(GtkBuilder& builder)
    : dialog_(&builder.Widget<Gtk::Dialog>(ui::kSimpleMessageDialog)),
      image_(builder.Widget<Gtk::Image>(ui::kSimpleMessageImage)),
      label_(builder.Widget<Gtk::Label>(ui::kSimpleMessageLabel)) {}

void SimpleMessage::Run(const std::string& title, const std::string& iconName, const std::string& text) {
  dialog_->set_title(title);
  image_.set_from_icon_name(iconName, Gtk::ICON_SIZE_DIALOG);
  // Shows characters such as '<' and '&' literally instead of parsing them as markup.
  label_.set_use_markup(false);
  label_.set_text(text);
  dialog_->show_all();
  dialog_->run();
  dialog_->hide();
}

}  // namespace boravin
