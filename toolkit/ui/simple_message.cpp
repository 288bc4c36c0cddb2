// Runs the shared message dialog of the UI definition.
#include "toolkit/ui/simple_message.h"

#include "toolkit/ui/ui_objects.h"

namespace boravin {

SimpleMessage::SimpleMessage(GtkBuilder& builder)
    : dialog_(MakeOnFirstUse<IconTextDialog>(builder, ui::kSimpleMessageDialog, ui::kSimpleMessageImage,
                                             ui::kSimpleMessageLabel)) {}

// The response is not used: every button only closes the message.
void SimpleMessage::Run(const std::string& title, const std::string& iconName, const std::string& text) {
  dialog_->Run(title, iconName, text);
}

}  // namespace boravin
