// Support for tests in a real window: toolkit start-up in the program folder, and a scripted
// responder that answers a dialog once it is shown.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/container.h>
#include <gtkmm/dialog.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "app/ui/boravin.h"

namespace boravin::testing {

// Starts the toolkit once and makes the build tree's program folder the working directory.
void StartToolkitInProgramFolder();

// Waits (on the main loop) for a visible dialog with this title, then runs the answer on it. A
// dialog that never appears within a few seconds fails the test.
void AnswerDialog(const std::string& title, std::function<void(Gtk::Dialog&)> answer);

// Selects the files in the chooser with this title once it shows, by path, and accepts. Several
// files must be the whole content of their folder: they are selected together, as a user drags
// over them, since each single selection would start the selection afresh.
void ChooseFiles(const std::string& title, std::vector<std::filesystem::path> paths);

// The first widget of this class below the container, depth first.
template <class T>
T* FindChild(Gtk::Widget& widget) {
  if (auto* found = dynamic_cast<T*>(&widget)) return found;
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
    for (Gtk::Widget* child : container->get_children())
      if (T* found = FindChild<T>(*child)) return found;
  }
  return nullptr;
}

// Runs the main loop until quit_confirmation_dialog (or anything) stops it; false after the
// time limit, which means nothing stopped it.
bool MainLoopEndsWithin(unsigned milliseconds);

// Runs pending events so that idle work and redraws are done.
void Flush();

// Runs the main loop until `done` holds or `seconds` have passed; returns whether it holds. Waits
// for what is due later than the events pending now: a frame, a timeout, an answer.
bool RunMainLoopUntil(const std::function<bool()>& done, int seconds = 5);

// The widths of the view's columns once the view has its first size, waiting for it at most 5 s.
std::vector<int> AllocatedColumnWidths(GtkTreeView* view);

// The access keys (Alt + letter) of every label shown now inside the widget, internal children
// (a notebook's tab labels) included, each with the label's text.
std::multimap<guint, std::string> ShownAccessKeys(GtkWidget* top);
// The keys that more than one label uses, each with those labels; empty when every key is its own.
std::string SharedAccessKeys(const std::multimap<guint, std::string>& keys);
// Fails the test when GTK, or a library under it, warned or complained on standard error while
// the test ran, its windows' destruction included: such a message is a fault of the program.
class ToolkitWarningsFailTest : public ::testing::Test {
 protected:
  ToolkitWarningsFailTest();
  ~ToolkitWarningsFailTest() override;

 private:
  size_t warningsBefore_;
};

// A test of the whole program in a real window: the program object and the look-ups every such
// test needs. Each test starts the program as far as it needs.
class ProgramWindowTest : public ToolkitWarningsFailTest {
 protected:
  // The start-up steps up to the main window, with no preferences read.
  void StartProgram();
  // The start-up steps with the current user's preferences read and applied.
  void StartProgramWithPreferences();

  // An object of the UI definition by id, as its C type, its window built first when it is not yet.
  template <class T>
  T* Get(const char* id) {
    return reinterpret_cast<T*>(program.Builder().Find(id));
  }
  void Click(const char* buttonId) { gtk_button_clicked(Get<GtkButton>(buttonId)); }
  WordAnalysis& Analysis() { return program.Window().Analysis(); }
  // One loaded text, its characters classified and its words counted and listed, with nothing
  // unsaved and the teaching order not stale.
  void LoadText(const std::string& line);
  // The text the status bar shows now.
  std::string StatusText();
  // The whole text of a text view.
  std::string TextViewText(const char* textViewId);

  Boravin program;
};

}  // namespace boravin::testing
