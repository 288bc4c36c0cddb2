// Builds the Word Discovery warning dialog in code, runs it, and reads its check box.
#include "analysis/ui/word_discovery_warning_message.h"

#include <gtkmm/box.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/dialog.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

#include "base/core/user_messages.h"
#include "base/core/translation.h"

namespace boravin {

bool WordDiscoveryWarningMessage::Run(const std::string& title, const std::string& text) {
  Gtk::Dialog dialog(title, parent_, true);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog.gobj()), TRUE);
  dialog.add_button(Tr("OK"), Gtk::RESPONSE_OK);
  // Enter confirms the warning; without a default it would tick the box that has the focus.
  dialog.set_default_response(Gtk::RESPONSE_OK);
  Gtk::Box* content = dialog.get_content_area();
  content->set_border_width(6);
  content->set_spacing(0);

  Gtk::Box messageRow(Gtk::ORIENTATION_HORIZONTAL, 20);
  messageRow.set_margin_start(32);
  messageRow.set_margin_end(32);
  Gtk::Image icon;
  icon.set_from_icon_name(kIconWarning, Gtk::ICON_SIZE_DIALOG);
  Gtk::Label label(text);
  label.set_line_wrap(true);
  label.set_xalign(0.0);
  messageRow.pack_start(icon, false, false);
  messageRow.pack_start(label, true, true);
  content->pack_start(messageRow, true, true);

  Gtk::Box checkRow(Gtk::ORIENTATION_HORIZONTAL, 0);
  checkRow.set_margin_start(32);
  checkRow.set_margin_end(32);
  Gtk::Box indent;
  indent.set_size_request(68, -1);
  Gtk::CheckButton dontRemind(Tr("Don't remind me again for this session"));
  checkRow.pack_start(indent, false, false);
  checkRow.pack_start(dontRemind, false, false);
  content->pack_start(checkRow, false, false);

  dialog.show_all();
  dialog.run();
  return dontRemind.get_active();
}

}  // namespace boravin
