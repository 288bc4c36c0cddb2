// The splash window in a real display: it shows the picture at the picture's size, undecorated, and
// closing it ends the main loop once and quietly, also when the window object goes afterwards.
#include "splash/splash_screen.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <string>
#include <vector>

namespace boravin {
namespace {

// The toolkit's complaints (criticals and warnings) while a test runs.
std::vector<std::string>& Complaints() {
  static std::vector<std::string> complaints;
  return complaints;
}

void Record(const gchar* domain, GLogLevelFlags /*level*/, const gchar* message, gpointer /*data*/) {
  Complaints().push_back(std::string(domain ? domain : "") + ": " + message);
}

TEST(SplashScreen, ShowsThePictureAndClosingEndsTheLoopWithoutAComplaint) {
  static Gtk::Main toolkit;
  const guint handler = g_log_set_handler(
      "Gtk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING), &Record, nullptr);
  Complaints().clear();
  bool loopEnded = false;
  {
    SplashScreen splash(Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, 40, 30));
    EXPECT_TRUE(splash.get_visible());
    EXPECT_FALSE(splash.get_decorated());
    int width = 0;
    int height = 0;
    splash.get_size_request(width, height);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);

    Glib::signal_idle().connect_once([&splash] { splash.close_splash(); });
    // A loop that close_splash does not end would hang the test: it fails instead.
    bool timedOut = false;
    auto guard = Glib::signal_timeout().connect(
        [&timedOut] {
          timedOut = true;
          gtk_main_quit();
          return false;
        },
        5000);
    gtk_main();
    loopEnded = !timedOut;
    if (loopEnded) guard.disconnect();
  }
  g_log_remove_handler("Gtk", handler);
  EXPECT_TRUE(loopEnded);
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
}  // namespace boravin
