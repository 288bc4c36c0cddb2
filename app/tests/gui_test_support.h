// Support for tests in a real window: toolkit start-up in the program folder, and a scripted
// responder that answers a dialog once it is shown.
#pragma once

#include <gtkmm/dialog.h>

#include <functional>
#include <string>

namespace boravin::testing {

// Starts the toolkit once and makes the build tree's program folder the working directory.
void StartToolkitInProgramFolder();

// Waits (on the main loop) for a visible dialog with this title, then runs the answer on it. A
// dialog that never appears within a few seconds fails the test.
void AnswerDialog(const std::string& title, std::function<void(Gtk::Dialog&)> answer);

// Runs the main loop until quit_confirmation_dialog (or anything) stops it; false after the
// time limit, which means nothing stopped it.
bool MainLoopEndsWithin(unsigned milliseconds);

// Runs pending events so that idle work and redraws are done.
void Flush();

}  // namespace boravin::testing
