// The one yes-or-no question dialog of the program; closing it counts as no.
#pragma once

#include <string>

#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/icon_text_dialog.h"
#include "toolkit/ui/on_first_use.h"

namespace boravin {

class SimpleYNQuestion {
 public:
  // The response of the dialog's Yes button in the UI definition.
  static constexpr int kYesResponse = 1;

  explicit SimpleYNQuestion(GtkBuilder& builder);

  // True exactly when the user answered Yes; title and text are already translated.
  bool Run(const std::string& title, const std::string& iconName, const std::string& text);
  Gtk::Dialog& Dialog() { return dialog_->Dialog(); }

 private:
  // Built on the first message: most runs show none.
  OnFirstUse<IconTextDialog> dialog_;
};

}  // namespace boravin
