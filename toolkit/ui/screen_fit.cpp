// Caps a window's size at the program's largest size and at its monitor's work area.
#include "toolkit/ui/screen_fit.h"

#include <gdk/gdk.h>

#include <algorithm>

namespace boravin {

namespace {

// Room left for the window's frame and the desktop's panels.
constexpr double kWorkAreaShare = 0.9;

void Shrink(Gtk::Window& window) {
  int width = kLargestWindowWidth;
  int height = kLargestWindowHeight;
  GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window.gobj()));
  GdkDisplay* display = gdk_display_get_default();
  if (shown != nullptr && display != nullptr) {
    if (GdkMonitor* monitor = gdk_display_get_monitor_at_window(display, shown)) {
      GdkRectangle area{};
      gdk_monitor_get_workarea(monitor, &area);
      width = std::min(width, static_cast<int>(area.width * kWorkAreaShare));
      height = std::min(height, static_cast<int>(area.height * kWorkAreaShare));
    }
  }
  int currentWidth = 0;
  int currentHeight = 0;
  window.get_size(currentWidth, currentHeight);
  if (currentWidth > width || currentHeight > height) {
    window.resize(std::min(currentWidth, width), std::min(currentHeight, height));
  }
}

}  // namespace

void KeepOnSmallScreen(Gtk::Window& window) {
  int width = 0;
  int height = 0;
  window.get_default_size(width, height);
  window.set_default_size(std::min(width < 0 ? kLargestWindowWidth : width, kLargestWindowWidth),
                          std::min(height < 0 ? kLargestWindowHeight : height, kLargestWindowHeight));
  // The chooser sets its own size as it is mapped; the cap follows it.
  window.signal_map().connect([&window] { Shrink(window); }, true);
}

}  // namespace boravin
