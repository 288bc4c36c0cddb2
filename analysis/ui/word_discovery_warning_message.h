// The warning shown on returning to the Word Discovery page, with its "don't remind me" box.
#pragma once

#include <gtkmm/window.h>

#include <string>

namespace boravin {

class WordDiscoveryWarningMessage {
 public:
  explicit WordDiscoveryWarningMessage(Gtk::Window& parent) : parent_(parent) {}

  // Builds and runs a new dialog; the result is the state of the check box, however it closed.
  bool Run(const std::string& title, const std::string& text);

 private:
  Gtk::Window& parent_;
};

}  // namespace boravin
