// The splash window: an undecorated dialog showing BoravinSplash.png until it is closed.
#pragma once

#include <gdkmm/pixbuf.h>
#include <gtkmm/dialog.h>
#include <gtkmm/image.h>

namespace boravin {

class SplashScreen : public Gtk::Dialog {
 public:
  static constexpr unsigned kTimeLimitSeconds = 150;

  explicit SplashScreen(const Glib::RefPtr<Gdk::Pixbuf>& picture);

  // Destroys the window and stops the main loop; the time limit's callback.
  void close_splash();

 private:
  Gtk::Image image_;
};

}  // namespace boravin
