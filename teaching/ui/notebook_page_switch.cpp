// The page switch: the calculation with its status text and busy cursor, and the warning.
#include "teaching/ui/notebook_page_switch.h"

#include <gdkmm/cursor.h>

#include "base/core/translation.h"
#include "teaching/core/teaching_order.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

constexpr const char* kCalculationContext = "teaching-order";

}  // namespace

bool CalculationForecast::Quick(size_t words) const {
  return secondsPerWord_ &&
         *secondsPerWord_ * static_cast<double>(words) < std::chrono::duration<double>(kUnnoticed).count();
}

void CalculationForecast::Record(size_t words, std::chrono::steady_clock::duration took) {
  // With no words the calculation stops at once: there is no cost per word to learn.
  if (words == 0) return;
  secondsPerWord_ = std::chrono::duration<double>(took).count() / static_cast<double>(words);
}

NotebookPageSwitch::NotebookPageSwitch(GtkBuilder& builder, TeachingOrderList& list,
                                       std::function<WordAnalysis&()> analysis,
                                       std::function<CountingOptions()> options, Warning warning,
                                       std::function<void()> remarkLessonText, bool& suppressTabWarning,
                                       bool& suppressWarning)
    : list_(list),
      analysis_(std::move(analysis)),
      options_(std::move(options)),
      warning_(std::move(warning)),
      remarkLessonText_(std::move(remarkLessonText)),
      suppressTabWarning_(suppressTabWarning),
      suppressWarning_(suppressWarning),
      window_(builder.Widget<Gtk::Window>(ui::kMainWindow)),
      statusbar_(builder.Widget<Gtk::Statusbar>(ui::kStatusbar)),
      saveTeachingOrderMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kSaveTeachingOrderMenuItem)),
      moveLessonUpMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kMoveLessonUpMenuItem)),
      moveLessonDownMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kMoveLessonDownMenuItem)) {}

void NotebookPageSwitch::on_notebook_switch_page(int page) {
  const int recorded = myGlobalNotebookPage_;
  if (page == recorded || !following_) return;
  myGlobalNotebookPage_ = page;
  // The lessons move only where the user sees them move.
  moveLessonUpMenuItem_.set_sensitive(page == kTeachingOrderPage);
  moveLessonDownMenuItem_.set_sensitive(page == kTeachingOrderPage);
  // Re-marked before a calculation is started.
  if (page == kLessonTextsPage) remarkLessonText_();
  if (CalculationPending()) return;

  if (recorded == kWordDiscoveryPage) {
    if (!analysis_().teachingOrderChanged) return;
    SetBusy(true);
    // The rows go with the order they stand for, so the page does not draw them once more.
    list_.Clear();
    if (forecast_.Quick(analysis_().words.size())) {
      // The page's first frame shows the rows; the busy cursor is on the screen meanwhile.
      window_.get_display()->flush();
      CalculateTeachingOrder();
      return;
    }
    // Once the new page and the status text are painted, so that they show while it runs.
    calculation_.Queue(window_, [this] { CalculateTeachingOrder(); });
  } else if (page == kWordDiscoveryPage) {
    if (!suppressTabWarning_ && !suppressWarning_) WarnAboutWordDiscovery();
    suppressTabWarning_ = false;
  }
}

void NotebookPageSwitch::StopFollowing() {
  following_ = false;
  calculation_.Cancel();
}

void NotebookPageSwitch::CalculateTeachingOrder() {
  WordAnalysis& state = analysis_();
  const CountingOptions options = options_();
  const auto start = std::chrono::steady_clock::now();
  boravin::CalculateTeachingOrder(state, options.excludeAffixes, options.countWords);
  list_.UpdateTeachingOrderList(state);
  forecast_.Record(state.words.size(), std::chrono::steady_clock::now() - start);
  list_.QueueHeightFix();
  list_.SelectFirstRowInBothLists();
  saveTeachingOrderMenuItem_.set_sensitive(true);
  SetBusy(false);
}

void NotebookPageSwitch::WarnAboutWordDiscovery() {
  if (warning_(Tr("Warning"), Tr("If you make changes on this Word Discovery page, you may lose\nsome changes in "
                                 "your Teaching Order, specifically your sight word\nlessons and the current "
                                 "teaching order."))) {
    suppressWarning_ = true;
  }
}

void NotebookPageSwitch::SetBusy(bool busy) {
  const unsigned context = statusbar_.get_context_id(kCalculationContext);
  if (busy) {
    statusbar_.push(Tr("Calculating the teaching order..."), context);
  } else {
    statusbar_.remove_all_messages(context);
  }
  if (Glib::RefPtr<Gdk::Window> drawn = window_.get_window()) {
    drawn->set_cursor(busy ? Gdk::Cursor::create(window_.get_display(), "wait") : Glib::RefPtr<Gdk::Cursor>());
  }
}

}  // namespace boravin
