// The SFM dialog: shows the first lines of an SFM text and asks how its markers are treated.
#pragma once

#include <gtkmm/dialog.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/textbuffer.h>

#include <memory>
#include <string>

#include "analysis/core/sfm_text.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

// One object lives for the whole run, so the radio buttons and the ignore entry offer the last
// answer again on the next SFM file.
class ConfigureSFMDialog : public SfmDialog {
 public:
  explicit ConfigureSFMDialog(GtkBuilder& builder);

  // Shows the preview and the controls' state, runs the dialog modally and hides it. Whatever
  // closed it (OK, Escape or the close button), the controls then hold what the dialog shows:
  // closing never cancels the load.
  void Run(const std::string& preview) override;

 private:
  void ShowControls(const std::string& preview);
  // Names the file, and offers the answer for the rest of the batch while files remain.
  void ShowPlace();
  void ReadControls();

  std::unique_ptr<Gtk::Dialog> dialog_;
  Glib::RefPtr<Gtk::TextBuffer> textBuffer_;
  Gtk::RadioButton& removeButton_;
  Gtk::RadioButton& keepButton_;
  Gtk::RadioButton& ignoreButton_;
  Gtk::RadioButton& processButton_;
  Gtk::Entry& ignoreEntry_;
  Gtk::Entry& processEntry_;
  Gtk::Label& fileLabel_;
  Gtk::CheckButton& useForBatchCheckButton_;
};

}  // namespace boravin
