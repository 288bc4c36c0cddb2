// Keeps a window that the toolkit sizes by itself (the file and font choosers) on a small screen.
#pragma once

#include <gtkmm/window.h>

namespace boravin {

// The largest size any window of the program takes, so that it fits a 1366x768 laptop screen with
// its panels; smaller still where the window's monitor is smaller.
inline constexpr int kLargestWindowWidth = 1000;
inline constexpr int kLargestWindowHeight = 660;

// Shrinks the window, once it is shown, to that size where the toolkit made it larger. The file
// chooser sizes itself from the interface font, 45 lines high: taller than such a screen.
void KeepOnSmallScreen(Gtk::Window& window);

}  // namespace boravin
