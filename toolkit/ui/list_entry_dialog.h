// A dialog in which the user types a list of vernacular entries separated by spaces, confirmed by
// OK or by the Enter key; the affix and digraph dialogs are two of them.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/dialog.h>
#include <gtkmm/textview.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/ui_object.h"

namespace boravin {

class ListEntryDialog {
 public:
  ListEntryDialog(GtkBuilder& builder, const UiObject& dialog, const UiObject& textView);

  // Focuses the text with the cursor at its end and runs the dialog; true when it ends with OK.
  // The dialog stays shown, so that a refused list can be corrected in place.
  bool Run();
  void Hide() { dialog_->hide(); }

  // Return confirms the dialog and is consumed; every other key goes to the text.
  bool on_keyPress(GdkEventKey* event);

  Gtk::Dialog& Dialog() { return *dialog_; }

 protected:
  // The entries, joined by single spaces, become the text.
  void SetEntries(const std::vector<std::string>& entries);
  // The whole text as typed.
  std::string GetText() const;
  void SetText(const std::string& text);
  // The text field takes the focus, with the cursor at the end of the text.
  void FocusTextEnd();

 private:
  std::unique_ptr<Gtk::Dialog> dialog_;
  Gtk::TextView& textView_;
};

}  // namespace boravin
