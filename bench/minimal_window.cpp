// The floor of Boravin's start-up: a gtkmm program that shows one empty window and ends once that
// window is painted, exactly as Boravin does under its exit-after-first-paint variable.
#include <gtkmm/main.h>
#include <gtkmm/window.h>

#include "toolkit/ui/exit_after_first_paint.h"

int main(int argc, char** argv) {
  Gtk::Main toolkit(argc, argv);
  Gtk::Window window;
  window.set_title("Minimal window");
  window.show_all();
  boravin::ExitAfterFirstPaint::Arm(window);
  Gtk::Main::run();
  return 0;
}
