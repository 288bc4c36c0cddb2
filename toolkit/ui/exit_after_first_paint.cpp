// Quitting the main loop at the first frame painted after the window's map.
#include "toolkit/ui/exit_after_first_paint.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>

namespace boravin {

namespace {

void QuitOnce(GdkFrameClock* clock, gpointer /*data*/) {
  g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(&QuitOnce), nullptr);
  gtk_main_quit();
}

// The map event says the display shows the window; the frame painted after it is what a person sees.
gboolean WatchNextPaint(GtkWidget* window, GdkEvent* /*event*/, gpointer /*data*/) {
  g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(&WatchNextPaint), nullptr);
  GdkFrameClock* clock = gtk_widget_get_frame_clock(window);
  g_signal_connect(clock, "after-paint", G_CALLBACK(&QuitOnce), nullptr);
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
