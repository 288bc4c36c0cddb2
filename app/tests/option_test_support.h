// Support for the GUI tests of the preferences: a temporary home folder for the process, and a
// watch that answers and counts every appearance of one dialog.
#pragma once

#include <glibmm/main.h>
#include <gtkmm/dialog.h>
#include <gtkmm/window.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "base/tests/temporary_folder.h"

namespace boravin::testing {

// HOME points at a fresh folder while the object lives, so start-up reads and writes the
// preferences file of this test only.
class TemporaryHome {
 public:
  TemporaryHome() {
    if (const char* value = std::getenv("HOME")) saved_ = value;
    setenv("HOME", folder_.path().c_str(), 1);
  }
  ~TemporaryHome() {
    if (saved_) {
      setenv("HOME", saved_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  std::filesystem::path ConfigPath() const { return folder_.path() / ".config" / "Boravin" / "Boravin.ini"; }
  void WriteConfig(const std::string& text) const { folder_.Write(ConfigPath(), text); }
  std::string ReadConfig() const { return TemporaryFolder::Read(ConfigPath()); }

 private:
  TemporaryFolder folder_;
  std::optional<std::string> saved_;
};

// Answers every visible dialog with this title by closing it, and counts how often that was, so
// that a test can tell that a message did not appear without hanging when it does.
class DialogWatch {
 public:
  explicit DialogWatch(std::string title) : title_(std::move(title)) {
    connection_ = Glib::signal_timeout().connect(
        [this] {
          for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
            auto* dialog = dynamic_cast<Gtk::Dialog*>(window);
            if (dialog != nullptr && dialog->get_visible() && dialog->get_title() == title_) {
              ++seen_;
              dialog->response(Gtk::RESPONSE_DELETE_EVENT);
            }
          }
          return true;
        },
        20);
  }
  ~DialogWatch() { connection_.disconnect(); }
  DialogWatch(const DialogWatch&) = delete;
  DialogWatch& operator=(const DialogWatch&) = delete;

  int Seen() const { return seen_; }

 private:
  std::string title_;
  int seen_ = 0;
  sigc::connection connection_;
};

}  // namespace boravin::testing
