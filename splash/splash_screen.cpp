// Shows the splash picture centred on the screen and closes itself after its time limit.
#include "splash/splash_screen.h"

#include <glibmm/main.h>
#include <gtk/gtk.h>
#include <gtkmm/box.h>

namespace boravin {

namespace {

// The window is disposed once more when its object goes, after the loop has ended: only a running
// loop is stopped.
void StopMainLoop() {
  if (gtk_main_level() > 0) gtk_main_quit();
}

void OnDestroy(GtkWidget* /*window*/, gpointer /*data*/) { StopMainLoop(); }

}  // namespace

SplashScreen::SplashScreen(const Glib::RefPtr<Gdk::Pixbuf>& picture) : image_(picture) {
  set_decorated(false);
  // However the window goes, the program ends with it.
  g_signal_connect(gobj(), "destroy", G_CALLBACK(OnDestroy), nullptr);
  set_size_request(picture->get_width(), picture->get_height());
  get_content_area()->pack_start(image_, true, true);
  set_position(Gtk::WIN_POS_CENTER);
  show_all();
  Glib::signal_timeout().connect_seconds_once([this] { close_splash(); }, kTimeLimitSeconds);
}

void SplashScreen::close_splash() {
  gtk_widget_destroy(GTK_WIDGET(gobj()));
  StopMainLoop();
}

}  // namespace boravin
