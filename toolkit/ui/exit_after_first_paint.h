// For timing start-up from outside: a program that ends as soon as its window is on the screen.
#pragma once

#include <gtkmm/window.h>

namespace boravin {

class ExitAfterFirstPaint {
 public:
  // Set to "1", Boravin ends with exit status 0, asking nothing and saving nothing, as soon as its
  // main window has first been painted.
  static constexpr const char* kVariable = "BORAVIN_EXIT_AFTER_FIRST_PAINT";
  static bool Requested();

  // Ends the process when the window, mapped by the display, has painted its first frame. Must come
  // before the main loop runs, while the window's map has not been answered yet.
  static void Arm(Gtk::Window& window);
};

}  // namespace boravin
