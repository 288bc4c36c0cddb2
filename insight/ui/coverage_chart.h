// The chart on the Teaching Order page of how much of the running text each lesson makes readable.
#pragma once

#include <gtkmm/drawingarea.h>
#include <gtkmm/tooltip.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "insight/core/insight_figures.h"
#include "teaching/ui/teaching_order_list.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class CoverageChart {
 public:
  CoverageChart(GtkBuilder& builder, TeachingOrderList& list, std::function<const WordAnalysis&()> analysis,
                const InsightFigures& figures);
  // The list outlives the chart: its signals must not reach a chart that is gone.
  ~CoverageChart() { selectionChanged_.disconnect(); }
  CoverageChart(const CoverageChart&) = delete;
  CoverageChart& operator=(const CoverageChart&) = delete;

  // Takes the points from the figures, once they are refreshed.
  void Update();

  // The percentage of running words readable after each lesson, first lesson first.
  const std::vector<double>& Percentages() const { return percentages_; }
  // Where the point of a lesson is drawn, in the drawing area's coordinates.
  double PointX(size_t lesson) const;
  double PointY(size_t lesson) const;
  // "Lesson 12 (ng): 41.3% of running words, 1,204 distinct words readable".
  std::string PointText(size_t lesson) const;
  // The chart in words, for screen readers.
  std::string Summary() const;

 private:
  bool OnDraw(const Cairo::RefPtr<Cairo::Context>& cr);
  void DrawHint(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height);
  bool OnQueryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip);
  bool OnButtonPress(GdkEventButton* event);
  // The lesson whose point lies nearest across, when there are points.
  std::optional<size_t> LessonAt(double x) const;

  Gtk::DrawingArea& area_;
  TeachingOrderList& list_;
  std::function<const WordAnalysis&()> analysis_;
  const InsightFigures& figures_;
  std::vector<double> percentages_;
  std::vector<uint64_t> readableDistinct_;
  std::vector<std::string> lessonNames_;
  sigc::connection selectionChanged_;
};

}  // namespace boravin
