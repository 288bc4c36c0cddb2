// Drawing the coverage chart in the theme's colours, its tooltips, and selecting a lesson by a click.
#include "insight/ui/coverage_chart.h"

#include <gtkmm/stylecontext.h>
#include <pangomm/layout.h>

#include <algorithm>
#include <cmath>

#include "analysis/core/break_class.h"
#include "base/core/translation.h"
#include "insight/core/insight_reports.h"
#include "teaching/core/teaching_order_rows.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// Room for the axis labels: half a line above and below, their width on the left.
constexpr double kLeftMargin = 44;
constexpr double kRightMargin = 12;
constexpr double kTopMargin = 14;
constexpr double kBottomMargin = 14;
constexpr double kPointRadius = 3;
constexpr double kSelectedRadius = 6;

// Digits grouped by threes with commas, as the English texts write counts: "1,204".
std::string GroupedNumber(uint64_t number) {
  std::string digits = std::to_string(number);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(digits.begin() + at, ',');
  return digits;
}

// The percent sign travels with the number, so that the texts to translate hold no "%".
std::string PercentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", percent);
  return text;
}

}  // namespace

CoverageChart::CoverageChart(GtkBuilder& builder, TeachingOrderList& list,
                             std::function<const WordAnalysis&()> analysis)
    : area_(builder.Widget<Gtk::DrawingArea>(ui::kCoverageChart)), list_(list), analysis_(std::move(analysis)) {
  // GTK asks for a tooltip through the query signal only while this property is set.
  area_.set_has_tooltip(true);
  area_.signal_draw().connect(sigc::mem_fun(*this, &CoverageChart::OnDraw));
  area_.signal_query_tooltip().connect(sigc::mem_fun(*this, &CoverageChart::OnQueryTooltip));
  area_.signal_button_press_event().connect(sigc::mem_fun(*this, &CoverageChart::OnButtonPress));
  rowsChanged_ = list_.signal_rows_changed().connect(sigc::mem_fun(*this, &CoverageChart::Update));
  // The selected lesson is read while drawing, so a new selection needs a redraw but no new
  // figures.
  selectionChanged_ = list_.View().get_selection()->signal_changed().connect([this] { area_.queue_draw(); });
  area_.get_accessible()->set_name(Tr("Reading coverage per lesson"));
  Update();
}

// Sums up what the counted words depend on: the break characters, the number of lines in each file
// and the bytes of all lines together. Update compares this with the key of its last count, which
// costs far less than splitting the texts into words again.
CoverageChart::TextsKey CoverageChart::KeyOf(const WordAnalysis& state) {
  TextsKey key;
  key.breaks = state.wordBreakChars;
  for (const std::vector<std::string>& lines : state.fileLines) {
    key.lineCounts.push_back(lines.size());
    for (const std::string& line : lines) key.bytes += line.size();
  }
  return key;
}

// Fills three lists that run in parallel, with one entry per lesson at the same index. They are
// cleared first, so without an order they stay empty, and the drawing, the summary and the
// tooltips all take empty lists to mean that there is nothing to chart.
void CoverageChart::Update() {
  const WordAnalysis& state = analysis_();
  percentages_.clear();
  readableDistinct_.clear();
  lessonNames_.clear();
  // The chart follows the rows: an emptied list (a calculation on its way) has nothing to chart yet.
  if (state.teachingOrder && list_.RowCount() > 0) {
    TextsKey key = KeyOf(state);
    // Counting the running words goes through all the texts, so the count is kept while the key is
    // unchanged. A new teaching order over the same texts then only needs its coverage worked out
    // again.
    if (!words_ || countedFrom_ != key) {
      words_ = std::make_unique<RunningWords>(state.fileLines, BreakClass(state.wordBreakChars));
      countedFrom_ = std::move(key);
    }
    const ReadingCoverage coverage(state, *words_);
    const double total = static_cast<double>(words_->Total());
    for (size_t lesson = 0; lesson < coverage.Lessons().size(); ++lesson) {
      const LessonCoverage& figures = coverage.Lessons()[lesson];
      // Texts without any words would divide zero by zero, so their lessons are put at 0%.
      percentages_.push_back(total == 0 ? 0.0 : 100.0 * static_cast<double>(figures.readableRunning) / total);
      readableDistinct_.push_back(figures.readableDistinct);
      lessonNames_.push_back(RowDisplayText((*state.teachingOrder)[lesson]));
    }
  }
  // The summary reads the lists just filled, so it must come after the loop.
  area_.get_accessible()->set_description(Summary());
  area_.queue_draw();
}

