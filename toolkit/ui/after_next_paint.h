// Work that must wait until the window has painted what the user is meant to see first.
#pragma once

#include <gdkmm/frameclock.h>
#include <gtkmm/widget.h>
#include <sigc++/connection.h>

#include <functional>

namespace boravin {

// Runs a task once, from the main loop, after the widget's window has painted its next frame, so
// that what was changed before (a page, a status text) is on the screen while the task runs. An
// idle callback alone may run before that frame. When no frame comes (the window is not shown),
// the task runs after a short wait all the same.
class AfterNextPaint {
 public:
  AfterNextPaint() = default;
  AfterNextPaint(const AfterNextPaint&) = delete;
  AfterNextPaint& operator=(const AfterNextPaint&) = delete;
  ~AfterNextPaint() { Cancel(); }

  // Replaces a task still waiting.
  void Queue(Gtk::Widget& widget, std::function<void()> task);
  // True from Queue until the task has returned or was cancelled.
  bool Pending() const { return pending_; }
  void Cancel();

 private:
  void StopWaitingForPaint();
  void RunSoon();
  bool Run();

  std::function<void()> task_;
  // gdkmm offers no after-paint signal: the C handler, on the clock it is connected to.
  Glib::RefPtr<Gdk::FrameClock> clock_;
  gulong paintedHandler_ = 0;
  sigc::connection fallback_;
  sigc::connection run_;
  bool pending_ = false;
};

}  // namespace boravin
