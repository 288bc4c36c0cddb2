// The one message dialog of the program: a title, a named icon and a plain text, answered with OK.
#pragma once

#include <string>

#include "base/core/user_messages.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/icon_text_dialog.h"
#include "toolkit/ui/on_first_use.h"

namespace boravin {

class SimpleMessage : public MessageSink {
 public:
  explicit SimpleMessage(GtkBuilder& builder);

  // Shows the dialog until any response, then hides it; title and text are already translated.
  void Run(const std::string& title, const std::string& iconName, const std::string& text);
  void ShowMessage(const std::string& title, const std::string& iconName, const std::string& text) override {
    Run(title, iconName, text);
  }
  Gtk::Dialog& Dialog() { return dialog_->Dialog(); }

 private:
  // Built on the first message: most runs show none.
  OnFirstUse<IconTextDialog> dialog_;
};

}  // namespace boravin