// Spreads the lessons evenly, with the first on the left edge of the plot and the last on the
// right. An area 456 wide leaves 400 for the plot, so five lessons stand at 44, 144, 244, 344 and
// 444. A single lesson goes in the middle, at 244, since there is no gap to divide by.
double CoverageChart::PointX(size_t lesson) const {
  const double width = std::max(0.0, area_.get_allocated_width() - kLeftMargin - kRightMargin);
  if (percentages_.size() < 2) return kLeftMargin + width / 2;
  return kLeftMargin + width * static_cast<double>(lesson) / static_cast<double>(percentages_.size() - 1);
}

// Cairo's y grows downwards, hence the subtraction from 1. In an area 228 high the plot is 200
// high, so 100% lies at 14, 25% at 164 and 0% at 214. Unlike PointX, this reads the lesson's
// percentage, so the lesson must have a point.
double CoverageChart::PointY(size_t lesson) const {
  const double height = std::max(0.0, area_.get_allocated_height() - kTopMargin - kBottomMargin);
  return kTopMargin + height * (1.0 - percentages_[lesson] / 100.0);
}

// The lesson must have a point, as its name and figures are read unchecked. Lessons are counted
// from 0 in the code and from 1 in the text.
std::string CoverageChart::PointText(size_t lesson) const {
  return TrFormat("Lesson {} ({}): {} of running words, {} distinct words readable",
                  {std::to_string(lesson + 1), lessonNames_[lesson], PercentText(percentages_[lesson]),
                   GroupedNumber(readableDistinct_[lesson])});
}

std::string CoverageChart::Summary() const {
  // The first and last percentages may be read only when there is one. With a single lesson both
  // are the same.
  if (percentages_.empty()) return Tr("No teaching order yet.");
  return TrFormat(
      "{} lessons: {} of running words readable after the first lesson, {} after the last.",
      {std::to_string(percentages_.size()), PercentText(percentages_.front()), PercentText(percentages_.back())});
}

// Only the distance across counts, so a place far above or below the curve still finds a lesson,
// and one beyond either end finds the first or the last. Halfway between two points the earlier
// lesson wins, because a later one must be strictly nearer.
std::optional<size_t> CoverageChart::LessonAt(double x) const {
  if (percentages_.empty()) return std::nullopt;
  size_t nearest = 0;
  for (size_t lesson = 1; lesson < percentages_.size(); ++lesson)
    if (std::abs(PointX(lesson) - x) < std::abs(PointX(nearest) - x)) nearest = lesson;
  return nearest;
}

