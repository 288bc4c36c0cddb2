// What a switch between the main window's pages does: the teaching order calculated on leaving
// Word Discovery while it is stale, and the warning on the way back.
#pragma once

#include <gtkmm/menuitem.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/window.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "analysis/core/word_analysis.h"
#include "teaching/ui/teaching_order_list.h"
#include "toolkit/ui/after_next_paint.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

// The two options of the Word Discovery page that the calculation reads.
struct CountingOptions {
  bool excludeAffixes = true;
  bool countWords = true;
};

// How long the next calculation and its rows will take, foretold from the last in proportion to
// the words: one that ends before anyone could notice the wait needs no status text painted first.
class CalculationForecast {
 public:
  // Well below the tenth of a second that reads as an answer at once.
  static constexpr std::chrono::milliseconds kUnnoticed{50};

  // Unknown before the first calculation, which is therefore never taken for quick.
  bool Quick(size_t words) const;
  void Record(size_t words, std::chrono::steady_clock::duration took);

 private:
  std::optional<double> secondsPerWord_;
};

class NotebookPageSwitch {
 public:
  static constexpr int kWordDiscoveryPage = 0;
  static constexpr int kTeachingOrderPage = 1;
  static constexpr int kLessonTextsPage = 2;

  // Shows the warning of the way back (title, text) and tells whether the user asked not to see it
  // again.
  using Warning = std::function<bool(const std::string&, const std::string&)>;
  // The flags are the main window's: suppressTabWarning skips the warning for one switch that the
  // program makes itself, suppressWarning is the user's "don't remind me". remarkLessonText marks
  // the lesson text afresh, on every entry of the Lesson Texts page.
  NotebookPageSwitch(GtkBuilder& builder, TeachingOrderList& list, std::function<WordAnalysis&()> analysis,
                     std::function<CountingOptions()> options, Warning warning, std::function<void()> remarkLessonText,
                     bool& suppressTabWarning, bool& suppressWarning);

  // Leaving Word Discovery with a stale order calculates it: at once when the forecast says it is
  // quick, so the page appears with its rows, otherwise once the window has drawn the page and the
  // status text; until a queued one is done, further switches only record the page, so it never
  // runs twice.
  void on_notebook_switch_page(int page);
  // From now on switches do nothing: the window is going.
  void StopFollowing();
  bool CalculationPending() const { return calculation_.Pending(); }
  // The page shown last (0 at start).
  int ShownPage() const { return myGlobalNotebookPage_; }

 private:
  void CalculateTeachingOrder();
  void WarnAboutWordDiscovery();
  void SetBusy(bool busy);

  TeachingOrderList& list_;
  std::function<WordAnalysis&()> analysis_;
  std::function<CountingOptions()> options_;
  Warning warning_;
  std::function<void()> remarkLessonText_;
  bool& suppressTabWarning_;
  bool& suppressWarning_;
  Gtk::Window& window_;
  Gtk::Statusbar& statusbar_;
  Gtk::MenuItem& saveTeachingOrderMenuItem_;
  Gtk::MenuItem& moveLessonUpMenuItem_;
  Gtk::MenuItem& moveLessonDownMenuItem_;
  int myGlobalNotebookPage_ = kWordDiscoveryPage;
  AfterNextPaint calculation_;
  CalculationForecast forecast_;
  bool following_ = true;
};

}  // namespace boravin
