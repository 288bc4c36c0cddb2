// Ending the process at the first frame painted after the window's map.
#include "toolkit/ui/exit_after_first_paint.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace boravin {

namespace {

// What is timed is the way to the first frame, so the process ends there, once the display has
// taken the frame, without taking its windows down.
void ExitNow(GdkFrameClock* /*clock*/, gpointer /*data*/) {
  gdk_display_sync(gdk_display_get_default());
  _exit(0);
}

// The map event says the display shows the window; the frame painted after it is what a person sees.
gboolean WatchNextPaint(GtkWidget* window, GdkEvent* /*event*/, gpointer /*data*/) {
  g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(&WatchNextPaint), nullptr);
  GdkFrameClock* clock = gtk_widget_get_frame_clock(window);
  g_signal_connect(clock, "after-paint", G_CALLBACK(&ExitNow), nullptr);
  gtk_widget_queue_draw(window);
  return FALSE;
}

}  // namespace

bool ExitAfterFirstPaint::Requested() {
  const char* value = std::getenv(kVariable);
  return value != nullptr && std::strcmp(value, "1") == 0;
}

void ExitAfterFirstPaint::Arm(Gtk::Window& window) {
  g_signal_connect(window.gobj(), "map-event", G_CALLBACK(&WatchNextPaint), nullptr);
}

}  // namespace boravin
