#include "toolkit/ui/after_next_paint.h"

#include <gdkmm/frameclock.h>
#include <glibmm/main.h>

namespace boravin {

namespace {

// Long enough for a frame of a window that is shown, short enough not to be felt when none comes.
constexpr unsigned kNoFrameWaitMs = 250;

}  // namespace

void AfterNextPaint::Queue(Gtk::Widget& widget, std::function<void()> task) {
  Cancel();
  task_ = std::move(task);
  pending_ = true;
  Glib::RefPtr<Gdk::FrameClock> clock = widget.get_frame_clock();
  if (!clock || !widget.get_mapped()) {
    RunSoon();
    return;
  }
  // The task itself is not run inside the paint, so that the frame is finished and shown first.
  clock_ = clock;
  paintedHandler_ = g_signal_connect_swapped(clock->gobj(), "after-paint",
                                             G_CALLBACK(+[](AfterNextPaint* self) { self->RunSoon(); }), this);
  fallback_ = Glib::signal_timeout().connect(
      [this] {
        RunSoon();
        return false;
      },
      kNoFrameWaitMs);
  widget.queue_draw();
}

void AfterNextPaint::Cancel() {
  StopWaitingForPaint();
  fallback_.disconnect();
  run_.disconnect();
  task_ = nullptr;
  pending_ = false;
}

void AfterNextPaint::StopWaitingForPaint() {
  // A clock whose window went has let go of its handlers already.
  if (clock_ && paintedHandler_ != 0 && g_signal_handler_is_connected(clock_->gobj(), paintedHandler_))
    g_signal_handler_disconnect(clock_->gobj(), paintedHandler_);
  paintedHandler_ = 0;
  clock_.reset();
}

void AfterNextPaint::RunSoon() {
  StopWaitingForPaint();
  fallback_.disconnect();
  if (!run_.connected()) run_ = Glib::signal_idle().connect(sigc::mem_fun(*this, &AfterNextPaint::Run));
}

bool AfterNextPaint::Run() {
  std::function<void()> task = std::move(task_);
  task_ = nullptr;
  task();
  pending_ = false;
  return false;
}

}  // namespace boravin
