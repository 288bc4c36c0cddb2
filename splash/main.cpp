// BoravinSplash: shows the splash picture while Boravin starts; arguments are ignored.
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <iostream>

#include "splash/splash_screen.h"

int main(int argc, char** argv) {
  Gtk::Main toolkit(argc, argv);
  Glib::RefPtr<Gdk::Pixbuf> picture;
  try {
    picture = Gdk::Pixbuf::create_from_file("BoravinSplash.png");
  } catch (const Glib::Error& error) {
    // No picture, no splash: Boravin starts all the same.
    std::cout << "Error loading image: " << error.what() << "\n";
    return 0;
  }
  boravin::SplashScreen splash(picture);
  gtk_main();
  return 0;
}