bool CoverageChart::OnDraw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const auto style = area_.get_style_context();
  const double width = area_.get_allocated_width();
  const double height = area_.get_allocated_height();
  style->render_background(cr, 0, 0, width, height);
  if (percentages_.empty()) {
    DrawHint(cr, width, height);
    return true;
  }
  const Gdk::RGBA foreground = style->get_color(style->get_state());
  Gdk::RGBA accent;
  // A theme need not define this colour name; the curve then takes the text colour.
  if (!style->lookup_color("theme_selected_bg_color", accent)) accent = foreground;

  // The frame and the 50% line, faint, so that the curve reads against them.
  cr->set_source_rgba(foreground.get_red(), foreground.get_green(), foreground.get_blue(), 0.25);
  cr->set_line_width(1);
  const double plotBottom = height - kBottomMargin;
  const double plotRight = width - kRightMargin;
  for (const double y : {kTopMargin, (kTopMargin + plotBottom) / 2, plotBottom}) {
    // A line one pixel wide is centred on its coordinate, so the half pixel makes it fill one row
    // of pixels instead of blurring over two.
    cr->move_to(kLeftMargin, std::round(y) + 0.5);
    cr->line_to(plotRight, std::round(y) + 0.5);
  }
  cr->stroke();
  cr->set_source_rgba(foreground.get_red(), foreground.get_green(), foreground.get_blue(), 0.8);
  for (const auto& [label, y] :
       {std::pair{"100%", kTopMargin}, std::pair{"50%", (kTopMargin + plotBottom) / 2}, std::pair{"0%", plotBottom}}) {
    auto layout = area_.create_pango_layout(label);
    int textWidth = 0;
    int textHeight = 0;
    layout->get_pixel_size(textWidth, textHeight);
    // Right-aligned, ending 6 pixels before the plot, and centred on its line: a label 30 wide
    // starts at 8.
    cr->move_to(kLeftMargin - 6 - textWidth, y - textHeight / 2.0);
    layout->show_in_cairo_context(cr);
  }

  cr->set_source_rgb(accent.get_red(), accent.get_green(), accent.get_blue());
  cr->set_line_width(2);
  for (size_t lesson = 0; lesson < percentages_.size(); ++lesson) {
    if (lesson == 0) {
      cr->move_to(PointX(lesson), PointY(lesson));
    } else {
      cr->line_to(PointX(lesson), PointY(lesson));
    }
  }
  cr->stroke();
  // One dot per lesson only while the dots stay apart.
  if (PointX(1) - PointX(0) > 3 * kPointRadius || percentages_.size() == 1) {
    for (size_t lesson = 0; lesson < percentages_.size(); ++lesson) {
      cr->arc(PointX(lesson), PointY(lesson), kPointRadius, 0, 2 * M_PI);
      // Filling each dot by itself also clears the path; otherwise the next arc would be joined to
      // this one by a line.
      cr->fill();
    }
  }
  // The row comes from the list and not from the chart, so it is checked against the points before
  // PointY reads one. Drawn last, the marker lies over the curve and the dots.
  if (const std::optional<size_t> selected = list_.SelectedRow(); selected && *selected < percentages_.size()) {
    cr->set_source_rgba(foreground.get_red(), foreground.get_green(), foreground.get_blue(), 0.35);
    cr->move_to(std::round(PointX(*selected)) + 0.5, kTopMargin);
    cr->line_to(std::round(PointX(*selected)) + 0.5, plotBottom);
    cr->stroke();
    cr->set_source_rgb(accent.get_red(), accent.get_green(), accent.get_blue());
    cr->arc(PointX(*selected), PointY(*selected), kSelectedRadius, 0, 2 * M_PI);
    // Keeps the circle's path, so that the stroke below can outline the same circle.
    cr->fill_preserve();
    cr->set_source_rgb(foreground.get_red(), foreground.get_green(), foreground.get_blue());
    cr->set_line_width(1.5);
    cr->stroke();
  }
  return true;
}

void CoverageChart::DrawHint(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height) {
  const auto style = area_.get_style_context();
  auto layout = area_.create_pango_layout(
      Tr("Calculate a teaching order to see how much of the texts each lesson makes readable."));
  // Pango measures in units of 1/1024 pixel, and a negative width would turn wrapping off, so a
  // very narrow area still gets one pixel. The 24 is the 12 pixels kept free on either side.
  layout->set_width(static_cast<int>(std::max(1.0, width - 24) * PANGO_SCALE));
  layout->set_wrap(Pango::WRAP_WORD);
  layout->set_alignment(Pango::ALIGN_CENTER);
  int textWidth = 0;
  int textHeight = 0;
  layout->get_pixel_size(textWidth, textHeight);
  style->render_layout(cr, 12, (height - textHeight) / 2, layout);
}

bool CoverageChart::OnQueryTooltip(int x, int, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
  // A tooltip asked for by keyboard has no pointer position to go by, so it tells of the selected
  // lesson.
  const std::optional<size_t> lesson = keyboard ? list_.SelectedRow() : LessonAt(x);
  if (!lesson || *lesson >= percentages_.size()) return false;
  tooltip->set_text(PointText(*lesson));
  return true;
}

bool CoverageChart::OnButtonPress(GdkEventButton* event) {
  if (event->button != 1) return false;
  // The chart takes the focus even when it has no points to select.
  area_.grab_focus();
  const std::optional<size_t> lesson = LessonAt(event->x);
  if (!lesson) return false;
  list_.SelectRow(*lesson);
  return true;
}

}  // namespace boravin
