// Builds, runs and destroys the drop-down choice dialog.
#include "lexicon_import/ui/choose_from_list_dialog.h"

#include <gtkmm/box.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/dialog.h>
#include <gtkmm/label.h>

#include "base/core/translation.h"

namespace boravin {

std::optional<size_t> ChooseFromListDialog::Run(Gtk::Window& parent) const {
  Gtk::Dialog dialog(title_, parent, true);
  dialog.add_button(Tr("_OK"), Gtk::RESPONSE_OK);
  dialog.add_button(Tr("_Cancel"), Gtk::RESPONSE_CANCEL);

  Gtk::Box box(Gtk::ORIENTATION_VERTICAL, 10);
  box.set_border_width(15);
  Gtk::Label label(label_);
  label.set_halign(Gtk::ALIGN_START);
  Gtk::ComboBoxText list;
  for (const std::string& item : items_) list.append(item);
  if (!items_.empty()) list.set_active(0);
  label.set_mnemonic_widget(list);
  Gtk::Label detail(detail_);
  detail.set_halign(Gtk::ALIGN_START);
  detail.set_ellipsize(Pango::ELLIPSIZE_MIDDLE);
  box.pack_start(label, Gtk::PACK_SHRINK);
  if (!detail_.empty()) box.pack_start(detail, Gtk::PACK_SHRINK);
  box.pack_start(list, Gtk::PACK_SHRINK);
  // A screen reader names the list by the question it answers.
  list.get_accessible()->set_name(label_);
  dialog.get_content_area()->pack_start(box);
  dialog.set_default_response(Gtk::RESPONSE_OK);
  dialog.show_all();
  // The first item is chosen already: Enter takes it, the arrow keys or a click open the list.
  dialog.get_widget_for_response(Gtk::RESPONSE_OK)->grab_focus();

  const int response = dialog.run();
  const int chosen = list.get_active_row_number();
  if (response != Gtk::RESPONSE_OK || chosen < 0) return std::nullopt;
  return static_cast<size_t>(chosen);
}

}  // namespace boravin
