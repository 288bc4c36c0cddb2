// Runs the shared yes-or-no dialog of the UI definition.
#include "toolkit/ui/simple_yn_question.h"

#include "toolkit/ui/ui_objects.h"

namespace boravin {

SimpleYNQuestion::SimpleYNQuestion(GtkBuilder& builder)
    : dialog_(MakeOnFirstUse<IconTextDialog>(builder, ui::kSimpleYNQuestionDialog, ui::kSimpleYNQuestionImage,
                                             ui::kSimpleYNQuestionLabel)) {}

bool SimpleYNQuestion::Run(const std::string& title, const std::string& iconName, const std::string& text) {
  return dialog_->Run(title, iconName, text) == kYesResponse;
}

}  // namespace boravin
