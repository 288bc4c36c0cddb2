// The main window's side of the File menu's commands.
#include "app/ui/window_project_view.h"

#include "teaching/ui/teaching_order_list.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

// Implements the project view operations that take several steps: rebuilding the teaching order
// list and going to the first notebook page.
WindowProjectView::WindowProjectView(BoravinWindow& window, GtkBuilder& builder)
    : window_(window), mainNB_(builder.Widget<Gtk::Notebook>(ui::kMainNB)) {}

void WindowProjectView::UpdateTeachingOrderList() {
  window_.UpdateTeachingOrderList();
  window_.TeachingOrder().QueueHeightFix();
}

void WindowProjectView::ShowWordDiscoveryPage() {
  // A page switch emits switch-page before set_current_page returns, so this flag is set before
  // the call and cleared after it.
  window_.suppressTabWarning = true;
  window_.suppress_word_discovery_warning = false;
  mainNB_.set_current_page(0);
  window_.suppressTabWarning = false;
}

}  // namespace boravin
