// File > Open Recent: the projects of the desktop's recent-files list.
#pragma once

#include <gtkmm/menuitem.h>
#include <gtkmm/recentchoosermenu.h>

#include <functional>
#include <string>

namespace boravin {

class RecentProjectsMenu {
 public:
  // Puts the list under the menu item; choosing a project calls `open` with its path.
  RecentProjectsMenu(Gtk::MenuItem& item, std::function<void(const std::string&)> open);

  Gtk::RecentChooserMenu& Menu() { return menu_; }

 private:
  void OnItemActivated();

  Gtk::RecentChooserMenu menu_;
  std::function<void(const std::string&)> open_;
};

}  // namespace boravin
