// The recent projects' submenu over GTK's recent manager.
#include "project/ui/recent_projects_menu.h"

#include <giomm/file.h>
#include <gtkmm/recentfilter.h>

#include "base/core/translation.h"
#include "project/core/project_commands.h"

namespace boravin {

namespace {

// Fills a menu item's submenu with recently used project files and hands the chosen one's path to
// a callback. The constructor sets up the GTK chooser's filter, order and limit; a later
// activation turns its current URI into a local path.
constexpr int kShownProjects = 10;

}  // namespace

RecentProjectsMenu::RecentProjectsMenu(Gtk::MenuItem& item, std::function<void(const std::string&)> open)
    : open_(std::move(open)) {
  auto filter = Gtk::RecentFilter::create();
  filter->set_name(Tr("Boravin project files"));
  filter->add_pattern(ProjectFilePattern());
  menu_.add_filter(filter);
  menu_.set_local_only(true);
  menu_.set_show_not_found(false);
  menu_.set_show_tips(true);
  menu_.set_sort_type(Gtk::RECENT_SORT_MRU);
  menu_.set_limit(kShownProjects);
  menu_.signal_item_activated().connect([this] { OnItemActivated(); });
  item.set_submenu(menu_);
}

void RecentProjectsMenu::OnItemActivated() {
  const Glib::ustring uri = menu_.get_current_uri();
  if (uri.empty()) return;
  // A URI with no local path gives an empty string here, so the callback is not run for it.
  const std::string path = Gio::File::create_for_uri(uri)->get_path();
  if (!path.empty()) open_(path);
}

}  // namespace boravin
