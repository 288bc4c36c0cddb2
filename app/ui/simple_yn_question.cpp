// Runs the shared yes-or-no dialog of the UI definition.
#include "app/ui/simple_yn_question.h"

#include "app/ui/ui_objects.h"

namespace boravin {

// Shows one shared yes-or-no dialog, blocks in Run until it is answered and hides it for the next
// question.
SimpleYNQuestion::SimpleYNQuestion(GtkBuilder& builder)
    : dialog_(&builder.Widget<Gtk::Dialog>(ui::kSimpleYNQuestionDialog)),
      image_(builder.Widget<Gtk::Image>(ui::kSimpleYNQuestionImage)),
      label_(builder.Widget<Gtk::Label>(ui::kSimpleYNQuestionLabel)) {}

bool SimpleYNQuestion::Run(const std::string& title, const std::string& iconName, const std::string& text) {
  dialog_->set_title(title);
  image_.set_from_icon_name(iconName, Gtk::ICON_SIZE_DIALOG);
  label_.set_use_markup(false);
  label_.set_text(text);
  dialog_->show_all();
  const int response = dialog_->run();
  dialog_->hide();
  // Only the yes response gives true; closing the dialog without an answer counts as no.
  return response == kYesResponse;
}

}  // namespace boravin
