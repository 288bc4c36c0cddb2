// A dialog of the UI definition that shows a title, a named icon and a plain text, and runs modally.
#pragma once

#include <gtkmm/dialog.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

#include <memory>
#include <string>

#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

class IconTextDialog {
 public:
  IconTextDialog(GtkBuilder& builder, const UiObject& dialog, const UiObject& image, const UiObject& label);

  // Shows the dialog with all its children until any response, hides it and returns the response;
  // the text is set as plain text, never as markup.
  int Run(const std::string& title, const std::string& iconName, const std::string& text);
  Gtk::Dialog& Dialog() { return *dialog_; }

 private:
  std::unique_ptr<Gtk::Dialog> dialog_;
  Gtk::Image& image_;
  Gtk::Label& label_;
};

}  // namespace boravin
